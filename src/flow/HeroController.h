#pragma once

namespace platform {
class Transform;
}

namespace game {

// What the game flow asks of the hero's controller. The controller comes with the hero's
// own code and implements this; the flow finds it among the hero's components.
class HeroController {
 public:
  // The on-screen Jump and Attack buttons, as the Jump and Q keys.
  virtual void ClickOnJump() = 0;
  virtual void ClickOnFire() = 0;
  // A level starts: one level's key never opens the next level's door.
  virtual void DropKey() = 0;
  // Whether the hero carries this level's key (the HUD shows it).
  virtual bool HoldsKey() const = 0;
  // The ground probe at the hero's feet, or none.
  virtual const platform::Transform* Feet() const = 0;

 protected:
  ~HeroController() = default;
};

}  // namespace game

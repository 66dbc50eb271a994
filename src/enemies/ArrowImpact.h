#pragma once

namespace platform {
class GameObject;
class ParticleBurst;
}  // namespace platform

namespace game {

// What the player sees of an arrow that struck an enemy: the arrow goes and, when the
// enemy has a burst object, a small burst flies where the arrow was.
void ArrowImpact(platform::GameObject& arrow, platform::ParticleBurst* burst);

}  // namespace game

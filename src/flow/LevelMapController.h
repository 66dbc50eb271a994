#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Button;
struct Sprite;
}  // namespace platform

namespace game {

struct LevelWorld;

// The map of the levels, opened from the start panel: one node per level of the game
// flow's list along a winding path over bands of the looks the levels use (the hills,
// dusk, the caves). A node shows its level's number and name, a lock until the level
// before it has been won, and the best figures of a won level; pressing an open node plays
// it. The strip scrolls to keep the focused node in view, and the arrow buttons scroll it
// for pointers and fingers.
class LevelMapController : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<LevelMapController>& t);

  platform::Ref<platform::GameObject> strip;
  platform::Ref<platform::GameObject> nodeTemplate;
  platform::Ref<platform::GameObject> bandTemplate;
  platform::Ref<platform::GameObject> dotTemplate;
  std::vector<std::string> looks;
  // Per look: the scenery along the bottom of its band and the colour of its sky.
  std::vector<const platform::Sprite*> bandSprites;
  std::vector<platform::Color> bandColors;
  // Per look: its world's name, written over the first band of each world
  // ("World 2 · The dusk road", LevelWorld).
  std::vector<std::string> worldNames;
  // Canvas units between nodes, before the first and after the last, and the path's swing.
  float spacing = 320;
  float margin = 260;
  float wave = 90;

  void OnEnable() override;
  void LateUpdate() override;
  void Validate(platform::Validator& validator) const override;

  void ClickOnScrollLeft();
  void ClickOnScrollRight();

  float scroll() const { return scroll_; }

 private:
  void Build();
  // A band behind level i; the first band of a world carries its title, `titleWidth` wide
  // at most (0: no title).
  void AddBand(const LevelWorld& world, float titleWidth, int i, int count, float x);
  void Refresh();
  void PlaceTitles();
  void ScrollTo(float x);
  void KeepInView(int node);
  float ViewWidth() const;
  float StripWidth() const;
  platform::GameObject* Copy(const platform::Ref<platform::GameObject>& from, float x, float y);

  std::vector<platform::Ref<platform::GameObject>> nodes_;
  // Each world's title: its label, where its band starts on the strip, its inset and how
  // far the world reaches from there.
  struct WorldTitle {
    platform::Ref<platform::GameObject> label;
    float bandLeft = 0;
    float inset = 0;
    float reach = 0;
  };
  std::vector<WorldTitle> titles_;
  float scroll_ = 0;
  // The node that had the focus last frame, -1 for none.
  int focused_ = -1;
};

}  // namespace game

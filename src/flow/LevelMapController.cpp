#include "flow/LevelMapController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "flow/LevelRecords.h"
#include "flow/LevelTally.h"
#include "flow/LevelWorld.h"
#include "flow/TallyText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace game {

namespace {

// Dots between two nodes, counting the gaps.
constexpr int DOTS = 5;

platform::GameObject* Child(platform::GameObject& parent, const char* name) {
  for (platform::Transform* child : parent.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
  }
  return nullptr;
}

void SetText(platform::GameObject& node, const char* child, const std::string& text) {
  platform::GameObject* holder = Child(node, child);
  if (auto* label = holder ? holder->GetComponent<platform::TextLabel>() : nullptr) label->SetText(text);
}

void Show(platform::GameObject& node, const char* child, bool shown) {
  if (platform::GameObject* holder = Child(node, child)) holder->SetActive(shown);
}

}  // namespace

void LevelMapController::Describe(platform::TypeBuilder<LevelMapController>& t) {
  t.Field("strip", &LevelMapController::strip);
  t.Field("nodeTemplate", &LevelMapController::nodeTemplate);
  t.OptionalField("bandTemplate", &LevelMapController::bandTemplate);
  t.OptionalField("dotTemplate", &LevelMapController::dotTemplate);
  t.Field("looks", &LevelMapController::looks);
  t.Field("bandSprites", &LevelMapController::bandSprites);
  t.Field("bandColors", &LevelMapController::bandColors);
  t.OptionalField("worldNames", &LevelMapController::worldNames);
  t.Field("spacing", &LevelMapController::spacing);
  t.Field("margin", &LevelMapController::margin);
  t.Field("wave", &LevelMapController::wave);
  t.Private("nodes", &LevelMapController::nodes_);
  t.Private("scroll", &LevelMapController::scroll_);
  t.Operation("ClickOnScrollLeft", &LevelMapController::ClickOnScrollLeft);
  t.Operation("ClickOnScrollRight", &LevelMapController::ClickOnScrollRight);
}

void LevelMapController::Validate(platform::Validator& validator) const {
  if (looks.size() != bandSprites.size() || looks.size() != bandColors.size()) {
    validator.Fault(*this, "bandSprites", "needs one sprite and one colour per look");
  }
  if (!worldNames.empty() && worldNames.size() != looks.size()) {
    validator.Fault(*this, "worldNames", "needs one name per look");
  }
  if (!(spacing > 0)) validator.Fault(*this, "spacing", "must be above 0");
}

void LevelMapController::OnEnable() {
  if (nodes_.empty()) Build();
  focused_ = -1;
  Refresh();
}

platform::GameObject* LevelMapController::Copy(const platform::Ref<platform::GameObject>& from, float x, float y) {
  const platform::GameObject* original = from.Get();
  platform::GameObject* holder = strip.Get();
  if (!original || !holder) return nullptr;
  platform::GameObject* copy = scene().Instantiate(*original, {});
  if (!copy) return nullptr;
  copy->transform().SetParent(&holder->transform(), false);
  if (auto* rect = copy->GetComponent<platform::UiRect>()) rect->anchoredPosition = {x, y};
  copy->SetActive(true);
  return copy;
}

void LevelMapController::Build() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager) return;
  const int count = manager->levelCount();
  // The path swings up and down from node to node.
  auto at = [&](int i) {
    return platform::Vec2{margin + spacing * static_cast<float>(i), (i % 2 ? wave : -wave) * 0.5f};
  };
  // Bands first, then the path's dots, then the nodes, so each draws over the one before.
  // A world is a run of levels of one look; its first band carries its name, which
  // reaches over the bands after it, so those are laid first and drawn under it.
  std::vector<LevelWorld> worlds(static_cast<size_t>(std::max(count, 0)));
  std::vector<bool> opens(worlds.size(), false);
  for (int i = 0; i < count; ++i) {
    const platform::GameObject* level = manager->levelObject(i);
    const LevelWorld before = i > 0 ? worlds[static_cast<size_t>(i) - 1] : LevelWorld{};
    const std::string look = level ? LevelTally::LookOf(*level) : before.look;
    opens[static_cast<size_t>(i)] = before.number == 0 || look != before.look;
    worlds[static_cast<size_t>(i)] = {before.number + (opens[static_cast<size_t>(i)] ? 1 : 0), look};
  }
  int worldEnd = count;
  for (int i = count - 1; i >= 0; --i) {
    const bool first = opens[static_cast<size_t>(i)];
    // The title may take the world's width, wrapping rather than running into the next.
    AddBand(worlds[static_cast<size_t>(i)], first ? spacing * static_cast<float>(worldEnd - i) : 0, i, count, at(i).x);
    if (first) worldEnd = i;
  }
  for (int i = 0; i + 1 < count; ++i) {
    const platform::Vec2 from = at(i), to = at(i + 1);
    for (int step = 1; step < DOTS; ++step) {
      const float share = static_cast<float>(step) / static_cast<float>(DOTS);
      Copy(dotTemplate, from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
    }
  }
  for (int i = 0; i < count; ++i) {
    const platform::GameObject* level = manager->levelObject(i);
    platform::GameObject* node = level ? Copy(nodeTemplate, at(i).x, at(i).y) : nullptr;
    if (!node) continue;
    node->name = "Level" + std::to_string(i + 1);
    if (auto* button = node->GetComponent<platform::Button>()) button->argument = i;
    SetText(*node, "Number", std::to_string(i + 1));
    SetText(*node, "Name", LevelTally::NameOf(*level, i));
    nodes_.emplace_back(node);
  }
  if (auto* rect = strip.Get() ? strip->GetComponent<platform::UiRect>() : nullptr) rect->sizeDelta.x = StripWidth();
}

// The band behind a node wears its level's look, so the path runs through them in turn.
void LevelMapController::AddBand(const LevelWorld& world, float titleWidth, int i, int count, float x) {
  platform::GameObject* band = Copy(bandTemplate, x - spacing * 0.5f, 0);
  if (!band) return;
  Show(*band, "World", titleWidth > 0);
  platform::GameObject* title = titleWidth > 0 ? Child(*band, "World") : nullptr;
  if (title) SetText(*band, "World", world.Title(looks, worldNames));
  const auto found = std::find(looks.begin(), looks.end(), world.look);
  const size_t look = static_cast<size_t>(found - looks.begin());
  if (look < bandSprites.size() && look < bandColors.size()) {
    if (auto* sky = band->GetComponent<platform::UiImage>()) sky->color = bandColors[look];
    platform::GameObject* scenery = Child(*band, "Scenery");
    if (auto* picture = scenery ? scenery->GetComponent<platform::UiImage>() : nullptr) {
      picture->SetSprite(bandSprites[look]);
    }
  }
  auto* rect = band->GetComponent<platform::UiRect>();
  if (!rect) return;
  // The first and the last reach the strip's ends.
  const float left = i == 0 ? 0 : x - spacing * 0.5f;
  const float right = i == count - 1 ? x + margin : x + spacing * 0.5f;
  rect->anchoredPosition.x = left;
  rect->sizeDelta.x = right - left;
  if (auto* label = title ? title->GetComponent<platform::UiRect>() : nullptr) {
    const float inset = label->anchoredPosition.x;
    label->sizeDelta.x = std::min(label->sizeDelta.x, titleWidth - inset * 2);
    titles_.push_back({title, left, inset, titleWidth});
  }
}

// A world's title stays in view while its world is: it slides along its bands as the strip
// scrolls, never past the world's ends.
void LevelMapController::PlaceTitles() {
  for (const WorldTitle& t : titles_) {
    auto* label = t.label.Get() ? t.label->GetComponent<platform::UiRect>() : nullptr;
    if (!label) continue;
    const float last = std::max(t.inset, t.reach - label->sizeDelta.x - t.inset);
    label->anchoredPosition.x = std::clamp(-scroll_ - t.bandLeft + t.inset, t.inset, last);
  }
}

void LevelMapController::Refresh() {
  const GameManager* manager = TallyText::Manager(scene());
  if (!manager) return;
  const int stored = manager->currentLevelIndex();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    platform::GameObject* node = nodes_[i].Get();
    const platform::GameObject* level = manager->levelObject(static_cast<int>(i));
    if (!node || !level) continue;
    const bool open = manager->IsLevelOpen(static_cast<int>(i));
    const LevelRecord record = LevelTally::RecordOf(*level);
    if (auto* button = node->GetComponent<platform::Button>()) {
      button->interactable = open;
      // The level Play would start takes the focus when the map opens.
      button->defaultFocus = static_cast<int>(i) == stored;
    }
    Show(*node, "Lock", !open);
    Show(*node, "Won", record.won);
    SetText(*node, "Best", record.won ? TallyText::Record(record, "\n") : open ? "Not won yet" : "");
  }
  KeepInView(stored);
}

// The focused node wears its ring, and the strip scrolls to it when the focus moves there
// (only then: the arrow buttons may scroll away from a node that keeps the focus).
void LevelMapController::LateUpdate() {
  int focused = -1;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    platform::GameObject* node = nodes_[i].Get();
    const auto* button = node ? node->GetComponent<platform::Button>() : nullptr;
    const bool ring = button && button->state() == platform::ButtonState::FOCUSED;
    if (node) Show(*node, "Ring", ring);
    if (ring) focused = static_cast<int>(i);
  }
  if (focused != focused_ && focused >= 0) KeepInView(focused);
  focused_ = focused;
}

float LevelMapController::StripWidth() const {
  return margin * 2 + spacing * static_cast<float>(std::max<size_t>(nodes_.size(), 1) - 1);
}

float LevelMapController::ViewWidth() const {
  const auto* rect = gameObject().GetComponent<platform::UiRect>();
  const float width = rect ? rect->rect().w : 0;
  return width > 0 ? width : 1920;
}

void LevelMapController::ScrollTo(float x) {
  // The strip never leaves a gap at either end; when it fits, it sits in the middle.
  const float room = ViewWidth() - StripWidth();
  scroll_ = room >= 0 ? room * 0.5f : std::clamp(x, room, 0.0f);
  if (auto* rect = strip.Get() ? strip->GetComponent<platform::UiRect>() : nullptr) rect->anchoredPosition.x = scroll_;
  PlaceTitles();
}

void LevelMapController::KeepInView(int node) {
  if (node < 0 || node >= static_cast<int>(nodes_.size())) {
    ScrollTo(scroll_);
    return;
  }
  const float x = margin + spacing * static_cast<float>(node);
  const float view = ViewWidth();
  // Room for the node and its labels, and for the arrow buttons at the sides.
  const float edge = std::min(margin, view * 0.25f);
  float target = scroll_;
  if (x + target < edge) target = edge - x;
  if (x + target > view - edge) target = view - edge - x;
  ScrollTo(target);
}

void LevelMapController::ClickOnScrollLeft() { ScrollTo(scroll_ + ViewWidth() * 0.5f); }

void LevelMapController::ClickOnScrollRight() { ScrollTo(scroll_ - ViewWidth() * 0.5f); }

}  // namespace game

/*
 * Runs a hidden place from covered to found. The hero's entry sets isFound, plays the sound and
 * logs the level's tally; from then on Update lowers the opacity each frame until cover and hint
 * are invisible, then switches them off. CountSecrets reads the same isFound flags across a whole
 * level, so tallies need no separate counter.
 */
#include "level/SecretController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"

namespace game {

namespace {

// Every renderer of the object and its children, tiles and sprites alike.
void EachRenderer(platform::GameObject& object, const std::function<void(platform::Color&)>& apply) {
  if (auto* tiles = object.GetComponent<platform::TilemapRenderer>()) apply(tiles->color);
  for (auto* sprite : object.GetComponents<platform::SpriteRenderer>()) apply(sprite->color);
  for (platform::Transform* child : object.transform().children()) EachRenderer(child->gameObject(), apply);
}

// Climbs until the parent is the topmost object: with root > level > group > secret it returns
// level. The tally therefore covers one level only if levels sit directly under the root.
const platform::GameObject* LevelOf(const platform::GameObject& object) {
  const platform::GameObject* level = &object;
  while (level->transform().parent() && level->transform().parent()->parent()) {
    level = &level->transform().parent()->gameObject();
  }
  return level;
}

}  // namespace

void SecretController::Describe(platform::TypeBuilder<SecretController>& t) {
  t.Field("cover", &SecretController::cover);
  t.OptionalField("hint", &SecretController::hint);
  t.Field("coverSortingOrder", &SecretController::coverSortingOrder);
  t.Field("fadeSeconds", &SecretController::fadeSeconds);
  t.Private("isFound", &SecretController::isFound);
  t.Private("opacity", &SecretController::opacity);
}

void SecretController::Validate(platform::Validator& validator) const {
  // The negated comparison rejects NaN as well as negative numbers; zero is allowed and means an
  // instant reveal.
  if (!(fadeSeconds >= 0)) validator.Fault(*this, "fadeSeconds", "must not be negative");
  const platform::GameObject* hidden = cover.Get();
  if (!hidden) return;
  if (hidden == &gameObject() || hidden->transform().IsChildOf(transform())) {
    validator.Fault(*this, "cover", "must be the layer in front of the place, not the secret itself");
  }
  bool draws = hidden->GetComponent<platform::TilemapRenderer>() != nullptr;
  // Held in a std::function because the lambda has to call itself by name to reach nested
  // children.
  std::function<void(const platform::GameObject&)> look = [&](const platform::GameObject& o) {
    if (o.GetComponent<platform::SpriteRenderer>()) draws = true;
    for (const platform::Transform* child : o.transform().children()) look(child->gameObject());
  };
  look(*hidden);
  if (!draws) validator.Fault(*this, "cover", "draws nothing: name a visible tile layer that hides the place");
}

void SecretController::Start() {
  if (platform::GameObject* hidden = cover.Get()) {
    // Only a tile renderer on the cover object itself gets this order; sprites keep their own.
    if (auto* tiles = hidden->GetComponent<platform::TilemapRenderer>()) tiles->sortingOrder = coverSortingOrder;
  }
}

void SecretController::OnTriggerEnter(platform::Collider& other) {
  if (isFound || !other.gameObject().CompareTag(Constants::PLAYER_TAG)) return;
  // Must be set before the count below, or this secret would be missing from its own "found"
  // number. It also makes later entries return early.
  isFound = true;
  platform::Audio::Play(scene(), SoundNames::SECRET, transform().position().xy());
  const SecretTally tally = CountSecrets(*LevelOf(gameObject()));
  scene().log().Write("Secret found: " + std::to_string(tally.found) + " of " + std::to_string(tally.placed));
}

void SecretController::Update() {
  if (!isFound || opacity <= 0) return;
  // With fadeSeconds 0.6 and a frame of 0.03 s the step is 0.05, about 20 frames in all. Zero
  // seconds gives a step of 1, which finishes in one Update and avoids dividing by zero.
  const float step = fadeSeconds > 0 ? time().deltaTime / fadeSeconds : 1.0f;
  ApplyOpacity(std::max(0.0f, opacity - step));
  if (opacity > 0) return;
  // Reached once, as the opacity is now 0 and the first line of Update returns from then on.
  // Either reference may be empty.
  for (const auto& faded : {cover, hint}) {
    if (platform::GameObject* object = faded.Get()) object->SetActive(false);
  }
}

// Sets the alpha outright rather than scaling it, so all renderers of cover and hint share one
// value whatever they had before.
void SecretController::ApplyOpacity(float value) {
  opacity = value;
  for (const auto& faded : {cover, hint}) {
    if (platform::GameObject* object = faded.Get()) {
      EachRenderer(*object, [value](platform::Color& color) { color.a = value; });
    }
  }
}

// Counts at any depth, the given object included, and several secrets on one object each count.
SecretTally CountSecrets(const platform::GameObject& level) {
  SecretTally tally;
  std::function<void(const platform::GameObject&)> walk = [&](const platform::GameObject& object) {
    for (const auto* secret : object.GetComponents<SecretController>()) {
      ++tally.placed;
      if (secret->IsFound()) ++tally.found;
    }
    for (const platform::Transform* child : object.transform().children()) walk(child->gameObject());
  };
  walk(level);
  return tally;
}

}  // namespace game

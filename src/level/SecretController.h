#pragma once

#include <cstdint>

#include "flow/Findable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// A hidden place: `cover` (normally a tile layer that is not solid) is drawn in front of
// the hero and whatever the place holds, until the hero enters the secret's box; then it
// fades away over `fadeSeconds` with a small sound, and the secret counts as found, once.
// A hint (the prefab's crack, or the cover's own odd tiles) shows that something lies behind.
class SecretController : public platform::Behaviour, public Findable {
 public:
  static constexpr int32_t DEFAULT_COVER_ORDER = 45;

  static void Describe(platform::TypeBuilder<SecretController>& t);

  platform::Ref<platform::GameObject> cover;
  // Optional: drawn over the cover (a crack), fading with it.
  platform::Ref<platform::GameObject> hint;
  // Where the cover draws: over the hero (40) and every pickup.
  int32_t coverSortingOrder = DEFAULT_COVER_ORDER;
  float fadeSeconds = 0.6f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void Validate(platform::Validator& validator) const override;

  bool IsFound() const override { return isFound; }

 private:
  void ApplyOpacity(float value);

  bool isFound = false;
  float opacity = 1;
};

// Found and placed secrets of one level: the one count the level's records and tallies read.
struct SecretTally {
  int found = 0;
  int placed = 0;
};
SecretTally CountSecrets(const platform::GameObject& level);

}  // namespace game

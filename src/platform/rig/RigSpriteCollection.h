#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rig/RigEnums.h"
#include "platform/rig/SpriteEntry.h"

namespace platform {

class SpriteAtlas;

// The items a figure can equip, by slot. Each view of a rig carries one; a skin fills
// it when the rig builds (content may list its own instead).
class RigSpriteCollection : public Component {
 public:
  std::vector<SpriteEntry> meleeWeapon1H;
  std::vector<SpriteEntry> meleeWeapon2H;
  std::vector<SpriteEntry> bow;
  std::vector<SpriteEntry> shield;

  static void Describe(TypeBuilder<RigSpriteCollection>& t);

  // The list for a slot; empty for slots the collection has no list for.
  const std::vector<SpriteEntry>& Entries(EquipmentPart part) const;
  // Fills every empty list with the game's standard items from the atlas.
  void FillDefaults(const SpriteAtlas* atlas);
  bool empty() const { return meleeWeapon1H.empty() && meleeWeapon2H.empty() && bow.empty() && shield.empty(); }
};

}  // namespace platform

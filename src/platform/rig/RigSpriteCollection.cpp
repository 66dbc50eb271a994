/*
 * Stores the equippable sprites of a rig by slot and supplies standard ones where content listed
 * none. Describe exposes the four lists to content, FillDefaults completes them from the atlas,
 * and Entries picks one by slot.
 */
#include "platform/rig/RigSpriteCollection.h"

#include <array>

#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

// Shared empty list, so that Entries can return a reference for slots without a list of their own.
const std::vector<SpriteEntry> NONE;

// A list that already has an entry is left as it is, so content's choice wins and a repeated call
// adds no duplicates. Names the atlas lacks are skipped, which may leave the list shorter or
// empty.
void FillList(std::vector<SpriteEntry>& list, const SpriteAtlas* atlas, std::initializer_list<const char*> names) {
  if (!list.empty() || !atlas) return;
  for (const char* name : names) {
    if (const Sprite* sprite = atlas->Find(name)) list.push_back({name, sprite});
  }
}

}  // namespace

void RigSpriteCollection::Describe(TypeBuilder<RigSpriteCollection>& t) {
  t.Field("meleeWeapon1H", &RigSpriteCollection::meleeWeapon1H);
  t.Field("meleeWeapon2H", &RigSpriteCollection::meleeWeapon2H);
  t.Field("bow", &RigSpriteCollection::bow);
  t.Field("shield", &RigSpriteCollection::shield);
}

const std::vector<SpriteEntry>& RigSpriteCollection::Entries(EquipmentPart part) const {
  switch (part) {
    case EquipmentPart::MeleeWeapon1H:
      return meleeWeapon1H;
    case EquipmentPart::MeleeWeapon2H:
      return meleeWeapon2H;
    case EquipmentPart::Bow:
      return bow;
    case EquipmentPart::Shield:
      return shield;
    default:
      return NONE;
  }
}

void RigSpriteCollection::FillDefaults(const SpriteAtlas* atlas) {
  FillList(meleeWeapon1H, atlas, {"sword_1", "sword_2", "sword_3", "club_1", "dagger_1"});
  FillList(bow, atlas, {"bow_1", "bow_2", "bow_3"});
}

}  // namespace platform

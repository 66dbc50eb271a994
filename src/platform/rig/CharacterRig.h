#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/rig/RigEnums.h"
#include "platform/rig/SpriteEntry.h"

namespace platform {

class RigSpriteCollection;
class RigView;
class Validator;

// A figure drawn as parts on a skeleton, one view per facing: two child objects,
// "RightView" and "LeftView", of which only the faced one is active. Each view holds a
// weapon object (the melee weapon) that the game gives its hit box.
//
// Content names only the skin ("hero", "cowboy", "calvo", "santa", "enemy_melee",
// "enemy_archer"); the rig builds the bones when it wakes. Content that references the
// weapon objects declares them as "RightView/Weapon" and "LeftView/Weapon" children;
// the rig adopts objects of those names instead of making new ones.
class CharacterRig : public Component {
 public:
  std::string skin;
  // Parts draw at sortingOrder + their bone's place, back to front.
  int32_t sortingOrder = 0;
  // Where the feet stand, relative to this object (a body's capsule is usually centred
  // on it, so the feet sit below).
  Vec2 offset;
  Ref<GameObject> rightView;
  Ref<GameObject> leftView;
  Ref<GameObject> rightPrimaryWeapon;
  Ref<GameObject> leftPrimaryWeapon;

  static void Describe(TypeBuilder<CharacterRig>& t);
  void Validate(Validator& validator) const override;
  void Awake() override;

  // (1, 0) faces right, (−1, 0) left; other x signs pick the nearer one, 0 keeps it.
  void SetDirection(Vec2 value);
  Vec2 direction() const { return direction_; }
  bool facingRight() const { return direction_.x >= 0; }

  WeaponType weaponType() const { return weaponType_; }
  // Bow shows the bow in both views instead of the melee weapon.
  void SetWeaponType(WeaponType type);

  // Shows the entry's sprite in that slot of both views.
  void Equip(const SpriteEntry& entry, EquipmentPart part);

  // 0 is the right view, 1 the left; nullptr before the rig is built.
  RigView* View(int index) const;
  // The sprite collection of a view (the first by default).
  RigSpriteCollection* SpriteCollection(int viewIndex = 0) const;
  // Builds the views from the skin now (Awake does it once when needed).
  void Build();
  bool built() const { return built_; }

 private:
  void ApplyDirection();
  void ApplyWeaponVisibility();

  Vec2 direction_{1, 0};
  WeaponType weaponType_ = WeaponType::Melee1H;
  bool built_ = false;
};

}  // namespace platform

/*
 * Builds a figure as two bone views, one per facing, and passes the direction, weapon type and
 * equipped sprites on to them. Build runs once, from Awake or from an earlier caller, and fills
 * the view and weapon references that the other methods go through. SetDirection and SetWeaponType
 * store their value first and then apply it to the views that exist, so a call made before the
 * build still counts: Build ends by applying both stored values.
 */
#include "platform/rig/CharacterRig.h"

#include "platform/core/Scene.h"
#include "platform/core/Validator.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/RigBuilder.h"
#include "platform/rig/RigSkin.h"
#include "platform/rig/RigSpriteCollection.h"
#include "platform/rig/RigView.h"

namespace platform {
namespace {

constexpr const char* RIGHT_VIEW = "RightView";
constexpr const char* LEFT_VIEW = "LeftView";
constexpr const char* WEAPON = "Weapon";

GameObject* FindChild(const GameObject& parent, const char* name) {
  for (Transform* child : parent.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
  }
  return nullptr;
}

// Searches depth first: a child's name is tested before its own subtree, and the subtree before
// the next sibling. The root itself is not tested. Returns the first match, so with duplicate
// names the order of children decides.
GameObject* FindDescendant(const GameObject& root, const char* name) {
  for (Transform* child : root.transform().children()) {
    if (child->gameObject().name == name) return &child->gameObject();
    if (GameObject* deeper = FindDescendant(child->gameObject(), name)) return deeper;
  }
  return nullptr;
}

// An empty name looks up "hero". A name that is not found falls back to the first skin in the
// list, so that list must hold at least one entry.
const RigSkin& SkinOrDefault(const std::string& name) {
  const RigSkin* found = RigSkins::Find(name.empty() ? "hero" : name);
  return found ? *found : RigSkins::All().front();
}

bool ShowsBow(WeaponType type) { return type == WeaponType::Bow || type == WeaponType::Crossbow; }

}  // namespace

void CharacterRig::Describe(TypeBuilder<CharacterRig>& t) {
  t.Field("skin", &CharacterRig::skin);
  t.Field("sortingOrder", &CharacterRig::sortingOrder);
  t.Field("offset", &CharacterRig::offset);
  // Before the views: a copy made by Instantiate takes these while its views are unset.
  t.Property<WeaponType>(
      "weaponType", [](const CharacterRig& r) { return r.weaponType_; },
      [](CharacterRig& r, const WeaponType& v) { r.SetWeaponType(v); });
  // Loading goes through SetDirection, so a stored (0.3, 2) becomes (1, 0).
  t.Property<Vec2>(
      "direction", [](const CharacterRig& r) { return r.direction_; },
      [](CharacterRig& r, const Vec2& v) { r.SetDirection(v); });
  t.OptionalField("rightView", &CharacterRig::rightView);
  t.OptionalField("leftView", &CharacterRig::leftView);
  t.OptionalField("rightPrimaryWeapon", &CharacterRig::rightPrimaryWeapon);
  t.OptionalField("leftPrimaryWeapon", &CharacterRig::leftPrimaryWeapon);
  t.Private("built", &CharacterRig::built_);
}

void CharacterRig::Validate(Validator& validator) const {
  // An empty skin passes because SkinOrDefault gives it a meaning.
  if (!skin.empty() && !RigSkins::Find(skin)) {
    validator.Fault(*this, "skin", "no skin named \"" + skin + "\" (known: " + std::string(RigSkins::NameList()) + ")");
  }
  switch (weaponType_) {
    case WeaponType::Melee1H:
    case WeaponType::Melee2H:
    case WeaponType::Paired:
    case WeaponType::Bow:
    case WeaponType::Crossbow:
    case WeaponType::Throwable:
      break;
    default:
      validator.Fault(*this, "weaponType", "no weapon type " + std::to_string(static_cast<int>(weaponType_)));
  }
}

void CharacterRig::Awake() { Build(); }

void CharacterRig::Build() {
  // RigAnimator::Awake also calls Build, so whichever component wakes first does the work and the
  // later call returns here.
  if (built_) return;
  built_ = true;
  const RigSkin& look = SkinOrDefault(skin);
  // SkinOrDefault hides a failed lookup, so the name is looked up again to report the
  // substitution.
  if (!skin.empty() && !RigSkins::Find(skin)) {
    scene().log().Write("CharacterRig: \"" + gameObject().name + "\" has no skin named \"" + skin + "\"; drawn as \"" +
                        look.name + "\"");
  }
  RigBuilder::Settings settings;
  settings.skin = &look;
  settings.atlas = scene().services().Get<SpriteAtlas>();
  settings.sortingOrder = sortingOrder;
  settings.layer = gameObject().layer;
  const RigBuilder builder(settings);

  struct Side {
    // References to the rig's own members, so what the loop assigns stays in the rig after Build
    // returns.
    Ref<GameObject>& view;
    Ref<GameObject>& weapon;
    const char* name;
    float mirror;
  };
  Side sides[] = {{rightView, rightPrimaryWeapon, RIGHT_VIEW, 1.0f}, {leftView, leftPrimaryWeapon, LEFT_VIEW, -1.0f}};
  std::string missing;
  for (Side& side : sides) {
    // An assigned view wins, then a child of the right name, and only then is a new object made.
    if (!side.view) side.view = FindChild(gameObject(), side.name);
    if (!side.view) {
      GameObject& made = scene().CreateObject(side.name, &transform());
      made.layer = gameObject().layer;
      side.view = made;
    }
    GameObject& view = *side.view;
    // Must come before BuildView, since the result decides whether the weapon bone is adopted or
    // created.
    if (!side.weapon) side.weapon = FindDescendant(view, WEAPON);
    view.transform().SetLocalPosition({offset.x, offset.y, 0});
    view.transform().SetLocalRotation(0);
    // A negative x scale mirrors the whole skeleton: at skin scale 1.2 the left view gets (-1.2,
    // 1.2). Both views can then share the same layout and clips.
    view.transform().SetLocalScale({side.mirror * look.scale, look.scale, 1});
    const std::string lacking = builder.BuildView(view, side.weapon.Get());
    // Keeps the first non-empty list, so a sprite that both views lack is logged once.
    if (missing.empty()) missing = lacking;
    // View already works here because side.view was set above. Afterwards the reference names the
    // weapon bone, whether adopted or new.
    side.weapon = View(side.mirror > 0 ? 0 : 1)->Bone(RigBone::WEAPON);
  }
  if (!missing.empty()) {
    scene().log().Write("CharacterRig: \"" + gameObject().name + "\" has no sprites " + missing + " for skin \"" +
                        look.name + "\"");
  }
  ApplyDirection();
  ApplyWeaponVisibility();
}

// Only the sign of x matters: (0.2, -5) gives (1, 0), and (0, 1) leaves the facing as it was.
void CharacterRig::SetDirection(Vec2 value) {
  if (value.x > 0) {
    direction_ = {1, 0};
  } else if (value.x < 0) {
    direction_ = {-1, 0};
  }
  ApplyDirection();
}

void CharacterRig::ApplyDirection() {
  if (rightView) rightView->SetActive(facingRight());
  if (leftView) leftView->SetActive(!facingRight());
}

void CharacterRig::SetWeaponType(WeaponType type) {
  weaponType_ = type;
  ApplyWeaponVisibility();
}

// Updates both views, including the hidden one, so a turn needs no further weapon change.
void CharacterRig::ApplyWeaponVisibility() {
  const bool bow = ShowsBow(weaponType_);
  for (int i = 0; i < 2; ++i) {
    RigView* view = View(i);
    if (!view) continue;
    if (GameObject* weapon = view->Bone(RigBone::WEAPON)) weapon->SetActive(!bow);
    if (GameObject* held = view->Bone(RigBone::BOW)) held->SetActive(bow);
  }
}

// Changes sprites only. weaponType_ still decides which slot shows, so a bow equipped during a
// melee type stays hidden until the type changes.
void CharacterRig::Equip(const SpriteEntry& entry, EquipmentPart part) {
  // COUNT stands for no slot; parts other than the bow and the two melee kinds leave it so.
  RigBone slot = RigBone::COUNT;
  if (part == EquipmentPart::Bow) slot = RigBone::BOW;
  if (part == EquipmentPart::MeleeWeapon1H || part == EquipmentPart::MeleeWeapon2H) slot = RigBone::WEAPON;
  if (slot == RigBone::COUNT) {
    scene().log().Write("CharacterRig: \"" + gameObject().name + "\" has no slot for equipment part " +
                        std::to_string(static_cast<int>(part)));
    return;
  }
  // Checked before either renderer is touched, so a failed equip keeps the previous sprite.
  if (!entry.sprite) {
    scene().log().Write("CharacterRig: \"" + gameObject().name + "\" cannot equip \"" + entry.name +
                        "\": no such sprite");
    return;
  }
  for (int i = 0; i < 2; ++i) {
    RigView* view = View(i);
    SpriteRenderer* renderer = view ? view->Renderer(slot) : nullptr;
    if (renderer) renderer->SetSprite(entry.sprite);
  }
}

RigView* CharacterRig::View(int index) const {
  const Ref<GameObject>& view = index == 0 ? rightView : leftView;
  // The line above picks the left view for every index but 0, so this test is what turns View(2)
  // into nullptr.
  if ((index != 0 && index != 1) || !view) return nullptr;
  return view->GetComponent<RigView>();
}

RigSpriteCollection* CharacterRig::SpriteCollection(int viewIndex) const {
  const Ref<GameObject>& view = viewIndex == 0 ? rightView : leftView;
  if ((viewIndex != 0 && viewIndex != 1) || !view) return nullptr;
  return view->GetComponent<RigSpriteCollection>();
}

}  // namespace platform

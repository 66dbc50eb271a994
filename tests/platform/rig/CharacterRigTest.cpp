/*
 * Checks how a character figure is built from a named skin and how it turns, holds weapons,
 * changes equipment and is copied. Each figure has two views, index 0 facing right and index 1
 * facing left, and the rig shows one of them according to its direction. Weapons and sprites hang
 * on the bones of each view, so many tests check both sides. Refused requests are expected to
 * leave the figure as it was and write a line to the log, which the tests read back.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/RigSkin.h"
#include "platform/rig/RigSpriteCollection.h"
#include "platform/rig/RigTypes.h"
#include "platform/rig/RigView.h"

namespace platform::rigtest {
namespace {

class CharacterRigTest : public RigFixture {};

// Goes through every known skin, so a new one is covered without changing the test.
TEST_F(CharacterRigTest, EverySkinBuildsBothViewsWithAllItsSprites) {
  for (const RigSkin& skin : RigSkins::All()) {
    GameObject& figure = Figure(skin.name, skin.name);
    CharacterRig& r = rig(figure);
    for (int v = 0; v < 2; ++v) {
      ASSERT_NE(r.View(v), nullptr) << skin.name;
      EXPECT_TRUE(r.View(v)->complete()) << skin.name;
    }
    EXPECT_EQ(r.rightView->name, "RightView");
    EXPECT_EQ(r.leftView->name, "LeftView");
    // The left view is the same figure mirrored: its x scale is the skin's scale with the sign
    // turned.
    EXPECT_EQ(r.rightView->transform().localScale().x, skin.scale);
    EXPECT_EQ(r.leftView->transform().localScale().x, -skin.scale);
    EXPECT_NE(r.rightPrimaryWeapon->GetComponent<SpriteRenderer>()->sprite(), nullptr) << skin.name;
  }
  // Any line logged while building counts as a failure, and its text is shown as the reason.
  for (const std::string& line : test.log().captured()) ADD_FAILURE() << line;
}

// The weapons are checked in the hierarchy, because they are hidden through their view and not by
// being switched off themselves.
TEST_F(CharacterRigTest, SetDirectionShowsOnlyTheFacedViewAndItsWeapon) {
  GameObject& figure = Figure("enemy_melee");
  CharacterRig& r = rig(figure);
  r.SetDirection({-1, 0});
  EXPECT_FALSE(r.rightView->activeSelf());
  EXPECT_TRUE(r.leftView->activeSelf());
  EXPECT_TRUE(r.leftPrimaryWeapon->activeInHierarchy());
  EXPECT_FALSE(r.rightPrimaryWeapon->activeInHierarchy());
  // A zero direction has no side to face, so the rig keeps the last one, here left.
  r.SetDirection({0, 0});
  EXPECT_EQ(r.direction(), Vec2(-1, 0));
  r.SetDirection({1, 0});
  EXPECT_TRUE(r.rightView->activeSelf());
  EXPECT_FALSE(r.leftView->activeSelf());
  EXPECT_TRUE(r.rightPrimaryWeapon->activeInHierarchy());
  EXPECT_FALSE(r.leftPrimaryWeapon->activeInHierarchy());
}

// A right view and weapon that already exist in the content must be used instead of being built
// again. The weapon object stays the same but moves from the view to the front lower arm, and gets
// the skin's sprite.
TEST_F(CharacterRigTest, ContentWeaponObjectsAreAdoptedUnderTheHand) {
  // The objects, the tag and the skin are all put in place between BeginBuild and EndBuild, and
  // the rig is examined only afterwards.
  test.scene().BeginBuild();
  GameObject& figure = test.Object("Hero");
  GameObject& right = test.Object("RightView", &figure);
  GameObject& weapon = test.Object("Weapon", &right);
  weapon.tag = "PlayerWeapon";
  figure.AddComponent<CharacterRig>().skin = "calvo";
  test.scene().EndBuild();
  CharacterRig& r = rig(figure);
  EXPECT_EQ(r.rightView.Get(), &right);
  EXPECT_EQ(r.rightPrimaryWeapon.Get(), &weapon);
  EXPECT_EQ(weapon.transform().parent(), &r.View(0)->Bone(RigBone::FRONT_LOWER_ARM)->transform());
  EXPECT_EQ(weapon.GetComponent<SpriteRenderer>()->sprite()->name, "sword_3");
  // The content has no left side, so the rig has to make that view and its weapon. Two children in
  // all means that the right view was not duplicated.
  EXPECT_NE(r.leftPrimaryWeapon.Get(), nullptr);
  EXPECT_EQ(figure.transform().childCount(), 2);
}

TEST_F(CharacterRigTest, BowWeaponTypeShowsTheBowAndEquipSetsItsSprite) {
  GameObject& figure = Figure("hero");
  CharacterRig& r = rig(figure);
  RigSpriteCollection* collection = r.SpriteCollection();
  ASSERT_NE(collection, nullptr);
  // Guards the index 2 used below. Sprite names count from one, so entry 2 is bow_3.
  ASSERT_GE(collection->bow.size(), 3u);
  // The bow is equipped while another weapon type may still be showing; the sprite must be in
  // place in both views once the type changes.
  r.Equip(collection->bow[2], EquipmentPart::Bow);
  r.SetWeaponType(WeaponType::Bow);
  for (int v = 0; v < 2; ++v) {
    RigView& view = *r.View(v);
    EXPECT_EQ(view.Renderer(RigBone::BOW)->sprite()->name, "bow_3");
    EXPECT_TRUE(view.Bone(RigBone::BOW)->activeSelf());
    EXPECT_FALSE(view.Bone(RigBone::WEAPON)->activeSelf());
  }
  // Going back to a melee type must undo the swap, with the weapon on and the bow off again.
  r.SetWeaponType(WeaponType::Melee1H);
  EXPECT_TRUE(r.rightPrimaryWeapon->activeSelf());
  EXPECT_FALSE(r.View(0)->Bone(RigBone::BOW)->activeSelf());
}

TEST_F(CharacterRigTest, EquipWithoutSlotOrSpriteChangesNothingAndSaysSo) {
  GameObject& figure = Figure("hero");
  CharacterRig& r = rig(figure);
  const Sprite* before = r.View(0)->Renderer(RigBone::BOW)->sprite();
  // Two different refusals: an entry whose sprite is null, and an entry from the collection aimed
  // at a part the rig has no slot for. The bow's sprite must survive both.
  r.Equip({"bow_9", nullptr}, EquipmentPart::Bow);
  r.Equip(r.SpriteCollection()->bow[1], EquipmentPart::Helmet);
  EXPECT_EQ(r.View(0)->Renderer(RigBone::BOW)->sprite(), before);
  EXPECT_TRUE(test.log().Contains("CharacterRig: \"Figure\" cannot equip \"bow_9\": no such sprite"));
  EXPECT_TRUE(test.log().Contains("CharacterRig: \"Figure\" has no slot for equipment part 1"));
}

// A wrong skin name in content still gives a complete figure, with the log naming both the bad
// skin and the substitute.
TEST_F(CharacterRigTest, UnknownSkinIsDrawnAsTheHeroAndLogged) {
  GameObject& figure = Figure("pirate");
  EXPECT_TRUE(rig(figure).View(0)->complete());
  EXPECT_TRUE(test.log().Contains("CharacterRig: \"Figure\" has no skin named \"pirate\"; drawn as \"hero\""));
}

// The rig holds references to views, weapons and bones. In a copy these must point into the copy's
// own hierarchy, or animating it would move the original. The original is turned left first to
// show that the direction is copied too.
TEST_F(CharacterRigTest, InstantiatedFigureKeepsItsOwnBones) {
  GameObject& figure = Figure("cowboy");
  rig(figure).SetDirection({-1, 0});
  GameObject* copy = test.scene().Instantiate(figure, {3, 0, 0});
  ASSERT_NE(copy, nullptr);
  CharacterRig& r = rig(*copy);
  // Still two views: the copied ones are used, and no second pair is built beside them.
  EXPECT_EQ(copy->transform().childCount(), 2);
  EXPECT_TRUE(r.rightView->transform().IsChildOf(copy->transform()));
  EXPECT_TRUE(r.leftPrimaryWeapon->transform().IsChildOf(copy->transform()));
  EXPECT_TRUE(r.View(1)->Bone(RigBone::HEAD)->transform().IsChildOf(copy->transform()));
  EXPECT_EQ(r.direction(), Vec2(-1, 0));
  anim(*copy).SetState(AnimationState::WALK);
  // Ten frames at 60 per second are about 0.17 s, enough to pass 0.1 if the copy's animator is
  // running.
  test.Frames(10);
  EXPECT_GT(anim(*copy).stateTime(), 0.1f);
}

TEST(RigTypesTest, RegisteredFieldsAndOperations) {
  // A registry of its own, so the names found can only come from this one registration call.
  TypeRegistry registry;
  RegisterRigTypes(registry);
  const TypeInfo* rigType = registry.Find("CharacterRig");
  ASSERT_NE(rigType, nullptr);
  for (const char* field : {"skin", "sortingOrder", "offset", "weaponType", "direction", "rightView", "leftView",
                            "rightPrimaryWeapon", "leftPrimaryWeapon", "built"}) {
    EXPECT_NE(rigType->FindField(field), nullptr) << field;
  }
  const TypeInfo* animType = registry.Find("RigAnimator");
  ASSERT_NE(animType, nullptr);
  for (const char* field : {"state", "stateTime", "action", "actionTime", "hitTime", "dead", "blendTime"}) {
    EXPECT_NE(animType->FindField(field), nullptr) << field;
  }
  for (const char* op : {"Attack", "Hit", "Die", "SetState"}) EXPECT_NE(animType->FindOperation(op), nullptr) << op;
  EXPECT_NE(registry.Find("RigSpriteCollection"), nullptr);
  EXPECT_NE(registry.Find("RigView"), nullptr);
}

}  // namespace
}  // namespace platform::rigtest

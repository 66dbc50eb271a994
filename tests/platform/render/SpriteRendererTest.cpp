/*
 * Checks where a sprite renderer says it is drawn, how its sprite field reads and writes content,
 * and what survives a copy. The bounds tests place one off-centre sprite under different
 * transforms and compare the world box with values worked out by hand. The field tests go through
 * the type registry instead of the setter, so a sprite name travels the path that level data
 * takes: from JSON, through the atlas held by the services, to a sprite pointer, and back to a
 * name when dumped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "SceneDrawSupport.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

struct BoundsCase {
  const char* label;
  Vec3 position;
  float rotation;
  Vec3 scale;
  bool flipX;
  Vec2 min;
  Vec2 max;
};

// One instance per row of the table below; the label names the row in the test output.
class SpriteRendererBounds : public testing::TestWithParam<BoundsCase> {};

// A 2 x 1 sprite whose pivot sits a quarter in from the left, on its bottom edge.
Sprite WideSprite() {
  // Measured from the pivot, the quad runs from x = -0.5 to 1.5 and from y = 0 to 1. The uneven
  // split makes a mirror about the pivot give a different box from a mirror about the centre.
  Sprite s;
  s.name = "wide";
  s.worldSize = {2, 1};
  s.pivot = {0.25f, 0};
  return s;
}

TEST_P(SpriteRendererBounds, CoverTheTransformedQuad) {
  const BoundsCase& c = GetParam();
  cavekey::testing::TestScene ts;
  const Sprite sprite = WideSprite();
  GameObject& object = ts.Object("Thing");
  object.transform().SetPosition(c.position);
  object.transform().SetRotation(c.rotation);
  object.transform().SetLocalScale(c.scale);
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.SetSprite(&sprite);
  renderer.flipX = c.flipX;

  const Bounds b = renderer.bounds();
  EXPECT_NEAR(b.min().x, c.min.x, 1e-5);
  EXPECT_NEAR(b.min().y, c.min.y, 1e-5);
  EXPECT_NEAR(b.max().x, c.max.x, 1e-5);
  EXPECT_NEAR(b.max().y, c.max.y, 1e-5);
  // The box is worked out in x and y, while its depth comes straight from the object's position.
  EXPECT_FLOAT_EQ(b.center.z, c.position.z);
}

// Both the sine and the cosine of 45 degrees, so a corner (x, y) turns to ((x - y) * HALF_ROOT2,
// (x + y) * HALF_ROOT2).
const float HALF_ROOT2 = std::sqrt(2.0f) / 2;

// The scaled row, for example: x from -0.5 to 1.5 times 2 gives -1 to 3, and adding position 3
// gives 2 to 6. A quarter turn maps (x, y) to (-y, x), so the width becomes the height. A negative
// scale and flipX must give the same box, -1.5 to 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteRendererBounds,
    testing::Values(BoundsCase{"plain", {3, 4, 2}, 0, {1, 1, 1}, false, {2.5f, 4}, {4.5f, 5}},
                    BoundsCase{"scaled", {3, 4, 0}, 0, {2, 3, 1}, false, {2, 4}, {6, 7}},
                    BoundsCase{"rotated a quarter", {3, 4, 0}, 90, {1, 1, 1}, false, {2, 3.5f}, {3, 5.5f}},
                    // The corners (1.5, 0) and (-0.5, 1) swing furthest sideways, (1.5, 1) furthest up.
                    BoundsCase{"rotated an eighth",
                               {0, 0, 0},
                               45,
                               {1, 1, 1},
                               false,
                               {-HALF_ROOT2 * 1.5f, -HALF_ROOT2 * 0.5f},
                               {HALF_ROOT2 * 1.5f, HALF_ROOT2 * 2.5f}},
                    BoundsCase{"mirrored by scale", {0, 0, 0}, 0, {-1, 1, 1}, false, {-1.5f, 0}, {0.5f, 1}},
                    BoundsCase{"flipped about the pivot", {0, 0, 0}, 0, {1, 1, 1}, true, {-1.5f, 0}, {0.5f, 1}}),
    test::LabelName<BoundsCase>);

// The parent's scale of 2 moves the child from local x = 1 to world x = 2 and doubles the 2 x 1
// sprite to 4 x 2. The left edge is then 2 - 0.5 * 2 = 1. Before a sprite is set, the bounds have
// no size but still sit at the child's world position.
TEST(SpriteRenderer, BoundsFollowTheParentsScaleAndNoSpriteIsAPoint) {
  cavekey::testing::TestScene ts;
  const Sprite sprite = WideSprite();
  GameObject& parent = ts.Object("Parent");
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = ts.Object("Child", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  SpriteRenderer& renderer = child.AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.bounds().size, Vec3{});
  EXPECT_EQ(renderer.bounds().center, (Vec3{2, 0, 0}));

  renderer.SetSprite(&sprite);
  EXPECT_FLOAT_EQ(renderer.bounds().size.x, 4);
  EXPECT_FLOAT_EQ(renderer.bounds().size.y, 2);
  EXPECT_FLOAT_EQ(renderer.bounds().min().x, 1);
}

// Holds a scene, an atlas and one renderer, and reaches the renderer's sprite through its
// registered field.
class SpriteField : public testing::Test {
 protected:
  // Runs for each test on the shared registry, so registering the same types again has to work.
  // The field stays null if the type is not found, which is why tests assert on it before calling
  // Load.
  SpriteField() {
    RegisterRenderTypes(TypeRegistry::Instance());
    info = TypeRegistry::Instance().Find("SpriteRenderer");
    field = info ? info->FindField("sprite") : nullptr;
  }
  // Loads into the fixture's renderer. The failure text is left in the context, so it is copied
  // out for callers that ask for it.
  bool Load(const Json& j, Services* services, std::string* error = nullptr) {
    LoadContext ctx{ts.scene(), services, nullptr, {}};
    const bool ok = field->Load(renderer, j, ctx);
    if (error) *error = ctx.error;
    return ok;
  }

  // Must stay declared above the renderer: members are initialised in order of declaration, and
  // the renderer is created on an object of this scene.
  cavekey::testing::TestScene ts;
  drawtest::SquareAtlas squares;
  const TypeInfo* info = nullptr;
  const FieldInfo* field = nullptr;
  SpriteRenderer& renderer = ts.Object("Thing").AddComponent<SpriteRenderer>();
};

TEST_F(SpriteField, NamesSpritesByTextInContentAndDumps) {
  ASSERT_NE(field, nullptr);
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  ASSERT_TRUE(Load("green", &ts.services()));
  // Pointer comparison: the renderer must refer to the atlas's own sprite, not to an equal one.
  // The dump then turns that pointer back into its name.
  EXPECT_EQ(renderer.sprite(), &squares["green"]);
  const DumpContext dump{ts.scene()};
  EXPECT_EQ(field->Dump(renderer, dump), Json("green"));

  // A JSON null is a valid value that clears the sprite, and a renderer without one dumps as null
  // again.
  ASSERT_TRUE(Load(nullptr, &ts.services()));
  EXPECT_EQ(renderer.sprite(), nullptr);
  EXPECT_EQ(field->Dump(renderer, dump), Json(nullptr));
}

TEST_F(SpriteField, RefusesUnknownNamesAndMissingAtlas) {
  ASSERT_NE(field, nullptr);
  std::string error;
  // Has to come before the atlas is set, since the services keep it for the rest of the test.
  EXPECT_FALSE(Load("green", &ts.services(), &error));
  EXPECT_TRUE(test::Contains(error, "no sprite atlas"));

  ts.services().Set<SpriteAtlas>(&squares.atlas());
  EXPECT_FALSE(Load("purple", &ts.services(), &error));
  EXPECT_EQ(error, "no sprite named \"purple\"");
  // A number is not a name, so it is refused as well. After all three failures the renderer still
  // has no sprite.
  EXPECT_FALSE(Load(12, &ts.services(), &error));
  EXPECT_EQ(renderer.sprite(), nullptr);
}

// Gives each copied setting a value chosen to stand out, so that one left behind by Instantiate
// shows up as a mismatch. Sprites and frames are expected to be the same ones the original uses.
TEST_F(SpriteField, CopiesKeepEverySettingOfTheDrawingComponents) {
  renderer.SetSprite(&squares["blue"]);
  renderer.color = {1, 0.5f, 0.25f, 0.75f};
  renderer.flipX = true;
  renderer.sortingOrder = 4;
  GameObject& original = renderer.gameObject();
  SpriteAnimation& anim = original.AddComponent<SpriteAnimation>();
  anim.frames = {&squares["frame0"], &squares["frame2"]};
  anim.loop = true;
  anim.rotateBy = 30;
  // Disabled, as level data holds animations until something plays them.
  anim.SetEnabled(false);

  GameObject* copy = ts.scene().Instantiate(original, {5, 0, 0});
  ASSERT_NE(copy, nullptr);
  const auto* copiedRenderer = copy->GetComponent<SpriteRenderer>();
  const auto* copiedAnim = copy->GetComponent<SpriteAnimation>();
  ASSERT_NE(copiedRenderer, nullptr);
  ASSERT_NE(copiedAnim, nullptr);
  EXPECT_EQ(copiedRenderer->sprite(), renderer.sprite());
  EXPECT_EQ(copiedRenderer->color, renderer.color);
  EXPECT_TRUE(copiedRenderer->flipX);
  EXPECT_EQ(copiedRenderer->sortingOrder, 4);
  EXPECT_EQ(copiedAnim->frames, anim.frames);
  EXPECT_TRUE(copiedAnim->loop);
  EXPECT_FLOAT_EQ(copiedAnim->rotateBy, 30);
  EXPECT_FALSE(copiedAnim->enabled());
  // The fixture's constructor has already registered the render types, so each of these names must
  // be found.
  for (const char* name :
       {"Camera", "SpriteRenderer", "TilemapRenderer", "FollowCamera", "SpriteAnimation", "ParticleBurst"}) {
    EXPECT_NE(TypeRegistry::Instance().Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace platform

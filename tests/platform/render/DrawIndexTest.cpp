// The draw pass's spatial index must draw exactly what a walk over every object draws,
// in the same order: random scenes are drawn through both, frame after frame, while
// objects move, turn, switch on and off, change parents, sprites, layers and bodies, and
// cameras move and change their culling masks.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "SceneDrawSupport.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawIndex.h"
#include "platform/render/DrawInterpolation.h"
#include "platform/render/DrawPass.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"
#include "support/TestScene.h"

namespace platform {
namespace {

// Shifts objects by their name's length: a service that gives the index no promise.
class ShiftByName final : public DrawInterpolation {
 public:
  // Name lengths modulo 3 spread the shifts: "Sparks" (6) stays put, "s7" (2) moves by 0.2 * alpha
  // and "s123" (4) by 0.1 * alpha, so neighbours move apart from each other.
  DrawShift ShiftOf(const GameObject& object, float alpha) const override {
    return DrawShift::Make({0.1f * static_cast<float>(object.name.size() % 3) * alpha, 0}, {}, 0);
  }
};

// NONE adds no interpolation, BODIES installs physics and lets ChangeOne hand out bodies, and
// SERVICE registers ShiftByName in the scene's services.
enum class Motion { NONE, BODIES, SERVICE };

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// seed fixes the whole run of changes.
struct Case {
  const char* name;
  Motion motion;
  unsigned seed;
};

// %a writes a float exactly, in hexadecimal, so a difference in the last bits shows up where a
// rounded decimal would hide it.
std::string Describe(const drawtest::RecordingDevice::Call& call) {
  char text[256];
  std::snprintf(text, sizeof text, "%s uv %a %a %a %a at %a,%a %a,%a %a,%a %a,%a colour %a %a %a %a", call.what.c_str(),
                call.uv.x, call.uv.y, call.uv.w, call.uv.h, call.quad.corners[0].x, call.quad.corners[0].y,
                call.quad.corners[1].x, call.quad.corners[1].y, call.quad.corners[2].x, call.quad.corners[2].y,
                call.quad.corners[3].x, call.quad.corners[3].y, call.colour.r, call.colour.g, call.colour.b,
                call.colour.a);
  return text;
}

// One line a call, in drawing order, so comparing two lists also compares the order and a failure
// prints readable text.
std::vector<std::string> Describe(const std::vector<drawtest::RecordingDevice::Call>& calls) {
  std::vector<std::string> lines;
  lines.reserve(calls.size());
  for (const auto& call : calls) lines.push_back(Describe(call));
  return lines;
}

// Both the first layout and each later change draw from the one generator random_, so a failing
// seed replays the same way. One more draw anywhere changes everything that follows it.
class RandomScene {
 public:
  RandomScene(const Case& c) : random_(c.seed), motion_(c.motion) {
    ts_.services().Set<SpriteAtlas>(&squares_.atlas());
    if (motion_ == Motion::BODIES) Physics::Install(ts_.scene());
    if (motion_ == Motion::SERVICE) ts_.services().Set<DrawInterpolation>(&shift_);
    for (int i = 0; i < 3; ++i) {
      GameObject& object = ts_.Object("Camera" + std::to_string(i));
      Camera& camera = object.AddComponent<Camera>();
      camera.orthographicSize = Uniform(2, 9);
      camera.depth = static_cast<float>(Below(3));
      camera.clear = i == 0;
      // The offset is at most 0.5 and the size is 0.5, so the viewport never reaches past 1 on
      // either axis.
      if (i > 0) camera.viewport = {Uniform(0, 0.5f), Uniform(0, 0.5f), 0.5f, 0.5f};
      object.transform().SetPosition({Uniform(-30, 30), Uniform(-15, 15), -10});
      cameras_.push_back(&camera);
    }
    GameObject& ground = ts_.Object("Ground");
    TilemapRenderer& map = ground.AddComponent<TilemapRenderer>();
    map.tiles = {&squares_["green"], &squares_["blue"]};
    map.Resize(6, 4);
    // Fills the 6 x 4 map row by row with -1, 0, 1 in turn: cell 8 is column 2, row 1 and gets 1.
    // The value -1 names neither of the two tiles listed above.
    for (int32_t cell = 0; cell < 24; ++cell) map.SetCell(cell % 6, cell / 6, cell % 3 - 1);
    ground.transform().SetPosition({Uniform(-30, 30), Uniform(-15, 15), 1});
    objects_.push_back(&ground);
    GameObject& sparks = ts_.Object("Sparks");
    sparks.AddComponent<ParticleBurst>().count = 5;
    objects_.push_back(&sparks);
    // Added after the ground and the sparks, so that sprites can become children of those as well
    // as of each other.
    for (int i = 0; i < 150; ++i) AddSprite();
  }

  // A handful of random changes, then a frame.
  void Change() {
    // n is drawn once, giving 1 to 8 changes; a call to Below in the loop's condition would draw a
    // new limit on every turn.
    for (int i = 0, n = 1 + Below(8); i < n; ++i) ChangeOne();
    ts_.Frames(1);
  }

  const Scene& scene() { return ts_.scene(); }

 private:
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  // The distribution includes both ends, hence n - 1: Below(3) gives 0, 1 or 2. n must be at least
  // 1.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  GameObject& AnyObject() { return *objects_[static_cast<size_t>(Below(static_cast<int>(objects_.size())))]; }
  const Sprite* AnySprite() {
    const char* names[] = {"red", "green", "blue", "frame0", "frame1", "frame2"};
    // One pick in ten is no sprite at all, so renderers with nothing to show are covered too.
    return Below(10) == 0 ? nullptr : &squares_[names[Below(6)]];
  }

  void AddSprite() {
    // AnyObject needs a non-empty list, so emptiness is tested first. After that, two sprites in
    // three are roots and the third hangs under an object already there.
    GameObject* parent = objects_.empty() || Below(3) > 0 ? nullptr : &AnyObject();
    // made_ only counts up, so no name comes back after an object is destroyed. The small "s"
    // marks the object as one that case 10 of ChangeOne may destroy.
    GameObject& object = ts_.Object("s" + std::to_string(made_++), parent);
    // Whole depths 0..3, together with sorting orders 0..2, make ties common among 150 sprites, so
    // the order of equals is compared as well.
    object.transform().SetPosition({Uniform(-40, 40), Uniform(-20, 20), static_cast<float>(Below(4))});
    if (Below(4) == 0) object.transform().SetLocalRotation(Uniform(0, 360));
    if (Below(4) == 0) object.transform().SetLocalScale({Uniform(0.5f, 3), Uniform(0.5f, 3), 1});
    object.layer = Below(5);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(AnySprite());
    renderer.sortingOrder = Below(3);
    // One object in five starts with two renderers, so nothing may assume one sprite an object.
    if (Below(5) == 0) object.AddComponent<SpriteRenderer>().SetSprite(AnySprite());
    objects_.push_back(&object);
  }

  // Null when the object has no renderer: the ground and the sparks start without one, and case 11
  // can take one away. Callers test for it.
  SpriteRenderer* RendererOf(GameObject& object) { return object.GetComponent<SpriteRenderer>(); }

  // Picks an object first and then one of 17 changes. A change that needs a component the object
  // lacks does nothing, so a call may leave the scene as it was.
  void ChangeOne() {
    GameObject& object = AnyObject();
    Transform& tf = object.transform();
    switch (Below(17)) {
      case 0:
        tf.SetPosition({Uniform(-40, 40), Uniform(-20, 20), static_cast<float>(Below(4))});
        break;
      case 1:
        // A nudge of at most one unit each way, beside the far jump of case 0: short moves have to
        // be followed too.
        tf.SetPosition(tf.position() + Vec3(Uniform(-1, 1), Uniform(-1, 1), 0));
        break;
      case 2:
        tf.SetLocalRotation(Uniform(0, 360));
        tf.SetLocalScale({Uniform(0.2f, 4), Uniform(0.2f, 4), 1});
        break;
      case 3:
        object.SetActive(!object.activeSelf());
        break;
      case 4: {
        GameObject& other = AnyObject();
        // nullptr makes the object a root. That happens one time in three, and also when the
        // second pick is the object itself, which cannot be its own parent.
        tf.SetParent(Below(3) == 0 || &other == &object ? nullptr : &other.transform(), Below(2) == 0);
        break;
      }
      case 5:
        tf.SetSiblingIndex(Below(20));
        break;
      case 6:
        if (SpriteRenderer* r = RendererOf(object)) r->SetEnabled(!r->enabled());
        break;
      case 7:
        if (SpriteRenderer* r = RendererOf(object)) r->SetSprite(AnySprite());
        break;
      case 8:
        // Flips, sorting orders and layers are plain fields: no notice reaches the index.
        if (SpriteRenderer* r = RendererOf(object)) {
          r->flipX = !r->flipX;
          r->flipY = Below(2) == 0;
          r->sortingOrder = Below(3);
        }
        object.layer = Below(5);
        break;
      case 9:
        AddSprite();
        break;
      case 10:
        // The size test keeps the scene from being emptied. The ground ('G') and the sparks ('S')
        // are not picked here, though they go along if they hang under an object that is.
        if (objects_.size() > 20 && object.name[0] == 's') {
          // The object and its subtree go at the end of the frame.
          ts_.scene().Destroy(object);
          // Both object and tf are still alive here, so the parent chain can be followed. The
          // pointers must leave objects_ now: after the frame they would dangle, and a later
          // change in this same frame could pick a doomed object.
          std::erase_if(objects_, [&](GameObject* o) { return o == &object || o->transform().IsChildOf(tf); });
        }
        break;
      case 11:
        // Takes a renderer away half the time when there is one and otherwise adds another, so
        // objects come to hold none, one or several.
        if (SpriteRenderer* r = RendererOf(object); r && Below(2) == 0) {
          ts_.scene().Destroy(*r);
        } else {
          object.AddComponent<SpriteRenderer>().SetSprite(AnySprite());
        }
        break;
      case 12:
        // Bodies are added just where the constructor installed physics. Gravity is off, so a
        // body's speed comes from the velocity set here.
        if (motion_ == Motion::BODIES) {
          Body* body = object.GetComponent<Body>();
          if (!body) {
            body = &object.AddComponent<Body>();
            body->SetGravityScale(0);
          }
          body->SetBodyType(Below(3) == 0 ? BodyType::STATIC : BodyType::DYNAMIC);
          body->SetVelocity({Uniform(-20, 20), Uniform(-20, 20)});
        }
        break;
      case 13: {
        Camera& camera = *cameras_[static_cast<size_t>(Below(3))];
        camera.transform().SetPosition({Uniform(-30, 30), Uniform(-15, 15), -10});
        // -1 has every bit set. Below(32) covers five bits, one for each layer 0..4 given out
        // here: 5 is binary 00101, layers 0 and 2, and 0 is no layer.
        camera.cullingMask = Below(2) == 0 ? -1 : Below(32);
        camera.depth = static_cast<float>(Below(3));
        break;
      }
      case 14: {
        Camera& camera = *cameras_[static_cast<size_t>(Below(3))];
        if (Below(2) == 0) {
          camera.SetEnabled(!camera.enabled());
        } else {
          // The size is half the view's height, so views range from 2 units high to 80, twice the
          // 40 units over which sprites are placed.
          camera.orthographicSize = Uniform(1, 40);
        }
        break;
      }
      case 15:
        // The ground alone carries a tilemap, so other picks do nothing. Resizing changes the area
        // covered while the transform stays as it is.
        if (auto* map = object.GetComponent<TilemapRenderer>()) map->Resize(1 + Below(8), 1 + Below(8));
        break;
      case 16:
        if (auto* burst = object.GetComponent<ParticleBurst>()) {
          // Ends enabled as before, so comparing the flag from one draw to the next would show no
          // difference.
          burst->SetEnabled(false);
          burst->SetEnabled(true);
        }
        break;
    }
  }

  // Off-centre, so flips move the box.
  drawtest::SquareAtlas squares_{{0.2f, 0.9f}};
  // Declared after squares_ and so destroyed before it: the atlas its services point to outlives
  // the scene.
  cavekey::testing::TestScene ts_;
  std::mt19937 random_;
  Motion motion_;
  ShiftByName shift_;
  // Cameras are kept out of objects_, so no change destroys or reparents them and these pointers
  // hold as long as the scene.
  std::vector<Camera*> cameras_;
  std::vector<GameObject*> objects_;
  int made_ = 0;
};

class DrawIndexTest : public testing::TestWithParam<Case> {};

// Both passes draw the same state before Change touches it. They live through all 120 frames, so
// the index has to keep up with changes to a scene it already knows, not just take in a fresh one.
TEST_P(DrawIndexTest, DrawsWhatTheWalkOverEveryObjectDraws) {
  RandomScene scene(GetParam());
  drawtest::RecordingDevice walkDevice({320, 180});
  drawtest::RecordingDevice indexDevice({320, 180});
  DrawPass walk(walkDevice, DrawPass::Gather::WALK);
  DrawPass index(indexDevice);
  size_t quads = 0;
  for (int frame = 0; frame < 120; ++frame) {
    walkDevice.calls.clear();
    indexDevice.calls.clear();
    walk.Draw(scene.scene());
    index.Draw(scene.scene());
    // Stops at the first frame that differs, the one nearest to the change that caused it.
    ASSERT_EQ(Describe(walkDevice.calls), Describe(indexDevice.calls)) << "frame " << frame;
    EXPECT_EQ(walk.lastStats().drawn, index.lastStats().drawn);
    // Counts quads alone, so other recorded calls cannot meet the check below. More than 500 in
    // 120 frames is a little over four a frame.
    quads += static_cast<size_t>(std::count_if(walkDevice.calls.begin(), walkDevice.calls.end(),
                                               [](const auto& call) { return call.what == "quad"; }));
    scene.Change();
  }
  // The scenes must show something for the comparison to mean anything.
  EXPECT_GT(quads, 500u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawIndexTest,
                         testing::Values(Case{"Still", Motion::NONE, 1}, Case{"Still2", Motion::NONE, 2},
                                         Case{"Bodies", Motion::BODIES, 3}, Case{"Bodies2", Motion::BODIES, 4},
                                         Case{"Service", Motion::SERVICE, 5}),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Flips are plain fields: a sprite filed in far chunks must still be found when a flip
// swings it into view.
TEST(DrawIndex, FindsASpriteThatAFlipSwingsIntoView) {
  // The pivot is on the left edge, so the sprite reaches right from its position, and left once
  // flipped.
  drawtest::SquareAtlas squares({0, 0.5f});
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  // The view is x -2..2 on a 200 x 100 screen.
  ts.Object("Camera").AddComponent<Camera>().orthographicSize = 1;
  GameObject& beam = ts.Object("Beam");
  // With C for CHUNK and a square one unit wide, the beam covers 1.5C to 3.5C unflipped and -0.5C
  // to 1.5C flipped, which takes in the view around 0.
  beam.transform().SetPosition({3 * DrawIndex::CHUNK / 2, 0, 0});
  beam.transform().SetLocalScale({2 * DrawIndex::CHUNK, 1, 1});
  SpriteRenderer& renderer = beam.AddComponent<SpriteRenderer>();
  renderer.SetSprite(&squares["red"]);
  drawtest::RecordingDevice device;
  DrawPass pass(device);
  pass.Draw(ts.scene());
  EXPECT_EQ(device.SpritesDrawn(squares.atlas()), std::vector<std::string>{});
  renderer.flipX = true;
  device.calls.clear();
  pass.Draw(ts.scene());
  EXPECT_EQ(device.SpritesDrawn(squares.atlas()), std::vector<std::string>{"red"});
}

// A level waiting its turn stands where the one in play stands: the index must not hand
// its sprites to the pass at all, and must hand them again once it is switched on.
TEST(DrawIndex, LeavesInactiveObjectsOutOfItsQueries) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  GameObject& level = ts.Object("Level");
  for (int i = 0; i < 3; ++i) ts.Object("Tile", &level).AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
  DrawIndex index;
  // Update runs before each query so that the last SetActive is taken in. The three tiles stand at
  // the origin, inside the box queried.
  auto visited = [&] {
    index.Update(ts.scene(), nullptr);
    int count = 0;
    index.ForEachNear({{-1, -1}, {1, 1}}, [&](const DrawIndex::Entry&) { ++count; });
    return count;
  };
  EXPECT_EQ(visited(), 3);
  // The parent alone is switched; the tiles' own flags stay on, so the index must heed their
  // ancestors.
  level.SetActive(false);
  EXPECT_EQ(visited(), 0);
  level.SetActive(true);
  EXPECT_EQ(visited(), 3);
}

// The pass outlives each round's scene. The second scene may well stand at the first one's
// address, so an address alone cannot tell the index that the scene is new.
TEST(DrawIndex, ForgetsASceneThatGoesFirstAndFollowsANewOne) {
  drawtest::SquareAtlas squares;
  drawtest::RecordingDevice device;
  DrawPass pass(device);
  for (int round = 0; round < 2; ++round) {
    cavekey::testing::TestScene ts;
    ts.services().Set<SpriteAtlas>(&squares.atlas());
    ts.Object("Camera").AddComponent<Camera>().orthographicSize = 1;
    ts.Object("Seen").AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
    device.calls.clear();
    pass.Draw(ts.scene());
    EXPECT_EQ(device.SpritesDrawn(squares.atlas()), std::vector<std::string>{"red"});
  }
}

}  // namespace
}  // namespace platform

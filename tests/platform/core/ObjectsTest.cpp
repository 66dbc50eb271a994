/*
 * Exercises the object model through small scenes: finding objects by tag and path, looking up
 * components, references, cloning, transforms and deferred destruction. Most tests build their
 * objects in a fresh TestScene, change them and then ask the scene or the transform again, so that
 * an index or a remembered lookup left stale shows up. Destruction takes two steps: Destroy names
 * the victim, and the tests look at the result after FlushDestroys. Linked carries the references
 * that cloning has to remap, and Smuggler changes the tree from inside a destroy hook. The random
 * generator and the type registry are tested without a scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeindex>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

// A behaviour with references inside and outside its own tree, for Instantiate.
class Linked : public platform::Behaviour {
 public:
  Ref<GameObject> partner;
  Ref<platform::Transform> anchor;
  std::vector<Ref<GameObject>> items;
  int hits = 0;
  // Set only in Awake, so it tells whether partner was already filled in at that moment. It is not
  // described to the registry, so a clone does not get it as a described field.
  bool awokeWithPartner = false;
  void Awake() override { awokeWithPartner = static_cast<bool>(partner); }

  // Lists the fields the registry knows by name. hits is registered as private working state, and
  // Instantiate still copies it: the clone test expects its 7 in the copy.
  static void Describe(platform::TypeBuilder<Linked>& t) {
    t.Field("partner", &Linked::partner);
    t.Field("anchor", &Linked::anchor);
    t.Field("items", &Linked::items);
    t.Private("hits", &Linked::hits);
  }
};

class ObjectsTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, because the registry is a single shared instance that outlives
  // each test's scene.
  static void SetUpTestSuite() { platform::TypeRegistry::Instance().Add<Linked>("TestLinked"); }
  cavekey::testing::TestScene test;
};

// Four near misses come first: an inactive object, a tag in another case, one with a trailing
// space and an active object below an inactive parent. None of them may hide the real one.
TEST_F(ObjectsTest, FindWithTagIsExactAndSkipsInactive) {
  auto& inactive = test.Object("first");
  inactive.tag = "Player";
  inactive.SetActive(false);
  auto& cased = test.Object("cased");
  cased.tag = "player";
  auto& blank = test.Object("blank");
  blank.tag = "Player ";
  auto& parent = test.Object("parent");
  auto& hiddenChild = test.Object("hidden", &parent);
  hiddenChild.tag = "Player";
  parent.SetActive(false);
  EXPECT_EQ(test.scene().FindWithTag("Player"), nullptr);
  auto& real = test.Object("real");
  real.tag = "Player";
  EXPECT_EQ(test.scene().FindWithTag("Player"), &real);
  parent.SetActive(true);
  // Activating the parent brings back its child, which makes two with the real one. The object
  // "first" was switched off itself and stays out.
  EXPECT_EQ(test.scene().FindAllWithTag("Player").size(), 2u);
}

// The scene keeps its objects by tag; what it finds must still be the depth-first first
// one as retagging, reparenting and destroying reorder that index.
TEST_F(ObjectsTest, FindWithTagFollowsRetagsAndDepthFirstOrder) {
  auto& level = test.Object("level");
  auto& deep = test.Object("deep", &test.Object("room", &level));
  auto& later = test.Object("later");
  auto& early = test.Object("early", &level);
  // The tags are given in an order that differs from the tree order, so an index that merely kept
  // the order of tagging would return later first.
  for (GameObject* o : {&later, &deep, &early}) o->tag = "Key";
  EXPECT_EQ(test.scene().FindWithTag("Key"), &deep) << "the room comes before its later sibling";
  const std::vector<GameObject*> inOrder = {&deep, &early, &later};
  EXPECT_EQ(test.scene().FindAllWithTag("Key"), inOrder);

  deep.tag = "Door";
  EXPECT_EQ(test.scene().FindWithTag("Key"), &early);
  EXPECT_EQ(test.scene().FindWithTag("Door"), &deep);
  later.transform().SetParent(&level.transform());
  // As the first child of level, later now comes before room and therefore before everything
  // inside it, so the answer changes although no tag did.
  later.transform().SetAsFirstSibling();
  EXPECT_EQ(test.scene().FindWithTag("Key"), &later);
  test.scene().Destroy(later);
  test.scene().FlushDestroys();
  EXPECT_EQ(test.scene().FindWithTag("Key"), &early);
  early.tag = "";
  EXPECT_EQ(test.scene().FindWithTag("Key"), nullptr);
  EXPECT_TRUE(test.scene().FindAllWithTag("Key").empty());
  EXPECT_EQ(test.scene().FindWithTag(""), &level) << "the untagged are found too";
}

// Component lookups are remembered per object; adding or destroying one is seen at once.
TEST_F(ObjectsTest, GetComponentSeesComponentsComeAndGo) {
  auto& object = test.Object("holder");
  // Asking before anything is added matters: if the lookup remembers that nothing was found,
  // AddComponent has to drop that answer.
  EXPECT_EQ(object.GetComponent<Linked>(), nullptr);
  auto& first = object.AddComponent<Linked>();
  EXPECT_EQ(object.GetComponent<Linked>(), &first);
  EXPECT_EQ(object.GetComponent<platform::Behaviour>(), &first) << "found by a base class";
  auto& second = object.AddComponent<Linked>();
  // first is the remembered answer for this type. Once it is destroyed, the lookup must move on to
  // second rather than return a dangling pointer.
  test.scene().Destroy(first);
  test.scene().FlushDestroys();
  EXPECT_EQ(object.GetComponent<Linked>(), &second);
  test.scene().Destroy(second);
  test.scene().FlushDestroys();
  EXPECT_EQ(object.GetComponent<platform::Behaviour>(), nullptr);
}

// Destroying the parent takes the child and the child's component with it, and references to both
// must then read as empty.
TEST_F(ObjectsTest, ReferencesReadEmptyAfterDestroy) {
  auto& parent = test.Object("parent");
  auto& child = test.Object("child", &parent);
  auto& component = child.AddComponent<Linked>();
  Ref<GameObject> toChild(child);
  Ref<Linked> toComponent(component);
  test.scene().Destroy(parent);
  test.scene().FlushDestroys();
  EXPECT_FALSE(toChild);
  EXPECT_FALSE(toComponent);
  // A new object in the freed slot is not mistaken for the old one.
  auto& fresh = test.Object("fresh");
  EXPECT_FALSE(toChild);
  EXPECT_EQ(Ref<GameObject>(fresh).Get(), &fresh);
}

// References to objects inside the copied tree must point at their copies, and references to
// objects outside it must stay as they are. The list holds one of each, so both rules are also
// checked entry by entry.
TEST_F(ObjectsTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  auto& outside = test.Object("outside");
  auto& original = test.Object("template");
  original.tag = "Arrow";
  original.transform().SetLocalRotation(30);
  auto& tip = test.Object("tip", &original);
  auto& linked = original.AddComponent<Linked>();
  linked.partner = &tip;
  linked.anchor = &outside.transform();
  linked.items = {&tip, &outside};
  linked.hits = 7;

  // The position passed in places the copy, and its rotation comes out as 0 rather than the
  // template's 30 degrees.
  GameObject* copy = test.scene().Instantiate(original, Vec3(4, 5, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "template(Clone)");
  EXPECT_EQ(copy->tag, "Arrow");
  EXPECT_EQ(copy->transform().position(), Vec3(4, 5, 0));
  EXPECT_EQ(copy->transform().rotation(), 0);
  auto* copied = copy->GetComponent<Linked>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copy->transform().childCount(), 1);
  GameObject& copiedTip = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copied->partner.Get(), &copiedTip);
  EXPECT_EQ(copied->anchor.Get(), &outside.transform()) << "outside references stay";
  EXPECT_EQ(copied->items[0].Get(), &copiedTip);
  EXPECT_EQ(copied->items[1].Get(), &outside);
  EXPECT_EQ(copied->hits, 7);
  EXPECT_TRUE(copied->awokeWithPartner) << "Awake sees the remapped references";
}

TEST_F(ObjectsTest, SetParentKeepsWorldPose) {
  auto& parent = test.Object("parent");
  parent.transform().SetLocalPosition({10, 2, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = test.Object("child");
  child.transform().SetLocalPosition({3, 4, 1});
  // Keeping the pose means solving for new local values. The offset from the parent is (-7, 2);
  // turned back by 90 degrees it is (2, 7), and halved by the scale (1, 3.5). The local scale has
  // to become one half for lossyScale to stay 1.
  child.transform().SetParent(&parent.transform(), true);
  const Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 3, 1e-4);
  EXPECT_NEAR(world.y, 4, 1e-4);
  EXPECT_NEAR(world.z, 1, 1e-4);
  EXPECT_NEAR(child.transform().rotation(), 0, 1e-4);
  EXPECT_NEAR(child.transform().lossyScale().x, 1, 1e-4);
  // Without keeping, the local values stay and the world position moves.
  auto& other = test.Object("other");
  other.transform().SetLocalPosition({1, 0, 0});
  // Local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the parent's
  // (10, 2), which gives (10, 4).
  other.transform().SetParent(&parent.transform(), false);
  EXPECT_NEAR(other.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(other.transform().position().y, 4, 1e-4);
}

TEST_F(ObjectsTest, PointConversionAndTranslateFollowRotationAndScale) {
  auto& object = test.Object("o");
  object.transform().SetLocalPosition({5, 0, 0});
  object.transform().SetLocalRotation(90);
  object.transform().SetLocalScale({2, 1, 1});
  const Vec3 local = object.transform().InverseTransformPoint({5, 4, 0});
  EXPECT_NEAR(local.x, 2, 1e-4);  // 4 units up is 4 along local x, halved by the scale
  EXPECT_NEAR(local.y, 0, 1e-4);
  const Vec3 back = object.transform().TransformPoint(local);
  EXPECT_NEAR(back.y, 4, 1e-4);
  // The step follows the object's own rotated x axis, which points up in the world, but is not
  // stretched by the scale of 2: y grows by 1, not by 2.
  object.transform().Translate({1, 0, 0});
  EXPECT_NEAR(object.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(object.transform().position().y, 1, 1e-4);
}

TEST_F(ObjectsTest, SiblingOrderAndCycleRefusal) {
  auto& parent = test.Object("parent");
  auto& a = test.Object("a", &parent);
  auto& b = test.Object("b", &parent);
  auto& c = test.Object("c", &parent);
  // The children go from a, b, c to c, a, b, and the next call makes that c, b, a.
  c.transform().SetAsFirstSibling();
  a.transform().SetAsLastSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
  EXPECT_EQ(parent.transform().GetChild(1), &b.transform());
  EXPECT_EQ(parent.transform().GetChild(2), &a.transform());
  // A parent cannot move below its own child, as that would make a loop. The call is ignored
  // without an exception, so parent stays a root and its paths still resolve.
  parent.transform().SetParent(&a.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
  EXPECT_EQ(test.scene().FindByPath("/parent/b"), &b);
  EXPECT_EQ(test.scene().PathOf(b), "/parent/b");
}

// Two generators with the same seed are drawn in step, one value each per round, so they must
// agree throughout. The upper bound 6 never comes up, and the empty range from 5 to 5 gives 5.
TEST_F(ObjectsTest, RandomRangeIsHalfOpenAndSeeded) {
  platform::Random first(42);
  platform::Random second(42);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = first.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin = sawMin || v == 3;
    ASSERT_EQ(v, second.Range(3, 6));
  }
  EXPECT_TRUE(sawMin);
  EXPECT_EQ(first.Range(5, 5), 5);
}

}  // namespace

namespace {

// Moves another object into the tree being destroyed, from a destroy hook.
class Smuggler : public platform::Behaviour {
 public:
  platform::Transform* into = nullptr;
  platform::Transform* outOf = nullptr;
  platform::Transform* stray = nullptr;
  // Tries both directions: an outside object into the tree and a member out to the roots. A
  // pointer left null skips its move.
  void OnDestroy() override {
    if (stray && into) stray->SetParent(into);
    if (outOf) outOf->SetParent(nullptr);
  }
};

// Both moves must be refused while root is being destroyed. If stray were let in it would die with
// the tree, and if child were let out it would survive as a second root; the single root left at
// the end rules out both.
TEST(DestroyTest, HooksCannotMoveObjectsInOrOutOfADyingTree) {
  cavekey::testing::TestScene test;
  auto& root = test.Object("root");
  auto& child = test.Object("child", &root);
  auto& stray = test.Object("stray");
  auto& smuggler = root.AddComponent<Smuggler>();
  smuggler.into = &child.transform();
  smuggler.outOf = &child.transform();
  smuggler.stray = &stray.transform();
  platform::Ref<GameObject> strayRef(stray);
  test.scene().Destroy(root);
  test.scene().FlushDestroys();
  EXPECT_TRUE(strayRef) << "an outside object is not pulled into the destroy";
  EXPECT_EQ(stray.transform().parent(), nullptr);
  ASSERT_EQ(test.scene().roots().size(), 1u);
  EXPECT_EQ(test.scene().roots()[0], &stray.transform());
}

// Content names a class by its registered name, so one name stands for one type.
TEST(TypeRegistryTest, ANameInUseRefusesAnotherTypeAndKeepsTheFirst) {
  struct Other : platform::Behaviour {
    static void Describe(platform::TypeBuilder<Other>&) {}
  };
  // A registry of its own keeps the name "Shared" and the local type out of the shared instance
  // that other tests use.
  platform::TypeRegistry registry;
  registry.Add<Linked>("Shared");
  registry.Add<Linked>("Shared");  // the same type again, as repeated registration does
  try {
    registry.Add<Other>("Shared");
    ADD_FAILURE() << "a second type took a name in use";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TypeRegistry: \"Shared\" is already the name of another type");
  }
  // One entry shows two things: adding the same pair twice made no duplicate, and the refused type
  // left nothing behind.
  ASSERT_EQ(registry.types().size(), 1u);
  EXPECT_EQ(registry.Find("Shared")->type, std::type_index(typeid(Linked)));
  EXPECT_EQ(registry.Find(std::type_index(typeid(Other))), nullptr);
}

}  // namespace

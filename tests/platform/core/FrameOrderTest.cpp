/*
 * Checks the order and number of lifecycle hooks a scene sends to its behaviours. A recorder
 * component appends its label and the hook's name to a journal owned by the fixture, the scene is
 * stepped frame by frame, and the tests compare the journal or the recorder's step counter with
 * the expected run. Recorders go in through the fixture's Add, which attaches the journal before
 * the first hook can fire. A default frame is shorter than the 0.02 s physics step, so some frames
 * have no FixedUpdate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "support/TestScene.h"

namespace {

using platform::Behaviour;
using platform::GameObject;

// Writes every hook it receives into a shared journal.
class Recorder : public Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  int fixedSteps = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    ++fixedSteps;
    Note("FixedUpdate");
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  // Adds the recorder with the object switched off, so its own Awake is journaled too.
  Recorder& Add(GameObject& object, const std::string& label) {
    // Puts back the state it found, so an object that was already asleep stays asleep and its
    // Awake stays pending. For an active object, the SetActive call at the end is what runs Awake
    // and OnEnable.
    const bool wasActive = object.activeSelf();
    object.SetActive(false);
    auto& r = object.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = label;
    object.SetActive(wasActive);
    return r;
  }
  // Declared first so it outlives the scene, whose teardown still journals.
  std::vector<std::string> journal;
  cavekey::testing::TestScene test;
};

TEST_F(FrameOrderTest, FirstFrameRunsHooksInOrder) {
  auto& object = test.Object("a");
  Add(object, "a");
  journal.clear();  // Awake and OnEnable ran inside AddComponent
  test.Frames(2);
  // The first frame covers about 0.0167 s, short of a 0.02 s step, so it has no FixedUpdate. The
  // second brings the total to about 0.0333 s and one step runs, ahead of that frame's Update.
  const std::vector<std::string> expected = {"a.Start",       "a.Update", "a.LateUpdate",
                                             "a.FixedUpdate", "a.Update", "a.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, AwakeAndStartRunOnceAcrossReactivation) {
  auto& object = test.Object("a");
  Add(object, "a");
  test.Frames(1);
  object.SetActive(false);
  object.SetActive(true);
  test.Frames(1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Awake"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1);
  // One OnEnable comes from Add and one from the reactivation.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnEnable"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDisable"), 1);
}

TEST_F(FrameOrderTest, SixtyFramesGiveFiftyStepsOfAtMostOne) {
  auto& r = Add(test.Object("a"), "a");
  int previous = 0;
  for (int frame = 0; frame < 60; ++frame) {
    test.Frames(1);
    EXPECT_LE(r.fixedSteps - previous, 1) << "frame " << frame;
    previous = r.fixedSteps;
  }
  // 60 frames of 1/60 s make 1 s, and 1 s / 0.02 s is 50 steps, so ten frames pass without one.
  EXPECT_EQ(r.fixedSteps, 50);
}

TEST_F(FrameOrderTest, TimeScaleZeroStopsPhysicsSteps) {
  auto& r = Add(test.Object("a"), "a");
  test.scene().SetTimeScale(0);
  test.Frames(120);
  EXPECT_EQ(r.fixedSteps, 0);
  test.scene().SetTimeScale(1);
  test.Frames(60);
  // Exactly 50 again: the 120 frames at scale zero left no backlog of time to catch up on.
  EXPECT_EQ(r.fixedSteps, 50);
}

TEST_F(FrameOrderTest, LongFrameIsCappedAtAThirdOfASecond) {
  auto& r = Add(test.Object("a"), "a");
  test.Frames(1, 5.0f);
  EXPECT_EQ(r.fixedSteps, 16);  // 0.3333 s / 0.02 s
}

// A behaviour switched on by another during Update starts before any hook of its own.
class Activator : public Behaviour {
 public:
  GameObject* target = nullptr;
  void Update() override {
    if (target) target->SetActive(true);
  }
};

TEST_F(FrameOrderTest, ActivatedDuringFrameStartsBeforeItsFirstHook) {
  auto& sleeper = test.Object("sleeper");
  sleeper.SetActive(false);
  Add(sleeper, "s");
  auto& waker = test.Object("waker");
  waker.AddComponent<Activator>().target = &sleeper;
  EXPECT_TRUE(journal.empty()) << "inactive objects don't wake";
  test.Frames(3);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "s.Awake");
  EXPECT_EQ(journal[1], "s.OnEnable");
  EXPECT_EQ(journal[2], "s.Start");
}

TEST_F(FrameOrderTest, StartRunsBeforeFirstPhysicsStep) {
  auto& object = test.Object("a");
  Add(object, "a");
  // A frame long enough for a physics step: Start still comes first.
  test.Frames(1, 0.05f);
  // The journal isn't cleared after Add, so entries 0 and 1 are Awake and OnEnable and the frame's
  // own hooks begin at index 2.
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[2], "a.Start");
  EXPECT_EQ(journal[3], "a.FixedUpdate");
}

TEST_F(FrameOrderTest, BuildDefersHooksUntilTheTreeIsComplete) {
  test.scene().BeginBuild();
  auto& parent = test.Object("parent");
  Add(parent, "p");
  auto& child = test.Object("child", &parent);
  Add(child, "c");
  EXPECT_TRUE(journal.empty());
  test.scene().EndBuild();
  // Hooks go object by object, parent first: the parent's OnEnable comes before the child's Awake.
  const std::vector<std::string> expected = {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"};
  EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, DisabledBehaviourGetsNoHooks) {
  auto& r = Add(test.Object("a"), "a");
  // Switched off before any frame has run, so Start is still owed and follows OnEnable once the
  // behaviour is enabled again.
  r.SetEnabled(false);
  journal.clear();
  test.Frames(10);
  EXPECT_TRUE(journal.empty());
  r.SetEnabled(true);
  test.Frames(1);
  EXPECT_EQ(journal.front(), "a.OnEnable");
  EXPECT_EQ(journal[1], "a.Start");
}

TEST_F(FrameOrderTest, DestroyIsDeferredToTheEndOfThePhase) {
  auto& object = test.Object("a");
  Add(object, "a");
  platform::Ref<GameObject> ref(object);
  test.scene().Destroy(object);
  // A repeated Destroy before the phase ends changes nothing: OnDestroy still runs once.
  test.scene().Destroy(object);
  EXPECT_TRUE(ref) << "still there until the phase ends";
  test.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 0);
}

}  // namespace

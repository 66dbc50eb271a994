// Cost of one headless frame for scenes of many objects, each with a behaviour that
// overrides every hook, and of object churn (instantiate and destroy).
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"
#include "support/TestScene.h"

namespace {

// Each hook does one tiny write, so BM_Frame mostly times the engine's walk over the objects and
// the calls themselves.
class EveryHook : public platform::Behaviour {
 public:
  float x = 0;
  int frames = 0;
  void Start() override { x = 1; }
  void FixedUpdate() override { x += 0.5f; }
  void Update() override { ++frames; }
  void LateUpdate() override { x *= 0.999f; }
  static void Describe(platform::TypeBuilder<EveryHook>& t) {
    t.Field("x", &EveryHook::x);
    t.Private("frames", &EveryHook::frames);
  }
};

void BM_Frame(benchmark::State& state) {
  cavekey::testing::TestScene test;
  for (int64_t i = 0; i < state.range(0); ++i) test.Object("o" + std::to_string(i)).AddComponent<EveryHook>();
  // Two untimed frames let one-off work on new objects finish before the loop measures a steady
  // frame.
  test.Frames(2);
  for (auto _ : state) test.scene().Frame(1.0f / 60.0f);
  state.SetComplexityN(state.range(0));
}
// The fit uses the object count from SetComplexityN, so a frame cost that grows faster than the
// count shows up as a poor linear fit.
BENCHMARK(BM_Frame)->RangeMultiplier(10)->Range(100, 10000)->Arg(1000)->Complexity(benchmark::oN);

void BM_InstantiateDestroy(benchmark::State& state) {
  platform::TypeRegistry::Instance().Add<EveryHook>("BenchEveryHook");
  cavekey::testing::TestScene test;
  auto& original = test.Object("template");
  test.Object("child", &original);
  original.AddComponent<EveryHook>();
  for (auto _ : state) {
    platform::GameObject* copy = test.scene().Instantiate(original, {1, 2, 0});
    test.scene().Destroy(*copy);
    // Flushing in the same iteration keeps destroyed copies from piling up, so each pass starts
    // with just the template and its child.
    test.scene().FlushDestroys();
  }
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace

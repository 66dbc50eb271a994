// Headless frame cost of a level with 50 moving platforms shuttling between their
// markers, a hero riding one of them, beside the same level without platforms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameTypes.h"
#include "level/MovingPlatformController.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/PlatformTypes.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "support/TestScene.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr float STEP = 1.0f / 60.0f;

struct PlatformLevel {
  explicit PlatformLevel(int platforms) {
    static const bool registered = [] {
      platform::RegisterPlatformTypes();
      cavekey::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    platform::Physics::Install(test.scene());
    test.scene().BeginBuild();
    GameObject& floor = test.Object("Ground");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<platform::BoxCollider>().SetSize({400, 1});
    GameObject* firstPlatform = nullptr;
    for (int i = 0; i < platforms; ++i) {
      // Rows of platforms, each between its own two markers, all out of phase.
      const float left = static_cast<float>(i % 10) * 12;
      const float y = 3 + static_cast<float>(i / 10) * 3;
      GameObject& leftEnd = test.Object("Left" + std::to_string(i));
      leftEnd.transform().SetPosition({left, y, 0});
      GameObject& rightEnd = test.Object("Right" + std::to_string(i));
      rightEnd.transform().SetPosition({left + 8, y, 0});
      GameObject& moving = test.Object("MovingPlatform" + std::to_string(i));
      moving.transform().SetPosition({left + static_cast<float>(i % 7), y, 0});
      moving.AddComponent<platform::Body>().SetKinematic(true);
      moving.AddComponent<platform::BoxCollider>().SetSize({3, 0.5f});
      auto& mover = moving.AddComponent<game::MovingPlatformController>();
      mover.leftObject = Ref<platform::Transform>(leftEnd.transform());
      mover.rightObject = Ref<platform::Transform>(rightEnd.transform());
      mover.canGoForward = i % 2 == 0;
      mover.walkSpeed = 2;
      if (!firstPlatform) firstPlatform = &moving;
    }
    GameObject& hero = test.Object("Hero");
    hero.tag = "Player";
    const platform::Vec3 above = firstPlatform ? firstPlatform->transform().position() : platform::Vec3{};
    hero.transform().SetPosition({above.x, above.y + 1.2f, 0});
    hero.AddComponent<platform::Body>().SetConstraints(platform::Body::FREEZE_ROTATION);
    hero.AddComponent<platform::CapsuleCollider>().SetSize({0.6f, 1.5f});
    test.scene().EndBuild();
    // Settle: the hero lands and the platforms spread out.
    test.Frames(120, STEP);
  }

  cavekey::testing::TestScene test;
};

void BM_LevelFrame(benchmark::State& state) {
  PlatformLevel level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.test.scene().Frame(STEP);
  state.counters["platforms"] = static_cast<double>(state.range(0));
}
// 0: the empty level (ground and hero); 50: the same with 50 moving platforms.
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

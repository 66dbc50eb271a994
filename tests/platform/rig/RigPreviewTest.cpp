// Renders every figure in every state to PNG contact sheets for review by eye:
// CAVEKEY_RIG_PREVIEW=/tmp/rig ./test_rig --gtest_filter='*Preview*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "RigFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/render/Screen.h"
#include "platform/rig/RigSkin.h"

namespace platform::rigtest {
namespace {

// Poses the animated figures and photographs them, one PNG per entry in a shot table, so that a
// person can judge the movement; the assertions cover only creating the surface and saving each
// image. A headless surface, a camera and a draw pass are set up once and shared by the shots.
// Each shot then builds a grid of figures, poses them, draws the scene, saves it and destroys the
// figures before the next begins. Two environment variables steer it: one names the output folder,
// the other narrows the run to a single shot.
class RigPreviewTest : public RigFixture {};

TEST_F(RigPreviewTest, Preview) {
  const char* dir = std::getenv("CAVEKEY_RIG_PREVIEW");
  // Without the folder the test skips before any surface is made, so an ordinary run writes
  // nothing.
  if (!dir) GTEST_SKIP() << "set CAVEKEY_RIG_PREVIEW to a folder to write the sheets";
  constexpr int FRAMES = 6;
  const auto skins = RigSkins::All();
  std::string error;
  auto surface = HeadlessSurface::Create({static_cast<int>(skins.size()) * 200, FRAMES * 220}, &error);
  ASSERT_TRUE(surface) << error;
  test.services().Set<Screen>(&surface->screen());
  surface->device().UseAtlas(BakedAtlas());

  GameObject& cameraObject = test.Object("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  // Taking this size as half the view height, six rows of 2.2 units fill 13.2 units, and 1320
  // pixels over that gives 100 pixels a unit. Changing the row spacing means changing this factor
  // and the 220 above together.
  camera.orthographicSize = FRAMES * 1.1f;
  camera.backgroundColor = {0.55f, 0.75f, 0.9f, 1};
  const float width = static_cast<float>(skins.size()) * 2.0f;
  // Columns stand at x = 0, 2, 4 and so on, so the centre is shifted by -1 to leave half a column
  // left of the first.
  cameraObject.transform().SetPosition({width / 2 - 1, -camera.orthographicSize + 2.0f, -10});

  // The variable is tested first because building a std::string from a null pointer is undefined.
  // A name that matches no shot writes no sheet, and the test still passes.
  const std::string only = std::getenv("CAVEKEY_RIG_ONLY") ? std::getenv("CAVEKEY_RIG_ONLY") : "";
  struct Shot {
    std::string name;
    int state;
    int action;  // 0 none, 1 attack, 2 hit, 3 die
    WeaponType weapon;
    float span;
    bool left;
  };
  const std::vector<Shot> shots = {
      {"idle", 0, 0, WeaponType::Melee1H, 2.4f, false},      {"ready", 1, 0, WeaponType::Melee1H, 1.2f, false},
      {"walk", 2, 0, WeaponType::Melee1H, 0.9f, false},      {"run", 3, 0, WeaponType::Melee1H, 0.6f, false},
      {"jump", 4, 0, WeaponType::Melee1H, 0.5f, false},      {"climb", 5, 0, WeaponType::Melee1H, 0.9f, false},
      {"death", 0, 3, WeaponType::Melee1H, 1.1f, false},     {"shieldblock", 10, 0, WeaponType::Melee1H, 1, false},
      {"weaponblock", 11, 0, WeaponType::Melee1H, 1, false}, {"evasion", 12, 0, WeaponType::Melee1H, 0.8f, false},
      {"dance", 13, 0, WeaponType::Melee1H, 1.0f, false},    {"slash", 0, 1, WeaponType::Melee1H, 0.42f, false},
      {"bowshot", 0, 1, WeaponType::Bow, 0.75f, false},      {"hit", 2, 2, WeaponType::Melee1H, 0.35f, false},
      {"walk_left", 2, 0, WeaponType::Melee1H, 0.9f, true},  {"bowshot_left", 0, 1, WeaponType::Bow, 0.75f, true},
  };
  DrawPass pass(surface->device());
  for (const Shot& shot : shots) {
    if (!only.empty() && only != shot.name) continue;
    // One column per skin, one row per moment of the clip.
    std::vector<GameObject*> figures;
    for (size_t s = 0; s < skins.size(); ++s) {
      for (int f = 0; f < FRAMES; ++f) {
        GameObject& figure = Figure(skins[s].name, skins[s].name);
        figure.transform().SetPosition({static_cast<float>(s) * 2.0f, -f * 2.2f + 0.2f, 0});
        figures.push_back(&figure);
      }
    }
    for (size_t i = 0; i < figures.size(); ++i) {
      GameObject& figure = *figures[i];
      RigAnimator& a = anim(figure);
      rig(figure).SetWeaponType(shot.weapon);
      rig(figure).SetDirection({shot.left ? -1.0f : 1.0f, 0});
      a.SetState(shot.state);
      if (shot.action == 1) a.Attack();
      if (shot.action == 2) a.Hit();
      if (shot.action == 3) a.Die();
      // Figures were pushed skin by skin, so i % FRAMES is the row. Idle with span 2.4 is shown at
      // 0, 0.4, 0.8 up to 2.0; the end of the span itself is not drawn.
      a.Advance(shot.span * static_cast<float>(i % FRAMES) / FRAMES);
    }
    pass.Draw(test.scene());
    ASSERT_TRUE(surface->SaveScreenshot(std::string(dir) + "/" + shot.name + ".png", &error)) << error;
    for (GameObject* figure : figures) test.scene().Destroy(*figure);
    // Every shot reuses the same grid positions, so the old figures must be gone before the next
    // draw or they would appear in its sheet.
    test.scene().FlushDestroys();
  }
}

}  // namespace
}  // namespace platform::rigtest

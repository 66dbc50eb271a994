/*
 * Builds a complete small game in code for the flow tests and rebuilds it when the game asks for a
 * scene reload. Build creates the objects, wires them into a new GameManager and leaves the start
 * to the first frame. The reload handler clears the scene, counts the reload and builds again,
 * which lets FramesUntilReload detect it by watching the count.
 */
#include "flow/FlowScene.h"

#include <stdexcept>

#include "flow/Constants.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiImage.h"

namespace game::testing {

using platform::GameObject;

FlowScene::FlowScene(int levelCount) : levelCount_(levelCount) {
  // The handler keeps a pointer to this object, so the FlowScene has to stay at the same address
  // while the handler is in use. Clearing comes before building, or paths such as
  // /Canvas/StartPanel would exist twice.
  scene().SetReloadHandler([this](platform::Scene& s) {
    s.Clear();
    ++reloads_;
    Build();
  });
  Build();
}

const std::array<platform::Sprite, 4>& FlowScene::Portraits() {
  // Built once and shared, so the addresses handed to the manager stay the same across reloads and
  // tests can compare sprites by pointer.
  static const std::array<platform::Sprite, 4> portraits = [] {
    std::array<platform::Sprite, 4> p;
    const char* names[] = {"portrait_hero", "portrait_cowboy", "portrait_calvo", "portrait_santa"};
    for (int i = 0; i < 4; ++i) p[i].name = names[i];
    return p;
  }();
  return portraits;
}

void FlowScene::Build() {
  platform::Scene& s = scene();
  s.BeginBuild();
  GameObject& holder = Object("GameManager");
  holder.tag = Constants::GAME_MANAGER_TAG;
  GameManager& gm = holder.AddComponent<GameManager>();
  // Replaced on each build, so a manager reference taken before a reload must not be used after
  // it.
  manager_ = &gm;

  GameObject& canvas = Object("Canvas");
  auto panel = [&](const char* name) -> GameObject& { return Object(name, &canvas); };
  auto label = [&](const char* name, GameObject& parent, const char* text) -> platform::TextLabel& {
    auto& l = Object(name, &parent).AddComponent<platform::TextLabel>();
    l.text = text;
    return l;
  };
  GameObject& start = panel("StartPanel");
  GameObject& game = panel("GamePanel");
  GameObject& pause = panel("PausePanel");
  GameObject& win = panel("WinPanel");
  GameObject& failed = panel("FailedPanel");
  GameObject& loading = panel("LoadingPanel");
  GameObject& select = panel("SelectPanel");
  GameObject& noKey = panel("NoKeyDialog");
  // Just these three panels begin hidden. The pause, win, failed and game panels are left showing,
  // so a test that finds them hidden after launch has seen the manager's start do it.
  loading.SetActive(false);
  select.SetActive(false);
  noKey.SetActive(false);
  gm.gamePanel = game;
  gm.gamePausePanel = pause;
  gm.levelWinPanel = win;
  gm.levelFailedPanel = failed;
  gm.startPanel = start;
  gm.loadinPanel = loading;
  gm.playerSelectPanel = select;
  gm.noKeyDialog = noKey;
  gm.startingCoinText = label("Coins", start, "000");
  gm.coinCounterText = label("Coins", game, "000");
  gm.pauseLevelText = label("Level", pause, "LEVEL");
  gm.loadingText = label("Percent", loading, "0.0");
  gm.loadingSlider = Object("Bar", &loading).AddComponent<platform::Slider>();
  gm.startPlayerImage = Object("Portrait", &start).AddComponent<platform::UiImage>();

  GameObject& levels = Object("Levels");
  GameObject& starts = Object("Starts");
  for (int i = 0; i < levelCount_; ++i) {
    GameObject& level = Object("Level" + std::to_string(i), &levels);
    level.SetActive(false);
    gm.levelsList.emplace_back(level);
    GameObject& marker = Object("Start" + std::to_string(i), &starts);
    // Gives each level a different start: level 0 at x = 1, level 1 at x = 11, level 2 at x = 21.
    marker.transform().SetPosition({10.0f * static_cast<float>(i) + 1, 2, 0.5f});
    gm.startingPositionsList.emplace_back(marker.transform());
  }
  GameObject& heroes = Object("Heroes");
  for (int i = 0; i < 4; ++i) {
    GameObject& hero = Object("Hero" + std::to_string(i), &heroes);
    hero.SetActive(false);
    gm.playerList.emplace_back(hero);
    gm.playerSprites.push_back(&Portraits()[i]);
  }
  gm.followCamera = Object("Camera").AddComponent<platform::FollowCamera>();
  s.EndBuild();
}

GameObject& FlowScene::Find(const std::string& path) const {
  GameObject* found = const_cast<FlowScene*>(this)->scene().FindByPath(path);
  // A mistyped path stops the test with its name instead of passing on a null object.
  if (!found) throw std::runtime_error("no object at " + path);
  return *found;
}

platform::Vec3 FlowScene::StartOf(int level) const {
  return Find("/Starts/Start" + std::to_string(level)).transform().position();
}

bool FlowScene::FramesUntilReload(int limit) {
  // Compares with the count at entry, so earlier reloads do not matter. Returns false when the
  // limit runs out first.
  const int before = reloads_;
  for (int i = 0; i < limit && reloads_ == before; ++i) Frames(1);
  return reloads_ != before;
}

}  // namespace game::testing

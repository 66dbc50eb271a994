// The game flow through the real binary: menus, loading, pause, failure, restart, exit,
// hero unlocking and adverts, where the flow crosses a scene reload and the stored
// settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/ContentEdits.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::AddGamePanelButton;
using cavekey::testing::FindObject;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

// These are the values the dump gives for GameManager's gameState. PLAYING already holds while the
// loading panel is still counting, so a case that needs the level itself has to look at that panel
// as well.
constexpr int STARTING = 5;
constexpr int PLAYING = 4;
constexpr int PAUSED = 2;
constexpr int LEVEL_FAILED = 1;
// Both tables are indexed by the stored selectedHero, 0 to 3, and have to keep the same order:
// hero 2 is the figure /Heroes/Calvo and the sprite portrait_calvo.
const char* const FIGURES[] = {"/Heroes/Hero", "/Heroes/CowBoy", "/Heroes/Calvo", "/Heroes/Santa"};
const char* const PICTURES[] = {"portrait_hero", "portrait_cowboy", "portrait_calvo", "portrait_santa"};

// Returns a reference into the dump, so the dump must outlive it. A path that isn't there first
// records a failure naming it; the null value returned then makes the caller's field read throw,
// and the recorded path tells why.
const json& Object(const json& dump, const std::string& path) {
  static const json none;
  if (const json* object = FindObject(dump, path)) return *object;
  ADD_FAILURE() << "no object " << path << " in the dump";
  return none;
}

// The flag is the object's own, not its parents': UnlockEndToEndTest expects a message box to be
// active inside a heroes panel that is not. To know that something is on screen, check its panel
// too.
bool Active(const json& dump, const std::string& path) { return Object(dump, path).value("active", false); }

// Reads the label whether or not its panel is showing, which lets the cases compare texts on
// hidden panels.
std::string Text(const json& dump, const std::string& path) {
  return Object(dump, path)["components"]["TextLabel"].value("text", "<no label>");
}

std::string Picture(const json& dump) {
  return Object(dump, "/Canvas/StartPanel/HeroFrame/Portrait")["components"]["UiImage"].value("sprite", "<none>");
}

// Gives the component's fields by reference into the dump, under the same lifetime rule as Object.
const json& Manager(const json& dump) { return Object(dump, "/GameManager")["components"]["GameManager"]; }

// The search moves on by one character after each find, so overlapping matches count too. Callers
// end the text with a newline where a number closes it, or "Position player: 1" would also match a
// 12.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Each case may seed the settings file, then plays a scripted run with Play, and reads the final
// state, the traced states, the log and the stored file.
class FlowEndToEndTest : public InFreshFolder {
 protected:
  // The base class goes first because the save path is built from its folder. A case that never
  // calls Seed starts without a settings file, as a first launch does.
  void SetUp() override {
    InFreshFolder::SetUp();
    save = folder / "save";
  }

  // Replaces the whole file, so keys left out are absent for the game and not carried over from an
  // earlier run. It has to come before Play.
  void Seed(const json& settings) const { WriteFile(save / "settings.json", settings.dump(2)); }
  // Parsing without exceptions turns a damaged file into a discarded value, which equals no seeded
  // settings.
  json Stored() const { return json::parse(ReadFile(save / "settings.json"), nullptr, false); }

  // A traceEvery of 0 leaves the trace empty and only the final state to read. With N, the states
  // of frames N, 2N and so on are kept, cut down to the paths below; a case that looks up another
  // path in the trace has to add it there.
  HeadlessResult Play(const std::string& script, int frames, std::vector<std::string> extra = {}, int traceEvery = 0) {
    // The traced states keep what the cases read: the panels, the flow, the heroes, the
    // first level.
    HeadlessResult run = RunHeadless(
        folder, {.script = script,
                 .frames = frames,
                 .traceEvery = traceEvery,
                 .traceOnly = {"/Canvas/", "/GameManager", "/Heroes/", "/HeroDeathEffect", "/Levels/level-1/"},
                 .traceObjects = {"/Levels/level-1"},
                 .extra = std::move(extra)});
    // EXPECT and not ASSERT here: the ASSERT macros return without a value, so they don't compile
    // in a function that returns a result.
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    // A click that finds no button leaves the flow on an earlier panel. Caught here, it shows the
    // cause instead of a string of odd state mismatches later.
    EXPECT_EQ(run.log.find("click: no active"), std::string::npos) << "a scripted click missed:\n" << run.log;
    return run;
  }

  // The shipped content with one more game-panel button bound to LevelFailed: the
  // shipped level has no spikes, enemies or pits yet, so nothing in play can fail it.
  fs::path ContentWithFailButton() const {
    // The button is added to a copy in the test's own folder, so the shipped content stays as it
    // is for the other tests.
    const fs::path content = folder / "content";
    cavekey::testing::CopyShowcaseContent(content);
    AddGamePanelButton(content, "FailButton", "GameManager.LevelFailed");
    return content;
  }

  fs::path save;
};

TEST_F(FlowEndToEndTest, FirstLaunchOpensTheStartPanelAndPlayShowsHeroZeroInLevelZero) {
  // The trace's first state, frame 12, lies before the click at 30. The run ends 30 frames after
  // it, while the loading still counts, so the checks on the final state hold from the start of
  // play.
  const HeadlessResult run = Play("30 click PlayButton\n", 60, {}, 12);
  ASSERT_TRUE(run.state.is_object());
  ASSERT_FALSE(run.trace.empty());

  const json& before = run.trace.front();  // frame 12, on the start panel
  EXPECT_EQ(Manager(before)["gameState"], STARTING);
  EXPECT_TRUE(Active(before, "/Canvas/StartPanel"));
  EXPECT_FALSE(Active(before, "/Canvas/GamePanel"));
  EXPECT_EQ(Text(before, "/Canvas/StartPanel/CoinBox/Coins"), "0");
  EXPECT_FALSE(Active(before, "/Heroes/Hero"));

  const json& after = run.state;
  EXPECT_EQ(Manager(after)["gameState"], PLAYING);
  EXPECT_FALSE(Active(after, "/Canvas/StartPanel"));
  EXPECT_TRUE(Active(after, "/Canvas/GamePanel"));
  EXPECT_TRUE(Active(after, "/Levels/level-1"));
  EXPECT_EQ(Manager(after)["currentLevel"], 0);
  EXPECT_EQ(Manager(after)["player"], "/Heroes/Hero");
  EXPECT_TRUE(Active(after, "/Heroes/Hero"));
  EXPECT_EQ(Object(after, "/Heroes/Hero")["tag"], "Player");
  for (const char* other : {"/Heroes/CowBoy", "/Heroes/Calvo", "/Heroes/Santa"}) EXPECT_FALSE(Active(after, other));
  EXPECT_EQ(Text(after, "/Canvas/GamePanel/CoinBox/Coins"), "0");
  EXPECT_EQ(Count(run.log, "Position player: 0\n"), 1) << run.log;
}

// Each percentage lasts at least six frames (0.1 s at 60 frames/s), so a trace every six
// frames sees every one of them.
TEST_F(FlowEndToEndTest, LoadingCountsInFivesRestsAtZeroAndAPauseHaltsIt) {
  const int pausedAt = 50;
  const int resumedAt = 230;  // three seconds later: the whole loading would have ended
  // Counting runs for 40 frames before the pause and 170 after it. Those 210 frames exceed the 150
  // that 2.5 seconds of loading take, so the run ends with the loading done.
  const HeadlessResult run = Play("10 click PlayButton\n" + std::to_string(pausedAt) + " click PauseButton\n" +
                                      std::to_string(resumedAt) + " key Escape press\n",
                                  400, {}, 6);
  ASSERT_FALSE(run.trace.empty());

  std::vector<std::string> shown;
  std::string whilePaused;
  for (const json& line : run.trace) {
    const std::string label = Text(line, "/Canvas/LoadingPanel/Percent");
    // Only changes are kept, so a percentage seen in several traced states appears once and the
    // list can be compared in order.
    if (shown.empty() || shown.back() != label) shown.push_back(label);
    const int frame = line["frame"];
    // The click gets a frame to take effect, and the frame of the resuming key still counts as
    // paused. With a trace every six frames this covers frames 54 to 228.
    if (frame > pausedAt + 1 && frame <= resumedAt) {
      EXPECT_EQ(Manager(line)["gameState"], PAUSED) << "frame " << frame;
      EXPECT_EQ(line["timeScale"], 0.0) << "frame " << frame;
      EXPECT_TRUE(Active(line, "/Canvas/LoadingPanel")) << "frame " << frame;
      EXPECT_TRUE(Active(line, "/Canvas/PausePanel")) << "frame " << frame;
      EXPECT_EQ(Text(line, "/Canvas/PausePanel/Box/LevelText"), "LEVEL 1");
      // The first label seen in the pause becomes the one that all later paused frames must show.
      if (whilePaused.empty()) whilePaused = label;
      EXPECT_EQ(label, whilePaused) << "the loading went on while paused, frame " << frame;
    }
  }
  // The expected list has 21 entries: the resting 0.0, nineteen steps from 5% to 95%, and 0.0
  // again. There is no 100%, since the label goes back to rest instead.
  std::vector<std::string> expected = {"0.0"};
  for (int percent = 5; percent <= 95; percent += 5) expected.push_back(std::to_string(percent) + "%");
  expected.push_back("0.0");
  EXPECT_EQ(shown, expected);

  EXPECT_EQ(Manager(run.state)["gameState"], PLAYING);
  EXPECT_EQ(run.state["timeScale"], 1.0);
  EXPECT_FALSE(Active(run.state, "/Canvas/LoadingPanel"));
  EXPECT_EQ(Object(run.state, "/Canvas/LoadingPanel/Bar")["components"]["Slider"]["value"], 0.0);
  EXPECT_EQ(Manager(run.state)["loadingValue"], 0.0);
}

TEST_F(FlowEndToEndTest, ExitFromPauseReloadsOntoTheStartPanelAtFullSpeed) {
  // Escape comes 190 frames after Play, past the 150 of the loading, so the pause is taken in the
  // level itself.
  const HeadlessResult run = Play("10 click PlayButton\n200 key Escape press\n230 click ExitButton\n", 260);
  EXPECT_EQ(Manager(run.state)["gameState"], STARTING);
  // The pause had set the time scale to 0. If that outlived the reload, the new scene would stand
  // still.
  EXPECT_EQ(run.state["timeScale"], 1.0);
  EXPECT_TRUE(Active(run.state, "/Canvas/StartPanel"));
  for (const char* hidden :
       {"/Canvas/GamePanel", "/Canvas/PausePanel", "/Canvas/LoadingPanel", "/Levels/level-1", "/Heroes/Hero"}) {
    EXPECT_FALSE(Active(run.state, hidden)) << hidden;
  }
  // A fresh scene: the hero it had shown is gone with the old one.
  EXPECT_TRUE(Manager(run.state)["player"].is_null()) << Manager(run.state)["player"];
  EXPECT_EQ(Stored()["restartClickPref"], 0);
}

TEST_F(FlowEndToEndTest, FailureThenRestartGoesStraightBackIntoTheLevel) {
  // Hero 1 is not the default, so the replay shows the cowboy only if the stored choice survives
  // the reload.
  Seed({{"selectedHero", 1}});
  const std::string content = ContentWithFailButton().string();
  const HeadlessResult run = Play("10 click PlayButton\n200 click FailButton\n230 click RestartButton\n", 260,
                                  {"--content", content, "--ads", "none"}, 10);

  const json* failed = nullptr;
  // Frame 220 lies between the failure at 200 and the restart at 230, and is a multiple of the
  // trace step of 10. Changing any of these numbers means choosing the frame anew.
  for (const json& line : run.trace) {
    if (line["frame"] == 220) failed = &line;
  }
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(Manager(*failed)["gameState"], LEVEL_FAILED);
  EXPECT_TRUE(Active(*failed, "/Canvas/FailedPanel"));
  EXPECT_FALSE(Active(*failed, "/Canvas/GamePanel"));
  EXPECT_FALSE(Active(*failed, "/Levels/level-1"));
  EXPECT_FALSE(Active(*failed, "/Heroes/CowBoy"));
  // Where the hero stood, the death effect plays under the failure panel.
  const json& effect = Object(*failed, "/HeroDeathEffect");
  // The script never moves the hero, so the effect must be where he stood from the start.
  EXPECT_NEAR(effect["position"][0].get<float>(), 5.5f, 0.01f);
  EXPECT_NEAR(effect["position"][1].get<float>(), 3.75f, 0.01f);
  for (const char* part : {"/HeroDeathEffect/Puff", "/HeroDeathEffect/Sparks"}) {
    EXPECT_GT(Object(*failed, part)["components"]["ParticleBurst"]["aliveCount"].get<int>(), 0) << part;
  }

  const json& after = run.state;  // after the reload, without the start panel
  EXPECT_EQ(Manager(after)["gameState"], PLAYING);
  EXPECT_FALSE(Active(after, "/Canvas/StartPanel"));
  EXPECT_FALSE(Active(after, "/Canvas/FailedPanel"));
  EXPECT_TRUE(Active(after, "/Canvas/GamePanel"));
  EXPECT_TRUE(Active(after, "/Canvas/LoadingPanel"));
  EXPECT_TRUE(Active(after, "/Levels/level-1"));
  EXPECT_TRUE(Active(after, "/Heroes/CowBoy"));
  EXPECT_FALSE(Active(after, "/HeroDeathEffect/Puff")) << "the replay starts clean";
  EXPECT_EQ(after["timeScale"], 1.0);
  // The line is logged once for each time play begins: from the start panel, and again after the
  // reload.
  EXPECT_EQ(Count(run.log, "Position player: 1\n"), 2) << run.log;
  EXPECT_EQ(Stored()["restartClickPref"], 0) << "the flag is cleared once the restart has played";
}

TEST_F(FlowEndToEndTest, RestartFromPauseReplaysTheLevelAtFullSpeed) {
  const HeadlessResult run = Play("10 click PlayButton\n200 key Escape press\n230 click RestartButton\n", 260);
  EXPECT_EQ(Manager(run.state)["gameState"], PLAYING);
  EXPECT_EQ(run.state["timeScale"], 1.0);
  EXPECT_FALSE(Active(run.state, "/Canvas/PausePanel"));
  EXPECT_FALSE(Active(run.state, "/Canvas/StartPanel"));
  EXPECT_EQ(Count(run.log, "Position player: 0\n"), 2) << run.log;
}

// One visit to the unlocking screen: what is stored before, what is clicked, and what must be left
// in play and in the file. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct UnlockCase {
  const char* name;
  json seeded;
  // These clicks must fall between frame 10, which opens the screen, and frame 60, which leaves
  // it.
  std::string presses;  // scripted clicks on the unlocking screen
  int hero;             // the hero Play shows
  int coinsLeft;
  bool calvoBought;
  bool santaBought;
  bool refused;  // a message box is showing when Back is pressed
};

class UnlockEndToEndTest : public FlowEndToEndTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockEndToEndTest, ChoicesOnTheUnlockingScreenReachPlayAndTheFile) {
  const UnlockCase& c = GetParam();
  Seed(c.seeded);
  // Back comes at frame 60, the trace at 70 and Play at 80, so the traced state is the menu after
  // the choice. The next multiple of 70 lies past the end, which leaves exactly one.
  const HeadlessResult run =
      Play("10 click HeroesButton\n" + c.presses + "60 click BackButton\n80 click PlayButton\n", 100, {}, 70);
  ASSERT_EQ(run.trace.size(), 1u);
  const json& menu = run.trace.front();  // frame 70, back on the start panel
  EXPECT_TRUE(Active(menu, "/Canvas/StartPanel"));
  EXPECT_FALSE(Active(menu, "/Canvas/HeroesPanel"));
  EXPECT_EQ(Text(menu, "/Canvas/StartPanel/CoinBox/Coins"), std::to_string(c.coinsLeft));
  EXPECT_EQ(Text(menu, "/Canvas/HeroesPanel/CoinBox/Coins"), std::to_string(c.coinsLeft));
  // Back hides the whole heroes panel but leaves a refusal's message box with its own flag set, so
  // the refusal can still be read here.
  EXPECT_EQ(Active(menu, "/Canvas/HeroesPanel/CalvoMessageBox") || Active(menu, "/Canvas/HeroesPanel/SantaMessageBox"),
            c.refused);
  EXPECT_EQ(Picture(menu), PICTURES[c.hero]);

  EXPECT_NE(run.log.find("Clicked on back\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Position player: " + std::to_string(c.hero) + "\n"), std::string::npos) << run.log;
  EXPECT_EQ(Manager(run.state)["player"], FIGURES[c.hero]);
  EXPECT_TRUE(Active(run.state, FIGURES[c.hero]));

  const json stored = Stored();
  // A key missing from the file counts as 0, so a case passes whether the game writes an unchanged
  // zero or leaves it out.
  EXPECT_EQ(stored.value("coin_counter_pref", 0), c.coinsLeft);
  EXPECT_EQ(stored.value("calvoUnLockedPref", 0), c.calvoBought ? 1 : 0);
  EXPECT_EQ(stored.value("santaUnLockedPref", 0), c.santaBought ? 1 : 0);
  EXPECT_EQ(stored.value("selectedHero", 0), c.hero);
}

// The cases fix the prices: Calvo takes 250 coins to 50, so 200, and Santa 450 to 50, so 400. With
// 199 Calvo is refused by a single coin, and once bought he is chosen with 30 coins and nothing is
// charged.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockEndToEndTest,
    ::testing::Values(
        UnlockCase{"BuyCalvo", {{"coin_counter_pref", 250}}, "30 click SelectButton2\n", 2, 50, true, false, false},
        UnlockCase{
            "CalvoTooDear", {{"coin_counter_pref", 199}}, "30 click SelectButton2\n", 0, 199, false, false, true},
        UnlockCase{"BuySantaThenCowboy",
                   {{"coin_counter_pref", 450}},
                   "30 click SelectButton3\n40 click SelectButton1\n",
                   1,
                   50,
                   false,
                   true,
                   false},
        UnlockCase{"BoughtCalvoOnlyChosen",
                   {{"coin_counter_pref", 30}, {"calvoUnLockedPref", 1}},
                   "30 click SelectButton2\n",
                   2,
                   30,
                   true,
                   false,
                   false},
        UnlockCase{"ChosenHeroAgain", {{"selectedHero", 1}}, "30 click SelectButton1\n", 1, 0, false, false, false}),
    [](const ::testing::TestParamInfo<UnlockCase>& p) { return p.param.name; });

// After a relaunch (or an exit) the start panel pictures the hero Play will show.
TEST_F(FlowEndToEndTest, TheStartPanelPicturesTheStoredHero) {
  for (int hero = 0; hero < 4; ++hero) {
    // Each round overwrites the last one's settings. Both unlock flags are set so that heroes 2
    // and 3 are valid choices.
    Seed({{"selectedHero", hero}, {"calvoUnLockedPref", 1}, {"santaUnLockedPref", 1}});
    const HeadlessResult run = Play("", 5);
    EXPECT_EQ(Picture(run.state), PICTURES[hero]) << "hero " << hero;
  }
}

struct StoredIndexCase {
  const char* name;
  json seeded;
  std::string logged;
};

class StoredIndexEndToEndTest : public FlowEndToEndTest, public ::testing::WithParamInterface<StoredIndexCase> {};

TEST_P(StoredIndexEndToEndTest, AnIndexOutsideTheGamePlaysLevelZeroWithHeroZeroAndKeepsTheFile) {
  const StoredIndexCase& c = GetParam();
  json seeded = c.seeded;
  seeded["restartClickPref"] = 0;  // the start writes this one whatever is stored
  Seed(seeded);
  // The detour through the heroes screen takes the bad index past the cards too, not only past the
  // start panel and Play.
  const HeadlessResult run = Play("10 click HeroesButton\n20 click BackButton\n30 click PlayButton\n", 60);
  EXPECT_EQ(Manager(run.state)["gameState"], PLAYING);
  EXPECT_EQ(Manager(run.state)["currentLevel"], 0);
  EXPECT_TRUE(Active(run.state, "/Levels/level-1"));
  EXPECT_EQ(Manager(run.state)["player"], "/Heroes/Hero");
  EXPECT_NE(run.log.find("Position player: 0\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find(c.logged), std::string::npos) << run.log;
  EXPECT_EQ(Text(run.state, "/Canvas/HeroesPanel/Card0/SelectButton0/Text"), "Selected");
  EXPECT_EQ(Picture(run.state), PICTURES[0]);
  // The whole file is compared: the bad index must stay as stored, neither corrected to 0 nor
  // joined by new keys.
  EXPECT_EQ(Stored(), seeded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredIndexEndToEndTest,
    ::testing::Values(
        StoredIndexCase{"LevelTooHigh", {{"currentLevelPref", 99}}, "\"currentLevelPref\" 99 names no level"},
        StoredIndexCase{"LevelNegative", {{"currentLevelPref", -1}}, "\"currentLevelPref\" -1 names no level"},
        StoredIndexCase{"HeroTooHigh", {{"selectedHero", 7}}, "\"selectedHero\" 7 names no hero"},
        StoredIndexCase{"HeroNegative", {{"selectedHero", -3}}, "\"selectedHero\" -3 names no hero"}),
    [](const ::testing::TestParamInfo<StoredIndexCase>& p) { return p.param.name; });

// The two flags differ for "always-loaded", where an advert counts as shown in the log but no
// panel opens in the scene.
struct AdvertCase {
  const char* mode;
  bool shown;         // the SDK shows an advert at the first failure of each scene
  bool overlayShown;  // the house advert's panel opens over the failure panel
};

class AdvertEndToEndTest : public FlowEndToEndTest, public ::testing::WithParamInterface<AdvertCase> {};

// Fail, restart, fail again: each failure is the first of its scene, so each one shows
// the advert when it has loaded (the house advert loads in 1.5 s).
TEST_P(AdvertEndToEndTest, TheFirstFailureOfEachSceneShowsALoadedAdvert) {
  const AdvertCase& c = GetParam();
  const std::string content = ContentWithFailButton().string();
  // Both failures leave the house advert its 1.5 seconds, or 90 frames: the first comes at frame
  // 200, the second 160 frames after the restart. The trace at 210 catches the first advert before
  // Escape closes it at 220, and the one at 420 is the end of the run.
  const HeadlessResult run = Play(
      "10 click PlayButton\n"
      "200 click FailButton\n"
      "220 key Escape press\n"  // closes the house advert when there is one
      "240 click RestartButton\n"
      "400 click FailButton\n",
      420, {"--content", content, "--ads", c.mode}, 210);
  ASSERT_EQ(run.trace.size(), 2u);
  EXPECT_EQ(Count(run.log, "Advert shown: "), c.shown ? 2 : 0) << run.log;
  const json& firstFailure = run.trace[0];  // frame 210
  EXPECT_EQ(Manager(firstFailure)["gameState"], LEVEL_FAILED);
  EXPECT_EQ(Manager(firstFailure)["gameOverCounter"], 1);
  EXPECT_EQ(Active(firstFailure, "/Canvas/HouseAdvert/Advert"), c.overlayShown);
  EXPECT_EQ(Active(run.state, "/Canvas/HouseAdvert/Advert"), c.overlayShown);
  EXPECT_EQ(Manager(run.state)["gameState"], LEVEL_FAILED);
  EXPECT_TRUE(Active(run.state, "/Canvas/FailedPanel"));
  // Two house adverts open but only the first is closed; the second is still up when the run ends.
  EXPECT_EQ(Count(run.log, "House advert closed\n"), c.overlayShown ? 1 : 0) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Modes, AdvertEndToEndTest,
                         ::testing::Values(AdvertCase{"none", false, false}, AdvertCase{"always-loaded", true, false},
                                           AdvertCase{"house", true, true}),
                         [](const ::testing::TestParamInfo<AdvertCase>& p) {
                           std::string name = p.param.mode;
                           // Test names can't hold a hyphen, so "always-loaded" becomes
                           // "alwaysloaded".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

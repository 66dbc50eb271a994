/*
 * Runs the shipped game without a window for the replay tests and answers their questions about
 * its content and its traced states. Play gathers a run's trace, last state and stored settings.
 * The level helpers read the shipped scene and maps afresh on each call, and the dump helpers look
 * objects up by path.
 */
#include "replays/Played.h"

#include <gtest/gtest.h>

#include "support/Binary.h"

namespace cavekey::testing {

namespace fs = std::filesystem;
using nlohmann::json;

// The replays were recorded with this seed (crates spill their coins by it).
constexpr const char* SEED = "1";

Played Play(const fs::path& folder, int level, const std::string& script, int frames, int traceEvery,
            const std::vector<std::string>& traceOnly, const fs::path& content) {
  HeadlessResult run = RunHeadless(folder, {.script = script,
                                            .frames = frames,
                                            .level = std::to_string(level),
                                            .content = content,
                                            .seed = SEED,
                                            .traceEvery = traceEvery,
                                            .traceOnly = traceOnly,
                                            .extra = {"--no-sound"}});
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  // The settings are read after the run has ended, from the save it left in the folder; text that
  // isn't JSON makes the parse throw.
  return {std::move(run.trace), std::move(run.state), json::parse(ReadFile(folder / "save" / "settings.json"))};
}

namespace {

json ShippedScene() { return json::parse(ReadFile(ShippedContent() / "game.scene.json")); }

}  // namespace

// Counts the levelsList of the first GameManager found; without one the test fails and 0 is
// returned.
int ShippedLevelCount() {
  const json scene = ShippedScene();
  for (const json& object : scene["objects"]) {
    for (const json& component : object.value("components", json::array())) {
      if (component.value("type", "") == "GameManager") return static_cast<int>(component["levelsList"].size());
    }
  }
  ADD_FAILURE() << "the scene has no GameManager";
  return 0;
}

std::string ShippedLevelName(int level) {
  const json files = ShippedScene()["levels"]["files"];
  // Levels count from 1 and the list from 0, so level 1 reads files[0]; at() throws when the level
  // is past the end.
  const json map = json::parse(ReadFile(ShippedContent() / files.at(level - 1).get<std::string>()));
  for (const json& property : map.value("properties", json::array())) {
    if (property.value("name", "") == "name") return property.value("value", "");
  }
  // A map without a name property yields an empty name, which matches neither of the checks below.
  return "";
}

bool IsStandIn(int level) { return ShippedLevelName(level).starts_with("Unbuilt "); }

// Goes by the map's name, so renaming a level takes it off this list.
bool IsAwaitingRework(int level) {
  const std::string name = ShippedLevelName(level);
  return name == "Twilight Ledges" || name == "Archers' Road" || name == "The Deep Keep";
}

bool IsActive(const json& dump, const std::string& path) {
  const json* object = FindObject(dump, path);
  // An object missing from the dump counts as inactive, as does one without the field.
  return object && object->value("active", false);
}

// The dump must hold /GameManager and must outlive the returned reference, which points into it.
const json& GameManagerOf(const json& dump) { return (*FindObject(dump, "/GameManager"))["components"]["GameManager"]; }

}  // namespace cavekey::testing

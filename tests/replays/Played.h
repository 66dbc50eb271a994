#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Headless.h"

namespace cavekey::testing {

// What one headless run of the shipped game left: its trace, its last state and its
// settings file.
struct Played {
  std::vector<nlohmann::json> trace;
  nlohmann::json state;
  nlohmann::json stored;
};

// Plays the shipped game from level `level` (from 1) with a fresh save in `folder`, on the
// seed the replays were recorded with, tracing every `traceEvery` frames the objects
// under the paths `traceOnly` names (every object when empty: with every level in the
// scene, a trace of them all is far larger than what a test reads); `content`, when set,
// plays that content folder instead.
Played Play(const std::filesystem::path& folder, int level, const std::string& script, int frames, int traceEvery,
            const std::vector<std::string>& traceOnly, const std::filesystem::path& content = {});

// The number of levels the game plays: the game flow controller's list.
int ShippedLevelCount();

// The name of level `level` (from 1) as its map gives it.
std::string ShippedLevelName(int level);

// A place in the run whose level is not built yet holds a stand-in named "Unbuilt N",
// which never ships: the level rules skip it.
bool IsStandIn(int level);
// A level still as the eight-level run had it, short and easy, waiting for its rework into
// the three worlds: the rules of a world's level (its length, the naive plan's defeat)
// don't hold it yet.
bool IsAwaitingRework(int level);

bool IsActive(const nlohmann::json& dump, const std::string& path);
const nlohmann::json& GameManagerOf(const nlohmann::json& dump);

}  // namespace cavekey::testing

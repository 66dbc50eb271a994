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
// seed the replays were recorded with, tracing every `traceEvery` frames; `content`, when
// set, plays that content folder instead.
Played Play(const std::filesystem::path& folder, int level, const std::string& script, int frames, int traceEvery,
            const std::filesystem::path& content = {});

// The number of levels the game plays: the game flow controller's list.
int ShippedLevelCount();

bool IsActive(const nlohmann::json& dump, const std::string& path);
const nlohmann::json& GameManagerOf(const nlohmann::json& dump);

}  // namespace cavekey::testing

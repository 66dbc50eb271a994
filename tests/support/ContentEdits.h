#pragma once

#include <filesystem>
#include <string>

namespace cavekey::testing {

// Adds a button to the game panel of the content copy at `content`, bound to one of
// GameManager's operations ("GameManager.LevelFailed"): a way for end-to-end scripts
// to reach a state the shipped level gives no quick road to.
void AddGamePanelButton(const std::filesystem::path& content, const std::string& name, const std::string& operation);

}  // namespace cavekey::testing

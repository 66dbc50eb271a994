// Settings files the game once choked on, and writes of progress that fail: the start
// always ends, what the game writes it can read back, and a write that did not reach the
// disk is told to the player on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/Image.h"
#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::HeadlessResult;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

class StoredProgressFaultsTest : public cavekey::testing::InFreshFolder {
 protected:
  fs::path Save() const { return folder / "save"; }
  HeadlessResult Play(const std::string& script, int frames, std::vector<std::string> extra = {}) const {
    return RunHeadless(folder, {.script = script, .frames = frames, .extra = std::move(extra)});
  }
};

// One key nested 100,000 deep once overflowed the stack at every start.
TEST_F(StoredProgressFaultsTest, ASettingsFileNestedDeepIsMovedAsideAndTheGameStarts) {
  std::string deep = "{\"coin_counter_pref\": ";
  for (int i = 0; i < 100000; ++i) deep += "[";
  for (int i = 0; i < 100000; ++i) deep += "]";
  WriteFile(Save() / "settings.json", deep + "}");
  const HeadlessResult run = Play("", 5);
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_NE(run.log.find("nested deeper than 64 levels"), std::string::npos) << run.log;
  EXPECT_EQ(ReadFile(Save() / "settings.json.corrupt"), deep + "}");
}

// A save folder whose path leaves room for settings.json but not for
// settings.json.corrupt: the search for a free name once never ended.
TEST_F(StoredProgressFaultsTest, ACorruptFileThatCannotBeMovedAsideForALongPathEndsTheStart) {
  fs::path save = folder;
  const std::size_t length = 4090 - std::string("/settings.json").size();
  while (save.string().size() + 256 < length) save /= std::string(250, 'd');
  save /= std::string(length - save.string().size() - 1, 'e');
  ASSERT_EQ(save.string().size(), length);
  fs::create_directories(save);
  WriteFile(save / "settings.json", "{broken");
  const auto run = cavekey::testing::RunGameUnder(
      {"timeout", "120"}, {"--headless", "--frames", "5", "--save-dir", save.string(), "--log", "-"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("could not move it aside"), std::string::npos) << run.output;
  EXPECT_EQ(ReadFile(save / "settings.json"), "{broken");
}

// Junk keys fill a settings file to `bytes` in the layout given; the progress is 250 coins.
std::string FilledSettings(std::size_t bytes, bool spaced) {
  std::string text = spaced ? "{\n\"coin_counter_pref\": 250" : "{\"coin_counter_pref\":250";
  for (int i = 0; text.size() + 40 < bytes; ++i) {
    text += spaced ? ",\n\"junk_" : ",\"junk_";
    text += std::to_string(100000000 + i) + (spaced ? "\": 1" : "\":1");
  }
  // The last key's name takes up the rest, so a compact file is exactly as long as asked.
  const std::size_t padding = bytes - text.size() - std::string(",\"pad_\":1}\n").size();
  return text + ",\"pad_" + std::string(padding, 'x') + "\":1}\n";
}

// A file the game reads is rewritten compact, so it reads again after the write; it
// once came back pretty-printed past the read cap and the next start reset everything.
TEST_F(StoredProgressFaultsTest, WhatTheGameWritesItReadsAgain) {
  WriteFile(Save() / "settings.json", FilledSettings(975'000, true));
  const HeadlessResult bought = Play("10 click HeroesButton\n30 click SelectButton2\n", 40);
  EXPECT_EQ(bought.result.status, 0) << bought.result.output;
  const std::string written = ReadFile(Save() / "settings.json");
  EXPECT_LE(written.size(), 1u << 20);
  const json stored = json::parse(written);
  EXPECT_EQ(stored.value("calvoUnLockedPref", 0), 1);
  EXPECT_EQ(stored.value("coin_counter_pref", 0), 50);
  const HeadlessResult next = Play("", 5);
  EXPECT_EQ(next.log.find("corrupt"), std::string::npos) << next.log;
  EXPECT_EQ(next.state["settings"].value("calvoUnLockedPref", 0), 1);
}

// The top rows of a screenshot, where the notice strip shows.
double TopDarkness(const fs::path& picture) {
  std::string error;
  const auto image = platform::Image::LoadPng(picture, &error);
  EXPECT_TRUE(image) << error;
  if (!image) return 0;
  double dark = 0;
  int count = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < image->Width(); x += 7) {
      const auto p = image->Pixel(x, y);
      dark += 255.0 * 3 - (p.r + p.g + p.b);
      ++count;
    }
  }
  return dark / count / (255.0 * 3);
}

// A purchase that could not be written (here: the file would grow past what a start
// reads) once showed as done and was gone after a restart, said only in the log.
TEST_F(StoredProgressFaultsTest, AWriteThatFailsIsToldOnScreen) {
  const std::string full = FilledSettings((1u << 20) - 4, false);
  WriteFile(Save() / "settings.json", full);
  const std::string script = "10 click HeroesButton\n30 click SelectButton2\n";
  const std::vector<std::string> shots = {"--screenshot-dir", (folder / "shots").string(), "--screenshot-every", "40"};
  const HeadlessResult failed = Play(script, 41, shots);
  EXPECT_EQ(failed.result.status, 0) << failed.result.output;
  EXPECT_NE(failed.log.find("more than the 1048576 a start reads"), std::string::npos) << failed.log;
  EXPECT_EQ(ReadFile(Save() / "settings.json"), full) << "the file the game refuses is never written";
  const double failedTop = TopDarkness(folder / "shots" / "frame-000040.png");

  fs::remove_all(folder / "shots");
  fs::remove_all(Save());
  WriteFile(Save() / "settings.json", "{\"coin_counter_pref\": 250}");
  const HeadlessResult saved = Play(script, 41, shots);
  EXPECT_EQ(saved.result.status, 0) << saved.result.output;
  const double savedTop = TopDarkness(folder / "shots" / "frame-000040.png");
  EXPECT_GT(failedTop, savedTop + 0.2) << "the notice strip darkens the top of the screen";
}

}  // namespace

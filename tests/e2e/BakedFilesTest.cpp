// The build's own files (sounds and their index, the atlas and its pages, the font)
// damaged or swapped for something else: --check names each as a fault, and the game
// still starts, says what is wrong and never hangs, crashes or fills memory on them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"
#include "support/PngHeader.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::ReadFile;
using cavekey::testing::RunProgram;
using cavekey::testing::WriteFile;

// Opening a FIFO to read normally blocks until someone opens it to write, so a loader that opens
// it without looking at the file type would hang. The staged file has to go first, since mkfifo
// fails on a path that exists.
void Fifo(const fs::path& path) {
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
}

// A file that reads as `bytes` long without taking the disk space.
void Sparse(const fs::path& path, std::uintmax_t bytes) {
  // Emptying the file first drops its staged bytes. Growing it directly would keep the real header
  // and sound data at the front; this way everything reads as zeros.
  WriteFile(path, "");
  fs::resize_file(path, bytes);
}

// Cuts only when the file is longer than `bytes`; substr stops at the end, so a shorter file would
// be written back whole and the case would damage nothing.
void Truncate(const fs::path& path, std::uintmax_t bytes) {
  const std::string whole = ReadFile(path);
  WriteFile(path, whole.substr(0, bytes));
}

// Nested(2, "[", "]") gives "[[]]". The result is balanced, so depth is its only oddity.
std::string Nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

class BakedFilesTest : public cavekey::testing::InFreshFolder {
 protected:
  void SetUp() override {
    // The base class comes first because `folder`, which the next lines build on, belongs to it.
    InFreshFolder::SetUp();
    data = folder / "game";
    binary = cavekey::testing::StageBakedFiles(data);
  }
  cavekey::testing::RunResult Run(std::vector<std::string> args) const {
    // The timeout turns a hang into a failure: after 120 seconds the command ends the game and
    // returns 124, which matches neither of the statuses expected below. SDL's dummy drivers let
    // the game run without a screen or a sound device.
    std::vector<std::string> words = {"timeout", "120", binary.string()};
    words.insert(words.end(), args.begin(), args.end());
    words.insert(words.end(), {"--content", cavekey::testing::ShippedContent().string()});
    return RunProgram(words, "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy");
  }
  fs::path binary;
  fs::path data;
};

TEST_F(BakedFilesTest, ADamagedBakedFileIsAFaultOfCheckAndNeverStopsTheStart) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    std::string fault;
    // Without a sound or the font the game plays on; sprites the scene names are content
    // it cannot build without, so a broken atlas stops the start as bad content does.
    int startStatus = 0;
  };
  // Each fault is only a part of the expected message. The size cases stop after the byte count,
  // so they pin the size found but not the limit printed after it. Cases on the atlas end with 2
  // for the start; the others keep the default 0.
  const std::vector<Case> cases = {
      {"a FIFO for a sound", [](const fs::path& d) { Fifo(d / "sounds" / "crate_break.wav"); },
       "crate_break.wav: not a regular file"},
      {"a FIFO for the music", [](const fs::path& d) { Fifo(d / "sounds" / "music_menu.ogg"); },
       "music_menu.ogg: not a regular file"},
      {"a FIFO for a long effect", [](const fs::path& d) { Fifo(d / "sounds" / "chest_open.ogg"); },
       "chest_open.ogg: not a regular file"},
      {"a FIFO for the sound index", [](const fs::path& d) { Fifo(d / "sounds" / "sounds.json"); },
       "sounds.json: not a regular file"},
      {"a FIFO for an atlas page", [](const fs::path& d) { Fifo(d / "art" / "atlas-2.png"); },
       "atlas-2.png: not a regular file", 2},
      {"a FIFO for the atlas index", [](const fs::path& d) { Fifo(d / "art" / "atlas.json"); },
       "atlas.json: not a regular file", 2},
      {"a FIFO for the font", [](const fs::path& d) { Fifo(d / "fonts" / "DejaVuSans.ttf"); },
       "DejaVuSans.ttf: not a regular file"},
      {"a sparse 1.5 GB sound", [](const fs::path& d) { Sparse(d / "sounds" / "jump.wav", 1'500'000'000); },
       "jump.wav: too large (1500000000 bytes"},
      {"a sparse 100 MB theme", [](const fs::path& d) { Sparse(d / "sounds" / "music_hills.ogg", 100'000'000); },
       "music_hills.ogg: too large (100000000 bytes"},
      {"a sparse 600 MB atlas index", [](const fs::path& d) { Sparse(d / "art" / "atlas.json", 600'000'000); },
       "atlas.json: too large (600000000 bytes", 2},
      {"a page 16384 pixels a side",
       [](const fs::path& d) { WriteFile(d / "art" / "atlas-2.png", cavekey::testing::PngClaiming(16384, 16384)); },
       "atlas-2.png: image is 16384x16384, larger than 4096 per side", 2},
      {"a page cut short", [](const fs::path& d) { Truncate(d / "art" / "atlas-0.png", 400'000); },
       "atlas-0.png: the file is cut short", 2},
      {"the font's first 1,000 bytes", [](const fs::path& d) { Truncate(d / "fonts" / "DejaVuSans.ttf", 1000); },
       "the font is cut short"},
      {"a sound entry of the wrong type",
       [](const fs::path& d) {
         // The JSON itself is valid and only the type of "loop" is wrong, so the fault must come
         // from checking the entry, not from parsing.
         WriteFile(d / "sounds" / "sounds.json",
                   R"({"sounds": [{"name": "jump", "file": "jump.wav", "loop": "yes"}]})");
       },
       "sounds.json: entry 0 \"loop\" must be true or false"},
      {"a sound index nested 100,000 deep",
       [](const fs::path& d) { WriteFile(d / "sounds" / "sounds.json", Nested(100000, "[", "]")); },
       "nested deeper than 64 levels"},
      {"an atlas index nested 100,000 deep",
       [](const fs::path& d) { WriteFile(d / "art" / "atlas.json", "{\"pages\": " + Nested(100000, "[", "]") + "}"); },
       "nested deeper than 64 levels", 2},
      {"a sound index of 100,000 entries",
       [](const fs::path& d) {
         // Builds a well-formed index of about 3.9 million bytes. Each entry has its own name and
         // all point to the same staged file, which leaves the size as the thing to refuse.
         std::string text = "{\"sounds\": [";
         for (int i = 0; i < 100000; ++i)
           text += (i ? "," : "") + std::string("{\"name\": \"s") + std::to_string(i) + "\", \"file\": \"jump.wav\"}";
         WriteFile(d / "sounds" / "sounds.json", text + "]}");
       },
       "sounds.json: too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts whole files back before each case. Without it the damage of earlier cases would pile
    // up, and a status of 2 could come from one of those.
    cavekey::testing::StageBakedFiles(data);
    c.damage(data);
    // A check must end with 2 for every case, even where the game itself would play on, and must
    // not also report that the content is fine.
    const auto check = Run({"--check"});
    EXPECT_EQ(check.status, 2) << check.output;
    EXPECT_NE(check.output.find(c.fault), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("content OK"), std::string::npos) << check.output;
    // The start says so too.
    const auto play = Run({"--headless", "--frames", "30", "--log", "-", "--save-dir", (folder / "save").string()});
    // The exact status matters: a crash, or a timeout's 124, fails here even if the fault was
    // printed before it.
    EXPECT_EQ(play.status, c.startStatus) << play.output;
    EXPECT_NE(play.output.find(c.fault), std::string::npos) << play.output;
  }
}

}  // namespace

// Content a level designer or an artist could hand the game by mistake: values nested
// far deeper than any real file, and replacement pictures that can't be read. --check
// names each as a fault (status 2) and never crashes or hangs on them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGameUnder;
using cavekey::testing::ShippedContent;
using cavekey::testing::WriteFile;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Puts `inserted` in place of the first `marker` in a content file.
void Replace(const fs::path& file, const std::string& marker, const std::string& inserted) {
  std::string text = ReadFile(file);
  const std::size_t at = text.find(marker);
  ASSERT_NE(at, std::string::npos) << marker << " in " << file;
  text.replace(at, marker.size(), inserted);
  WriteFile(file, text);
}

// The first object of level 1 (its start position) gains one property.
void AddLevelProperty(const fs::path& content, const std::string& property) {
  Replace(content / "levels" / "level-1.tmj", "\"type\": \"StartPosition\"",
          "\"type\": \"StartPosition\", \"properties\": [" + property + "]");
}

class DeepContentTest : public cavekey::testing::InFreshFolder {};

TEST_F(DeepContentTest, CheckNamesEveryDeepValueAndUnreadablePictureAsAFault) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    std::string fault;
  };
  const int deep = 100000;
  const std::vector<Case> cases = {
      {"a Tiled class property",
       [&](const fs::path& c) {
         AddLevelProperty(c, R"({"name": "x", "type": "class", "propertytype": "P", "value": )" + Nested(deep) + "}");
       },
       "levels/level-1.tmj: bad JSON at line"},
      {"a text property read as JSON",
       [&](const fs::path& c) { Replace(c / "levels" / "level-1.tmj", "[4.1, 12]", Nested(deep)); },
       "field \"BoxCollider.size\""},
      {"a prefab field",
       [&](const fs::path& c) { Replace(c / "prefabs" / "Crate.json", "\"mass\": 2", "\"mass\": " + Nested(deep)); },
       "prefabs/Crate.json: bad JSON at line 4"},
      {"a scene field",
       [&](const fs::path& c) {
         Replace(c / "game.scene.json", "\"objects\"", "\"deep\": " + Nested(deep) + ", \"objects\"");
       },
       "game.scene.json: bad JSON at line"},
      {"a tileset",
       [&](const fs::path& c) { Replace(c / "tilesets" / "ground.tsj", "{", "{\"deep\": " + Nested(deep) + ", "); },
       "tilesets/ground.tsj: bad JSON at line 1"},
      {"a FIFO named like a replacement picture",
       [](const fs::path& c) {
         fs::create_directories(c / "art");
         ASSERT_EQ(::mkfifo((c / "art" / "arrow.png").c_str(), 0644), 0);
       },
       "art/arrow.png: not a regular file"},
      {"a folder named like a replacement picture",
       [](const fs::path& c) { fs::create_directories(c / "art" / "crate.png"); }, "art/crate.png: not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path content = folder / "content";
    fs::remove_all(content);
    fs::copy(ShippedContent(), content, fs::copy_options::recursive);
    c.damage(content);
    const auto check = RunGameUnder({"timeout", "120"}, {"--check", "--content", content.string()});
    EXPECT_EQ(check.status, 2) << check.output;
    EXPECT_NE(check.output.find(c.fault), std::string::npos) << check.output;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/render/SpriteAtlas.h"
#include "support/Binary.h"

namespace {

namespace fs = std::filesystem;

// A level switches its look by pointing its map at another tileset, so every shipped
// tileset fills the ground roles 0-10 and names only sprites the bake made.
TEST(TilesetTest, EveryTilesetFillsTheGroundRolesWithBakedSprites) {
  platform::SpriteAtlas atlas;
  ASSERT_EQ(atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json"), std::vector<std::string>{});
  const fs::path folder = fs::path(CAVEKEY_SOURCE_DIR) / "content" / "tilesets";
  int tilesets = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".tsj") continue;
    ++tilesets;
    const auto tileset = nlohmann::json::parse(cavekey::testing::ReadFile(entry.path()));
    std::set<int> ids;
    for (const auto& tile : tileset["tiles"]) {
      ids.insert(tile["id"].get<int>());
      const std::string sprite = fs::path(tile["image"].get<std::string>()).stem().string();
      EXPECT_NE(atlas.Find(sprite), nullptr) << entry.path().filename() << ": " << sprite;
    }
    EXPECT_EQ(tileset["tilecount"].get<size_t>(), ids.size()) << entry.path().filename();
    for (int role = 0; role <= 10; ++role) EXPECT_TRUE(ids.count(role)) << entry.path().filename() << ": id " << role;
  }
  EXPECT_GE(tilesets, 3);
}

}  // namespace

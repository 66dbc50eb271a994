/*
 * Turns page names and baked sprites into JSON text, and puts that text on disk by way of a
 * temporary file.
 */
#include "art/AtlasIndex.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game::art {

std::string AtlasIndex::Build(const std::vector<std::string>& pageFiles, const std::vector<BakedSprite>& sprites) {
  nlohmann::json sprite = nlohmann::json::object();
  for (const BakedSprite& baked : sprites) {
    const SpriteDesc& desc = *baked.desc;
    nlohmann::json outline = nlohmann::json::array();
    for (const Point& p : baked.outline) {
      outline.push_back({p.x, p.y});
    }
    // Keyed by name, so a repeated name would replace the earlier sprite; names must be unique by
    // now. The page value is an index into the pages array.
    sprite[desc.name] = {
        {"page", baked.page},
        {"rect", {baked.x, baked.y, desc.width, desc.height}},
        {"pivot", {desc.pivot[0], desc.pivot[1]}},
        {"pixelsPerUnit", desc.pixelsPerUnit},
        {"border", {desc.border[0], desc.border[1], desc.border[2], desc.border[3]}},
        {"outline", outline},
    };
  }
  const nlohmann::json index = {{"pages", pageFiles}, {"sprites", sprite}};
  return index.dump(1) + "\n";
}

void AtlasIndex::Write(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first makes buffered write errors visible to the test. A throw here leaves any
    // earlier index untouched, as the rename has not happened.
    out.flush();
    if (!out) {
      throw std::runtime_error("cannot write " + path);
    }
  }
  std::filesystem::rename(temp, path);
}

}  // namespace game::art

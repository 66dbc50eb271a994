#include "platform/core/Tag.h"

#include <deque>
#include <unordered_map>

namespace platform {
namespace {

// Texts live in a deque so the views the map keys on stay valid as it grows.
// Single-threaded like the rest of the scene.
struct TagTable {
  std::deque<std::string> texts{std::string()};
  std::unordered_map<std::string_view, uint32_t> ids{{std::string_view(), 0}};
};

TagTable& Table() {
  static TagTable table;
  return table;
}

}  // namespace

uint32_t Tag::Intern(std::string_view text) {
  if (text.empty()) return 0;
  TagTable& table = Table();
  if (const auto found = table.ids.find(text); found != table.ids.end()) return found->second;
  const auto id = static_cast<uint32_t>(table.texts.size());
  table.texts.emplace_back(text);
  table.ids.emplace(table.texts.back(), id);
  return id;
}

const std::string& Tag::TextOf(uint32_t id) { return Table().texts[id]; }

uint32_t Tag::Count() { return static_cast<uint32_t>(Table().texts.size()); }

}  // namespace platform

/*
 * Gathers sprites from sets that register themselves during static initialisation. Constructing an
 * ArtSet only records a name and a function; Collect later runs those functions against one book.
 */
#include "art/ArtBook.h"

#include <algorithm>
#include <utility>

namespace game::art {

namespace {

struct SetEntry {
  std::string name;
  ArtSetFn fill;
};

// Function-local so registration from any translation unit's static init is safe.
std::vector<SetEntry>& Registry() {
  static std::vector<SetEntry> entries;
  return entries;
}

}  // namespace

SpriteDesc MakeSprite(std::string name, int width, int height, std::array<double, 2> pivot, DrawFn draw) {
  SpriteDesc desc;
  desc.name = std::move(name);
  desc.width = width;
  desc.height = height;
  desc.pivot = pivot;
  desc.draw = std::move(draw);
  return desc;
}

ArtSet::ArtSet(const char* setName, ArtSetFn fill) { Registry().push_back({setName, fill}); }

void ArtBook::Add(SpriteDesc desc) {
  // Replaces any setName the caller gave. Outside Collect, currentSet is empty.
  desc.setName = currentSet;
  sprites.push_back(std::move(desc));
}

ArtBook ArtBook::Collect() {
  // A copy is sorted, so the registry keeps its order. Sets with equal names stay in registration
  // order.
  std::vector<SetEntry> entries = Registry();
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SetEntry& a, const SetEntry& b) { return a.name < b.name; });
  ArtBook book;
  for (const SetEntry& entry : entries) {
    book.currentSet = entry.name;
    entry.fill(book);
  }
  book.currentSet.clear();
  return book;
}

}  // namespace game::art

/*
 * Gathers sound recipes from sets that register themselves. Collect runs each set's function on a
 * fresh book; nothing is rendered here.
 */
#include "sound/SoundBook.h"

#include <algorithm>
#include <map>

namespace game::sound {
namespace {

// Created on first use, so static SoundSets in other files can register in whatever order they are
// initialised.
std::map<std::string, SoundSetFn>& Registry() {
  static std::map<std::string, SoundSetFn> sets;
  return sets;
}

}  // namespace

SoundSet::SoundSet(const char* setName, SoundSetFn fill) { Registry()[setName] = fill; }

void SoundBook::Add(std::string name, std::function<Samples()> render, bool loop) {
  sounds_.push_back({std::move(name), loop, std::move(render), currentSet_});
}

// The pointer leads into the vector, so a later Add may invalidate it.
const SoundDesc* SoundBook::Find(const std::string& name) const {
  const auto it = std::find_if(sounds_.begin(), sounds_.end(), [&](const SoundDesc& d) { return d.name == name; });
  return it == sounds_.end() ? nullptr : &*it;
}

SoundBook SoundBook::Collect() {
  SoundBook book;
  for (const auto& [name, fill] : Registry()) {
    book.currentSet_ = name;
    fill(book);
  }
  return book;
}

}  // namespace game::sound

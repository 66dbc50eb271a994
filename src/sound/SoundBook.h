#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

// One named sound and the recipe that renders it.
struct SoundDesc {
  std::string name;
  // Music loops; the game plays it round and round.
  bool loop = false;
  std::function<Samples()> render;
  std::string setName;
};

// Every sound file registers its sounds here through a SoundSet, like the art book.
class SoundBook {
 public:
  void Add(std::string name, std::function<Samples()> render, bool loop = false);
  const std::vector<SoundDesc>& Sounds() const { return sounds_; }
  const SoundDesc* Find(const std::string& name) const;

  // Runs every registered set in set-name order, so link order never matters.
  static SoundBook Collect();

 private:
  std::vector<SoundDesc> sounds_;
  std::string currentSet_;
};

using SoundSetFn = void (*)(SoundBook& book);

// A static SoundSet in a .cpp file adds that file's sounds to the bake.
class SoundSet {
 public:
  SoundSet(const char* setName, SoundSetFn fill);
};

}  // namespace game::sound

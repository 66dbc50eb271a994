#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace platform {

// Every baked sound by name, loaded from the synthesiser's sounds.json index and the
// WAV files beside it. Effects are held decoded; music (the looping entries) plays from
// its file (MusicStream). Clips stay put for the bank's life, so the mixer can point at them.
class SoundBank {
 public:
  // Far above the game's few dozen sounds (1.5 MB of effects), far below what would
  // hold a start up or fill memory.
  static constexpr std::uintmax_t MAX_INDEX_BYTES = 1u << 20;
  static constexpr std::size_t MAX_SOUNDS = 512;
  static constexpr std::uintmax_t MAX_DECODED_BYTES = 64u << 20;

  // Returns one line per problem; the sounds that did load stay usable. With samples
  // false every file is still checked, but the clips come without their samples: a run
  // that plays nothing needs only their names.
  std::vector<std::string> Load(const std::filesystem::path& folder, bool samples = true);
  void Add(SoundClip clip);
  const SoundClip* Find(std::string_view name) const;
  size_t size() const { return clips_.size(); }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

// A rendered sound as the game's files keep it. Music and effects of a second or more
// are Ogg Vorbis: a tenth of the bytes, decoded as they play (music) or once at start
// (effects). Shorter effects stay PCM WAV, where Vorbis would save little and their
// attacks stay sample-exact. The browser build's copies are at half the rate, its short
// effects in 8-bit mu-law.
struct BakedSound {
  static constexpr double VORBIS_FROM_SECONDS = 1.0;
  // Vorbis quality, -0.1 to 1: the desktop's is transparent for these sounds, the
  // browser's trades a little air for a smaller download.
  static constexpr float DESKTOP_QUALITY = 0.4f;
  static constexpr float WEB_QUALITY = 0.2f;

  std::string extension;  // ".ogg" or ".wav"
  std::vector<uint8_t> bytes;

  // samples at SAMPLE_RATE; for the web they are already at half of it.
  static BakedSound Bake(const Samples& samples, bool loop, bool web);
  // Whether a sound of this many samples (at its rate) is kept as Ogg Vorbis.
  static bool IsVorbis(size_t samples, int rate, bool loop);
};

}  // namespace game::sound

#pragma once

#include <cstdint>
#include <vector>

#include "sound/Synth.h"

namespace game::sound {

// A mono Ogg Vorbis file (Debian's libvorbis, variable bit rate at `quality`, -0.1 to 1).
// The stream's serial number is fixed and the encoder reads no clock, so the same
// samples give the same bytes. The last page's granule position trims the decoded sound
// to exactly the samples given, so a loop decodes to its own length.
std::vector<uint8_t> EncodeVorbis(const Samples& samples, int rate, float quality);

}  // namespace game::sound

#pragma once

#include "sound/Synth.h"

namespace game::sound {

// The sound at half the sample rate, for the browser build's smaller download: a
// windowed-sinc low-pass below the new Nyquist frequency, then every other sample.
// A looping sound is filtered around its end, so the loop point stays seamless.
Samples HalfRate(const Samples& samples, bool loops);

}  // namespace game::sound

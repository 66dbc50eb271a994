#pragma once

#include "sound/Synth.h"

namespace game::sound {

// One-pole filters: gentle 6 dB slopes, enough to darken or thin a sound.
void LowPass(Samples& samples, double cutoffHz);
void HighPass(Samples& samples, double cutoffHz);
// A low-pass whose cutoff glides exponentially from startHz to endHz (a whoosh).
void LowPassSweep(Samples& samples, double startHz, double endHz);
// Two low-passes and a high-pass around a centre: a band of noise.
void BandPass(Samples& samples, double lowHz, double highHz);

}  // namespace game::sound

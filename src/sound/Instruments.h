#pragma once

#include "sound/Score.h"

namespace game::sound {

// One note (or drum hit: 'k', 's', 'h' as midi 0, 1, 2) of an instrument, held for
// `seconds`; the result rings on past that by its release.
Samples PlayInstrument(Instrument instrument, int midi, double seconds, uint32_t seed);

}  // namespace game::sound

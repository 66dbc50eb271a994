#pragma once

#include <initializer_list>

#include "sound/Synth.h"

namespace game::sound {

// Building blocks the effect recipes share, so every effect sounds of one game.

// Brings an effect to its loudness and ends it without a click.
Samples Finish(Samples samples, double peak);
// A pitched body that drops in pitch: footfalls, landings, impacts.
Samples Thump(double startHz, double endHz, double seconds, double gain = 1);
// Filtered noise with a percussive envelope.
Samples Hiss(double seconds, double lowHz, double highHz, uint32_t seed, double attack = 0.002, double decay = 0.05);
// Noise whose brightness sweeps, for swings and whooshes.
Samples Whoosh(double seconds, double startHz, double endHz, uint32_t seed);
// Bell-like notes one after another (note numbers, seconds between them).
Samples Chime(std::initializer_list<double> midi, double spacing, double ring = 0.25, Wave wave = Wave::SINE);
// A struck metal sound: inharmonic partials over a base frequency.
Samples Clang(double baseHz, double seconds, uint32_t seed);
// A short melody of square-wave notes (note numbers, seconds each), for jingles.
Samples Jingle(std::initializer_list<double> midi, double noteSeconds, double duty = 0.5);
// A low grinding rumble for stone and heavy wood moving.
Samples Rumble(double seconds, double baseHz, uint32_t seed);

}  // namespace game::sound

#pragma once

#include <array>

namespace game::art {

// A scenery prop stands on the top edge of its tile; its foot reaches this many pixels
// lower (at 128 px a unit), just under the walkable line of the grass (14 of the tile's
// 64 px), so the blades in front hide where it meets the ground.
constexpr double PROP_SINK = 30;

// The pivot that puts the foot of a prop `height` px high PROP_SINK under its place.
constexpr std::array<double, 2> PropFoot(int height) { return {0.5, PROP_SINK / height}; }

}  // namespace game::art

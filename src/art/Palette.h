/*
 * Builds the game's named colours at compile time from 24-bit hex values. Hex turns each byte into
 * a channel from 0 to 1, the range Cairo's colour calls take, and drawing code derives tints
 * through WithAlpha and Mix, which return new values and leave the constants alone. Alpha is
 * straight, not multiplied into the colour. Art files import the palette namespace whole, so a new
 * name here must not clash with theirs.
 */
#pragma once

#include <cstdint>

namespace game::art {

// An aggregate that defaults to opaque black. Nothing clamps the channels, so callers keep them
// within 0 to 1.
struct Rgba {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;

  // Replaces the alpha instead of scaling it: SHADOW.WithAlpha(0.5) has alpha 0.5, not 0.14.
  constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Linear in all four channels, alpha included: t = 0 gives this colour, t = 1 the other. A t
  // outside that range overshoots both.
  constexpr Rgba Mix(Rgba other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
};

// 0x66bb3e gives 102, 187 and 62 over 255, about 0.40, 0.73 and 0.24. Bits above the lowest 24 are
// ignored, so alpha has to come through its own parameter.
constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// The one palette of the game: warm earth, forest greens, cool distance, gold accents.
namespace palette {
// WoodPlank's default outline repeats this number as a literal, so a change here has to be made
// there too if they are to match.
constexpr double OUTLINE_WIDTH = 3.0;
constexpr Rgba OUTLINE = Hex(0x2a1a14);
constexpr Rgba WHITE = Hex(0xffffff);
// Same RGB as OUTLINE; change the two together to keep them matched.
constexpr Rgba SHADOW = Hex(0x2a1a14, 0.28);

// Each channel falls at every step from light to deep, so neighbouring shades make an even
// gradient.
constexpr Rgba GRASS_LIGHT = Hex(0xa6e463);
constexpr Rgba GRASS = Hex(0x66bb3e);
constexpr Rgba GRASS_DARK = Hex(0x428c2f);
constexpr Rgba GRASS_DEEP = Hex(0x2f6a26);

constexpr Rgba EARTH_LIGHT = Hex(0xbb7c47);
constexpr Rgba EARTH = Hex(0x9a5f35);
constexpr Rgba EARTH_DARK = Hex(0x784627);
constexpr Rgba EARTH_DEEP = Hex(0x5c3522);
constexpr Rgba EARTH_DEEPER = Hex(0x44271b);

constexpr Rgba STONE_LIGHT = Hex(0xb9b3bd);
constexpr Rgba STONE = Hex(0x918b99);
constexpr Rgba STONE_DARK = Hex(0x69636f);
constexpr Rgba STONE_DEEP = Hex(0x4b4652);

constexpr Rgba MOSS_LIGHT = Hex(0xa8d452);
constexpr Rgba MOSS = Hex(0x72a73b);
constexpr Rgba MOSS_DARK = Hex(0x4c7c2c);

// Planks are filled with the first three, and the grain uses WOOD_DEEP because it still shows
// against WOOD_DARK.
constexpr Rgba WOOD_LIGHT = Hex(0xe3a55f);
constexpr Rgba WOOD = Hex(0xc07d40);
constexpr Rgba WOOD_DARK = Hex(0x8c5429);
constexpr Rgba WOOD_DEEP = Hex(0x5f361a);

// Straps and rivets run directly from IRON_LIGHT to IRON_DARK, so editing IRON doesn't alter them.
constexpr Rgba IRON_LIGHT = Hex(0xaab0bb);
constexpr Rgba IRON = Hex(0x737886);
constexpr Rgba IRON_DARK = Hex(0x4a4e5a);

constexpr Rgba STEEL_LIGHT = Hex(0xf3f6fa);
constexpr Rgba STEEL = Hex(0xc8cfd9);
constexpr Rgba STEEL_DARK = Hex(0x8d96a6);

constexpr Rgba GOLD_LIGHT = Hex(0xfff2a6);
constexpr Rgba GOLD = Hex(0xffc93c);
constexpr Rgba GOLD_DARK = Hex(0xdb8f1b);
constexpr Rgba GOLD_DEEP = Hex(0xa9620f);

constexpr Rgba RED_LIGHT = Hex(0xff8e7c);
constexpr Rgba RED = Hex(0xe6423b);
constexpr Rgba RED_DARK = Hex(0xa82631);

constexpr Rgba GREEN_LIGHT = Hex(0x9be86a);
constexpr Rgba GREEN = Hex(0x4fbf4a);
constexpr Rgba GREEN_DARK = Hex(0x2e8a3a);

constexpr Rgba SKY_TOP = Hex(0x4c9bdb);
constexpr Rgba SKY_MID = Hex(0x8fcaed);
constexpr Rgba SKY_HORIZON = Hex(0xfde6ba);

constexpr Rgba MOUNTAIN_FAR = Hex(0xb3c7e2);
constexpr Rgba MOUNTAIN = Hex(0x85a0c9);
constexpr Rgba MOUNTAIN_DARK = Hex(0x6580a8);
constexpr Rgba SNOW = Hex(0xf4f7fc);

constexpr Rgba HILL_FAR = Hex(0x97c972);
constexpr Rgba HILL = Hex(0x66a94b);
constexpr Rgba HILL_DARK = Hex(0x47883f);
constexpr Rgba TREE = Hex(0x3a7d3c);
constexpr Rgba TREE_DARK = Hex(0x2b6233);

constexpr Rgba CAVE_ROCK_LIGHT = Hex(0x5e4856);
constexpr Rgba CAVE_ROCK = Hex(0x3f2f3c);
constexpr Rgba CAVE_ROCK_DARK = Hex(0x291e28);
constexpr Rgba CAVE_MORTAR = Hex(0x382b39);
constexpr Rgba CAVE_STONE_LIGHT = Hex(0x86727f);
constexpr Rgba CAVE_STONE = Hex(0x625161);
constexpr Rgba CAVE_STONE_DARK = Hex(0x46394b);
constexpr Rgba CAVE_FLOOR_LIGHT = Hex(0xbcaca8);
constexpr Rgba CAVE_FLOOR = Hex(0x978689);
constexpr Rgba CAVE_FLOOR_DARK = Hex(0x6f6068);
// The cave wall's gradient runs from CAVE_SILHOUETTE through this to CAVE_WALL_FAR_LIGHT and back,
// which leaves the middle brightest.
constexpr Rgba CAVE_WALL_FAR = Hex(0x1f1a29);
constexpr Rgba CAVE_WALL_FAR_LIGHT = Hex(0x2c2638);
constexpr Rgba CAVE_SILHOUETTE = Hex(0x151119);
constexpr Rgba CAVE_PILLAR = Hex(0x30283a);
constexpr Rgba CAVE_PILLAR_LIGHT = Hex(0x463b52);
// Listed from the inside out; the torch flame paints them the other way, so the smallest, palest
// tongue ends on top.
constexpr Rgba FLAME_CORE = Hex(0xfff6c8);
constexpr Rgba FLAME = Hex(0xffc23d);
constexpr Rgba FLAME_OUTER = Hex(0xf0701f);
constexpr Rgba FLAME_EDGE = Hex(0xb23a12);

constexpr Rgba CLOUD = Hex(0xffffff);
constexpr Rgba CLOUD_SHADE = Hex(0xd7e7f6);
constexpr Rgba CLOUD_EDGE = Hex(0x8fb0d6);

constexpr Rgba PARCHMENT_LIGHT = Hex(0xfff3d6);
constexpr Rgba PARCHMENT = Hex(0xf4dba8);
constexpr Rgba PARCHMENT_DARK = Hex(0xd8b47a);

constexpr Rgba BUTTON_LIGHT = Hex(0xffc75c);
constexpr Rgba BUTTON = Hex(0xf49b2c);
constexpr Rgba BUTTON_DARK = Hex(0xcf6c18);
constexpr Rgba BUTTON_LIP = Hex(0x8e4511);

constexpr Rgba UI_DARK = Hex(0x1e1521);
constexpr Rgba FOCUS_RING = Hex(0xfff7b8);
// Slightly warm, with blue at 240 against red at 255, so not interchangeable with WHITE.
constexpr Rgba ICON = Hex(0xfffaf0);
constexpr Rgba ICON_SHADE = Hex(0xe9dcc4);
}  // namespace palette

}  // namespace game::art

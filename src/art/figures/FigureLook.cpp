/*
 * Keeps the constant descriptions of the six rig figures and hands them out by name or as a whole
 * list. Each look is filled in by position, and LOOKS points at them in the order the rig uses.
 * LookOf searches that table, while AllLooks exposes it directly. The looks live as long as the
 * program, so callers may keep references and pointers to them, as the sprite drawing callbacks
 * do.
 */
#include "art/figures/FigureLook.h"

#include <array>
#include <stdexcept>

namespace game::art {
namespace {

using namespace palette;

constexpr Rgba SKIN = Hex(0xf6c79b);
constexpr Rgba SKIN_SHADE = Hex(0xd9996d);
constexpr Rgba TEAL_LIGHT = Hex(0x3fc4b8);
constexpr Rgba TEAL_DARK = Hex(0x1d7c80);

// The values follow the field order of FigureLook. Most neighbours are colours of the same type,
// so a field inserted in the middle would shift them without a compile error. Looks that stop at
// the accent colour leave beard, scar and bareArms false.
const FigureLook HERO{"hero",        Headgear::HAIR, Coat::TUNIC,   Footwear::BOOTS, SKIN,
                      SKIN_SHADE,    Hex(0x8a4f24),  TEAL_LIGHT,    TEAL_DARK,       TEAL_DARK.Mix(TEAL_LIGHT, 0.4),
                      Hex(0x9a6a43), Hex(0x6e4529),  Hex(0x6b3d22), Hex(0x42241a),   GOLD};
const FigureLook COWBOY{"cowboy",      Headgear::COWBOY_HAT, Coat::VEST,    Footwear::TALL_BOOTS, Hex(0xeeb98a),
                        Hex(0xc98a5c), Hex(0x5a3520),        Hex(0xfff0d8), Hex(0xdcc4a4),        Hex(0xf2e2c6),
                        Hex(0x4a6fa5), Hex(0x2f4c7a),        Hex(0xa8632d), Hex(0x6e3a17),        RED};
const FigureLook CALVO{"calvo",       Headgear::BALD, Coat::ARMOUR, Footwear::GREAVES, Hex(0xe2a77c),
                       Hex(0xb8774f), Hex(0x3a2418),  STEEL,        IRON_DARK,         IRON,
                       Hex(0x7a2a32), Hex(0x531b23),  IRON_LIGHT,   IRON_DARK,         RED_DARK,
                       true,          true,           false};
const FigureLook SANTA{"santa",        Headgear::SANTA_HAT,
                       Coat::FUR_COAT, Footwear::FUR_BOOTS,
                       SKIN,           SKIN_SHADE,
                       Hex(0xf4f4f4),  RED,
                       RED_DARK,       RED,
                       Hex(0xc8333a),  Hex(0x8f1f2b),
                       Hex(0x2e2630),  Hex(0x17121a),
                       GOLD,           true,
                       false,          false};
// Sleeve and boot repeat the skin colour, but the limbs do not read them: bareArms and
// Footwear::BARE make those parts use skin and skinShade.
const FigureLook GOBLIN{"enemy_melee", Headgear::GOBLIN, Coat::RAGS,    Footwear::BARE, Hex(0x8fc24a), Hex(0x5f8e2c),
                        Hex(0x3b2a1a), Hex(0x9b7048),    Hex(0x654326), Hex(0x8fc24a),  Hex(0x6d4a2c), Hex(0x4a301b),
                        Hex(0x8fc24a), Hex(0x5f8e2c),    Hex(0xd9c27a), false,          true,          true};
const FigureLook ARCHER{"enemy_archer", Headgear::HOOD, Coat::CLOAK,   Footwear::SOFT_BOOTS, Hex(0xc9a98c),
                        Hex(0x9c7a60),  Hex(0x2c2a2e),  Hex(0x5a5f78), Hex(0x33364a),        Hex(0x4a4e66),
                        Hex(0x4b4452),  Hex(0x302a36),  Hex(0x6e4b32), Hex(0x45301f),        Hex(0xc2413c)};

// The size is written out, so raising it without adding an entry would leave a null pointer that
// LookOf dereferences. A new look must be listed here to be found or drawn.
const std::array<const FigureLook*, 6> LOOKS{&HERO, &COWBOY, &CALVO, &SANTA, &GOBLIN, &ARCHER};

}  // namespace

// The match is exact and case-sensitive. An unknown name throws instead of falling back to another
// figure, so a misspelt look stops the caller.
const FigureLook& LookOf(const std::string& name) {
  for (const FigureLook* look : LOOKS) {
    if (look->name == name) return *look;
  }
  throw std::runtime_error("no figure look named " + name);
}

// The pointer leads to count entries in static storage, which the caller must not free.
const FigureLook* const* AllLooks(int& count) {
  count = static_cast<int>(LOOKS.size());
  return LOOKS.data();
}

}  // namespace game::art

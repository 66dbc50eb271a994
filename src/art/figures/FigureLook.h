#pragma once

#include <string>

#include "art/Palette.h"

// How each figure of the character rig looks. The parts are drawn from these so all six
// share one build and one style, and differ in colour, headgear, face and clothing.
namespace game::art {

enum class Headgear { HAIR, COWBOY_HAT, BALD, SANTA_HAT, GOBLIN, HOOD };
enum class Coat { TUNIC, VEST, ARMOUR, FUR_COAT, RAGS, CLOAK };
enum class Footwear { BOOTS, TALL_BOOTS, GREAVES, FUR_BOOTS, BARE, SOFT_BOOTS };

struct FigureLook {
  std::string name;
  Headgear headgear;
  Coat coat;
  Footwear footwear;
  Rgba skin;
  Rgba skinShade;
  Rgba hair;
  Rgba coatLight;
  Rgba coatDark;
  Rgba sleeve;  // upper arm colour
  Rgba trousers;
  Rgba trousersDark;
  Rgba boot;
  Rgba bootDark;
  Rgba accent;  // belt buckle, hat band, trims
  bool beard = false;
  bool scar = false;
  bool bareArms = false;
};

const FigureLook& LookOf(const std::string& name);
// Every figure, in the order the rig lists its skins.
const FigureLook* const* AllLooks(int& count);

// Sprites of the rig measure 256 pixels per world unit.
constexpr double FIGURE_PPU = 256.0;

}  // namespace game::art

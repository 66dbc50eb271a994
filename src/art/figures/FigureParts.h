#pragma once

#include <cairo.h>

#include "art/figures/FigureLook.h"

// The body parts of a rig figure. Each draws around its joint at (0, 0), in pixels at
// FIGURE_PPU, y down, the figure facing +x; limbs hang straight down from the joint.
namespace game::art {

struct PartFrame {
  const char* part;  // sprite name suffix, "<look>_<part>"
  int width;
  int height;
  // The joint, in pixels from the top-left.
  double jointX;
  double jointY;
};

constexpr PartFrame HEAD_FRAME{"head", 230, 230, 105, 185};
constexpr PartFrame TORSO_FRAME{"torso", 130, 170, 65, 140};
constexpr PartFrame UPPER_ARM_FRAME{"arm_upper", 64, 104, 32, 26};
constexpr PartFrame LOWER_ARM_FRAME{"arm_lower", 64, 104, 32, 22};
constexpr PartFrame UPPER_LEG_FRAME{"leg_upper", 72, 140, 36, 22};
constexpr PartFrame LOWER_LEG_FRAME{"leg_lower", 104, 136, 36, 20};
constexpr PartFrame BACK_FRAME{"back", 120, 180, 60, 90};

void DrawHead(cairo_t* cr, const FigureLook& look);
void DrawTorso(cairo_t* cr, const FigureLook& look);
void DrawUpperArm(cairo_t* cr, const FigureLook& look);
void DrawLowerArm(cairo_t* cr, const FigureLook& look);
void DrawUpperLeg(cairo_t* cr, const FigureLook& look);
void DrawLowerLeg(cairo_t* cr, const FigureLook& look);
// What the figure carries on its back (the archer's quiver, the winter hero's sack).
void DrawBackItem(cairo_t* cr, const FigureLook& look);
bool HasBackItem(const FigureLook& look);

}  // namespace game::art

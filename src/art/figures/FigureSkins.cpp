// The part sprites of the six rig figures: "<skin>_head", "<skin>_torso", ...
#include "art/ArtBook.h"
#include "art/figures/FigureParts.h"
#include "art/figures/FigureSprite.h"

namespace game::art {
namespace {

using PartFn = void (*)(cairo_t*, const FigureLook&);

// Joins the names with an underscore, as in "enemy_melee_arm_upper". The callback keeps a
// reference to the look, so the look must outlive the book; those from AllLooks are static.
void AddPart(ArtBook& book, const FigureLook& look, const PartFrame& frame, PartFn draw) {
  AddFigureSprite(
      book, look.name + "_" + frame.part, frame.width, frame.height, frame.jointX, frame.jointY,
      [&look, draw](cairo_t* cr) { draw(cr, look); }, FIGURE_PPU);
}

void RegisterFigures(ArtBook& book) {
  int count = 0;
  const FigureLook* const* looks = AllLooks(count);
  for (int i = 0; i < count; ++i) {
    const FigureLook& look = *looks[i];
    // Each frame belongs with its draw function: it holds the canvas size and joint that the
    // drawing has to fit.
    AddPart(book, look, HEAD_FRAME, DrawHead);
    AddPart(book, look, TORSO_FRAME, DrawTorso);
    AddPart(book, look, UPPER_ARM_FRAME, DrawUpperArm);
    AddPart(book, look, LOWER_ARM_FRAME, DrawLowerArm);
    AddPart(book, look, UPPER_LEG_FRAME, DrawUpperLeg);
    AddPart(book, look, LOWER_LEG_FRAME, DrawLowerLeg);
    // A figure that carries nothing gets no "_back" sprite, so that name does not exist for every
    // skin.
    if (HasBackItem(look)) AddPart(book, look, BACK_FRAME, DrawBackItem);
  }
}

const ArtSet FIGURES("figures", RegisterFigures);

}  // namespace
}  // namespace game::art

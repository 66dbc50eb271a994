// Menu portraits of the four heroes: head and shoulders in a gilded frame.
#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/figures/FigureParts.h"

namespace game::art {
namespace {

using namespace palette;

constexpr int SIZE = 256;
constexpr double FRAME = 14;

// Paints from back to front: gilded plate, glowing backdrop, figure, inner outline, shine. The
// inner square runs from 14 to 242, and the same rounded rectangle serves as backdrop, clip and
// outline, so the three must change together.
void Portrait(cairo_t* cr, const FigureLook& look, Rgba backdrop) {
  RoundedRect(cr, 4, 4, SIZE - 8, SIZE - 8, 28);
  FillVertical(cr, 4, SIZE - 4, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, 5);
  RoundedRect(cr, FRAME, FRAME, SIZE - 2 * FRAME, SIZE - 2 * FRAME, 20);
  FillRadial(cr, SIZE * 0.45, SIZE * 0.4, SIZE * 0.7, backdrop.Mix(WHITE, 0.35), backdrop.Mix(OUTLINE, 0.45));
  {
    SavedState state(cr);
    RoundedRect(cr, FRAME, FRAME, SIZE - 2 * FRAME, SIZE - 2 * FRAME, 20);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The neck sits low in the picture; the torso hangs from it.
    const double scale = 1.08;
    cairo_translate(cr, 118, 178);
    cairo_scale(cr, scale, scale);
    {
      // Undoes the torso and arm offsets, so that DrawHead starts at the neck again.
      SavedState torso(cr);
      cairo_translate(cr, -5, 107);
      cairo_save(cr);
      // The far arm is drawn before the torso, which then overlaps it. The save and restore around
      // it let the near arm's offset start from the torso too.
      cairo_translate(cr, -4, -95);
      DrawUpperArm(cr, look);
      cairo_restore(cr);
      DrawTorso(cr, look);
      // From the neck this comes to (-5 + 5, 107 - 95) = (0, 12), and the far arm to (-9, 12),
      // before scaling.
      cairo_translate(cr, 5, -95);
      DrawUpperArm(cr, look);
    }
    DrawHead(cr, look);
  }
  // Outlined again after the figure, to cover the edge where the clip cuts the shoulders.
  RoundedRect(cr, FRAME, FRAME, SIZE - 2 * FRAME, SIZE - 2 * FRAME, 20);
  StrokeOutline(cr, 4);
  Shine(cr, 70, 40, 60, 22, 0.35);
}

void RegisterPortraits(ArtBook& book) {
  struct Entry {
    const char* sprite;
    const char* look;
    Rgba backdrop;
  };
  const Entry entries[] = {
      {"portrait_hero", "hero", Hex(0x4c9bdb)},
      {"portrait_cowboy", "cowboy", Hex(0xe39b4a)},
      {"portrait_calvo", "calvo", Hex(0x8a5a7a)},
      {"portrait_santa", "santa", Hex(0x5fa8c8)},
  };
  for (const Entry& entry : entries) {
    SpriteDesc desc;
    desc.name = entry.sprite;
    desc.width = SIZE;
    desc.height = SIZE;
    desc.pixelsPerUnit = 100;
    const FigureLook* look = &LookOf(entry.look);
    const Rgba backdrop = entry.backdrop;
    // The callback outlives the local entries array, so it copies the backdrop and a pointer to
    // the look, which is static.
    desc.draw = [look, backdrop](cairo_t* cr) { Portrait(cr, *look, backdrop); };
    book.Add(std::move(desc));
  }
}

// Constructing this object at start-up hands the function to ArtSet; nothing else in this file
// refers to RegisterPortraits.
const ArtSet PORTRAITS("figure_portraits", RegisterPortraits);

}  // namespace
}  // namespace game::art

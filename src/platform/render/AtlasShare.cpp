/*
 * Picks the scale, in twelfths, at which atlas pages are held for a screen, and derives the page
 * size and file name that go with it.
 */
#include "platform/render/AtlasShare.h"

#include <algorithm>

namespace platform {

int AtlasShare::ForScreen(SizeI screen) {
  // Rounds up, and the larger of the two axes wins: 1366 of 1920 gives 9.
  auto steps = [](int shown, int full) { return (shown * STEPS + full - 1) / full; };
  return std::clamp(std::max(steps(screen.width, VIEW.width), steps(screen.height, VIEW.height)), MIN, STEPS);
}

SizeI AtlasShare::PageSize(SizeI baked, int share) {
  // Rounds to the nearest pixel, so 100 at 8 twelfths is 67; a tiny side stays at least 1.
  auto scaled = [share](int side) { return std::max(1, (side * share + STEPS / 2) / STEPS); };
  return {scaled(baked.width), scaled(baked.height)};
}

std::filesystem::path AtlasShare::File(const std::filesystem::path& file, int share) {
  std::filesystem::path shared = file;
  shared.replace_extension(".share" + std::to_string(share) + file.extension().string());
  return shared;
}

std::vector<int> AtlasShare::Baked() {
  std::vector<int> shares;
  for (SizeI screen : {SizeI{1280, 720}, SizeI{1920, 1080}, SizeI{2560, 1440}}) {
    const int share = ForScreen(screen);
    // Full size needs no extra file, and 1440p is clamped to it, which leaves just 8.
    if (share < STEPS && std::find(shares.begin(), shares.end(), share) == shares.end()) shares.push_back(share);
  }
  return shares;
}

}  // namespace platform

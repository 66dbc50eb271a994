#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

// Pages are baked for the largest view the game is drawn for (1920 x 1080, its
// interface's reference size). A smaller screen shows them smaller: devices that filter
// when drawing smaller hold them at the screen's share of that, in twelfths, rounded up,
// and never under half, where the two bled pixels around each sprite still make one.
// The shares the usual screens pick are baked beside the pages at build time
// (`atlas-0.share8.png` for a 720p window), so a window at one of them reads its pages
// as they are; any other share is scaled as the pages are read.
struct AtlasShare {
  static constexpr int STEPS = 12;
  static constexpr int MIN = 6;
  static constexpr SizeI VIEW = {1920, 1080};

  // The share a screen of this size holds its pages at.
  static int ForScreen(SizeI screen);
  // A baked page's size held at `share` twelfths.
  static SizeI PageSize(SizeI baked, int share);
  // Where the page `file` baked at `share` twelfths lies (beside it).
  static std::filesystem::path File(const std::filesystem::path& file, int share);
  // The shares worth baking: those of 720p, 1080p and 1440p screens that are not the
  // pages themselves.
  static std::vector<int> Baked();
};

}  // namespace platform

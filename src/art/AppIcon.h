#pragma once

#include <string>

namespace game::art {

// The desktop icon: the golden key before a cave's mouth in a grassy hill, on a sky
// tile with rounded corners. Writes a square PNG; returns false (with a reason) when
// the file cannot be written.
bool WriteAppIcon(const std::string& path, int size, std::string* error);
// The same drawing as vector paths, for the scalable icon.
bool WriteAppIconSvg(const std::string& path, std::string* error);

// The sizes a desktop's icon theme looks for, besides the scalable one.
inline constexpr int ICON_THEME_SIZES[] = {48, 64, 128, 256};
// FOLDER/hicolor/NxN/apps/cavekey.png for each size and hicolor/scalable/apps/cavekey.svg,
// laid out as they install under share/icons.
bool WriteAppIconTheme(const std::string& folder, std::string* error);

}  // namespace game::art

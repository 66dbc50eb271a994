#pragma once

#include <string>

namespace game::art {

// The desktop icon: the golden key before a cave's mouth in a grassy hill, on a sky
// tile with rounded corners. Writes a square PNG; returns false (with a reason) when
// the file cannot be written.
bool WriteAppIcon(const std::string& path, int size, std::string* error);

}  // namespace game::art

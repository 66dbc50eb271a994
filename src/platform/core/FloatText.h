#pragma once

#include <string>

namespace platform {

// Shortest text that reads back as the same float ("0.5", "-1", "40").
std::string FloatText(float value);

}  // namespace platform

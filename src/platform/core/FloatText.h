#pragma once

#include <string>
#include <string_view>

namespace platform {

// Shortest text that reads back as the same float ("0.5", "-1", "40").
std::string FloatText(float value);

// The whole text as a number in the program's own notation (no spaces, no leading '+',
// no hexadecimal), as std::from_chars reads it; false when it is not one.
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);

}  // namespace platform

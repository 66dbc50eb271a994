#pragma once

#include <string>
#include <vector>

namespace platform {

// The locales the system (or the browser) asks for, most wanted first: "de_DE", "pt-BR".
std::vector<std::string> SystemLocales();

}  // namespace platform

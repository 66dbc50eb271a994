#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class Settings;
class Translations;
}  // namespace platform

namespace game {

// The language the player reads the game in. Stored as a number: 0 the system's, else
// the place in CODES plus one (CODES only ever grows, so a stored choice keeps its
// meaning); a stored language whose catalogue is missing falls back to the system's.
struct LanguageChoice {
  static constexpr const char* LANGUAGE_PREF = "languagePref";
  static constexpr std::array<const char*, 5> CODES = {"en", "de", "fr", "es", "pt_BR"};

  // The stored language if it is loaded, else the best for the system's locales.
  static std::string Resolve(const platform::Settings& settings, const platform::Translations& translations,
                             const std::vector<std::string>& systemLocales);
  // Moves to the next (direction 1) or previous (-1) loaded language, uses and stores it.
  static void Step(platform::Settings& settings, platform::Translations& translations, int direction);
};

}  // namespace game

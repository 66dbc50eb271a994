/*
 * Turns the stored language number into a code and steps through the loaded languages, storing the
 * new choice. The number is a position in CODES counted from 1, so reordering CODES would change
 * what saved choices mean.
 */
#include "flow/LanguageChoice.h"

#include <algorithm>

#include "platform/core/Settings.h"
#include "platform/ui/Translations.h"

namespace game {

std::string LanguageChoice::Resolve(const platform::Settings& settings, const platform::Translations& translations,
                                    const std::vector<std::string>& systemLocales) {
  const int stored = settings.GetInt(LANGUAGE_PREF);
  // A number out of range, or a language that isn't loaded, falls through to the pick from the
  // system's locales.
  if (stored >= 1 && stored <= static_cast<int>(CODES.size())) {
    const std::string code = CODES[stored - 1];
    const auto loaded = translations.Languages();
    if (std::find(loaded.begin(), loaded.end(), code) != loaded.end()) return code;
  }
  return translations.Pick(systemLocales);
}

void LanguageChoice::Step(platform::Settings& settings, platform::Translations& translations, int direction) {
  // Only the languages that can be stored: a catalogue outside CODES is shown by the
  // system's choice alone.
  std::vector<std::string> choices;
  for (const std::string& language : translations.Languages()) {
    if (std::find(CODES.begin(), CODES.end(), language) != CODES.end()) choices.push_back(language);
  }
  if (choices.empty()) return;
  const auto at = std::find(choices.begin(), choices.end(), translations.Current());
  const int count = static_cast<int>(choices.size());
  const int from = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
  // The remainder of a negative number is negative in C++, hence the added count: with 3 choices,
  // stepping -1 from 0 gives -1, then 2, the last one.
  const std::string next = choices[((from + direction) % count + count) % count];
  translations.Use(next);
  const auto code = std::find(CODES.begin(), CODES.end(), next);
  settings.SetInt(LANGUAGE_PREF, static_cast<int>(code - CODES.begin()) + 1);
}

}  // namespace game

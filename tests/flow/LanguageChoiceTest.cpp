// The stored language choice: what a stored number means, the system's language without
// one, and stepping through the languages from the settings panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/LanguageChoice.h"
#include "platform/core/Settings.h"
#include "platform/ui/Translations.h"

namespace {

using game::LanguageChoice;

platform::Translations ThreeLanguages() {
  platform::Translations t;
  t.Add("de", platform::Catalogue::Parse("msgid \"Play\"\nmsgstr \"Spielen\"\n"));
  t.Add("fr", platform::Catalogue{});
  // Shipped but not one the panel can store: the system may still pick it.
  t.Add("sv", platform::Catalogue{});
  return t;
}

TEST(LanguageChoiceTest, AStoredLanguageWinsOverTheSystemsWhenItIsLoaded) {
  const platform::Translations t = ThreeLanguages();
  platform::Settings settings;
  struct Case {
    int stored;
    std::vector<std::string> system;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{
           {0, {"fr_CA"}, "fr"},
           {0, {"sv_SE"}, "sv"},
           {2, {"fr_CA"}, "de"},
           {1, {"de_DE"}, "en"},
           // Spanish is a code the panel knows, but its catalogue is not here.
           {4, {"fr_FR"}, "fr"},
           {99, {}, "en"},
           {-1, {"de"}, "de"},
       }) {
    settings.SetInt(LanguageChoice::LANGUAGE_PREF, c.stored);
    EXPECT_EQ(LanguageChoice::Resolve(settings, t, c.system), c.expected) << c.stored;
  }
}

TEST(LanguageChoiceTest, StepsThroughTheStorableLanguagesBothWaysAndStoresEach) {
  platform::Translations t = ThreeLanguages();
  platform::Settings settings;
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    LanguageChoice::Step(settings, t, 1);
    seen.push_back(t.Current());
    EXPECT_EQ(LanguageChoice::Resolve(settings, t, {}), t.Current());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"de", "fr", "en", "de"}));
  EXPECT_EQ(t.Translate("Play"), "Spielen");
  EXPECT_EQ(settings.GetInt(LanguageChoice::LANGUAGE_PREF), 2);
  LanguageChoice::Step(settings, t, -1);
  LanguageChoice::Step(settings, t, -1);
  EXPECT_EQ(t.Current(), "fr");
  // From a language the panel can't store, a step lands on one it can.
  t.Use("sv");
  LanguageChoice::Step(settings, t, 1);
  EXPECT_EQ(t.Current(), "de");
}

}  // namespace

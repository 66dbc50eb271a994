// Reading .po catalogues and showing a label's English text in another language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Catalogue.h"
#include "platform/ui/Translations.h"

namespace {

using platform::Catalogue;
using platform::Translations;

// Feeds catalogue text to the parser and checks what a player would read, first from a single
// Catalogue and then from Translations, which holds several by language code and picks one. Lookup
// works on the English text itself, so whatever has no usable entry comes back as it was given.
// Patterns with {} slots let one entry serve lines whose numbers or names vary. The sample below
// is a raw string: its \n, \t and \" reach the parser as two characters each and must be decoded
// there.
constexpr const char* GERMAN = R"(# Cave Key, German
msgid ""
msgstr ""
"Language: de\n"
"Language-Name: Deutsch\n"

msgid "Play"
msgstr "Spielen"

#: a long one, continued
msgid "The door is locked. "
"Find the key first!"
msgstr "Die Tür ist verschlossen. "
"Finde zuerst den Schlüssel!"

msgid "Coins {} / {}"
msgstr "Münzen {} / {}"

msgid "Say \"hi\"\tnow"
msgstr "Sag \"hallo\"\tjetzt"

#, fuzzy
msgid "Restart"
msgstr "Neustart?"

msgid "Exit"
msgstr ""

msgid "Levels"
msgstr "Level"

msgid "Jump"
msgstr "Springen"

msgid "{} is now {}"
msgstr "{} ist jetzt {}"

msgid "{} is already used for {}"
msgstr "{} ist schon für {} vergeben"

msgid "{}; press another key"
msgstr "{}; drück eine andere Taste"
)";

TEST(CatalogueTest, ReadsEntriesContinuationsAndEscapesAndLeavesOutFuzzyAndEmptyOnes) {
  std::vector<std::string> errors;
  const Catalogue german = Catalogue::Parse(GERMAN, &errors);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(german.Translate("Play"), "Spielen");
  EXPECT_EQ(german.Translate("The door is locked. Find the key first!"),
            "Die Tür ist verschlossen. Finde zuerst den Schlüssel!");
  EXPECT_EQ(german.Translate("Say \"hi\"\tnow"), "Sag \"hallo\"\tjetzt");
  // A fuzzy entry is treated as untranslated, so "Neustart?" must not show; the empty msgstr of
  // Exit likewise falls back to the English.
  EXPECT_EQ(german.Translate("Restart"), "Restart");
  EXPECT_EQ(german.Translate("Exit"), "Exit");
  EXPECT_EQ(german.Translate("Levels"), "Level");
  EXPECT_EQ(german.Header("Language-Name"), "Deutsch");
  EXPECT_EQ(german.Header("Plural-Forms"), "");
}

TEST(CatalogueTest, TranslatesLineByLineWithTheNumbersPutBack) {
  const Catalogue german = Catalogue::Parse(GERMAN);
  struct Case {
    const char* shown;
    const char* expected;
  };
  // Each line of the text is looked up separately: "Coins 38 / 58" fits "Coins {} / {}" and the
  // numbers return in order. Slots nest too. The long Space line fits "{}; press another key", its
  // slot fits "{} is already used for {}", and there Jump is translated while Space, having no
  // entry, stays.
  for (const Case& c : std::vector<Case>{
           {"Coins 38 / 58", "Münzen 38 / 58"},
           {"Play\nCoins 0 / 120\nLevels", "Spielen\nMünzen 0 / 120\nLevel"},
           // A line with numbers the catalogue has no pattern for, and one it has verbatim.
           {"LEVEL 3", "LEVEL 3"},
           {"Coins 7", "Coins 7"},
           {"", ""},
           // Put together by the game: each slot's part is looked up in its turn.
           {"Jump is now Space", "Springen ist jetzt Space"},
           {"Space is already used for Jump; press another key", "Space ist schon für Springen vergeben; drück eine "
                                                                   "andere Taste"},
           {"Jump is now", "Jump is now"},
       }) {
    EXPECT_EQ(german.Translate(c.shown), c.expected) << c.shown;
  }
}

TEST(CatalogueTest, ABrokenEntryIsNamedAndTheRestIsKept) {
  std::vector<std::string> errors;
  const Catalogue c = Catalogue::Parse(
      "msgid \"Play\"\nmsgstr \"Spielen\"\n\"unclosed\nmsgid \"Back\"\nmsgstr \"Zurück\"\nmsgstr \"orphan\"\n"
      "msgid \"Coins {} and {}\"\nmsgstr \"{} {} {} Münzen\"\nbogus line\n",
      &errors);
  // Reading resumes after a bad line, so both faults are listed with their own line numbers,
  // counted from 1, and the entries between them are kept.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "line 3: a string it cannot read");
  EXPECT_EQ(errors[1], "line 9: not a line of a .po file");
  EXPECT_EQ(c.Translate("Play"), "Spielen");
  // The later msgstr replaces the first, as gettext's own reader would not: still no crash.
  EXPECT_NE(c.Find("Back"), nullptr);
  // A translation asking for more numbers than the line holds shows the line as written.
  EXPECT_EQ(c.Translate("Coins 1 and 2"), "Coins 1 and 2");
}

TEST(TranslationsTest, PicksTheLanguageForTheSystemsLocales) {
  Translations t;
  t.Add("de", Catalogue::Parse(GERMAN));
  t.Add("pt_BR", Catalogue{});
  t.Add("fr", Catalogue{});
  struct Case {
    std::vector<std::string> preferred;
    const char* expected;
  };
  // The caller's order decides, and each locale is tried exactly and then by language alone: pt_PT
  // settles for pt_BR. Unknown ones such as C or it_IT are passed over. English counts as
  // available without a catalogue, so en_GB wins over the later de, and it is also the answer when
  // nothing matches.
  for (const Case& c : std::vector<Case>{
           {{"de_AT.UTF-8"}, "de"},
           {{"pt-BR"}, "pt_BR"},
           {{"pt_PT"}, "pt_BR"},
           {{"C", "fr_CA"}, "fr"},
           {{"it_IT", "de"}, "de"},
           {{"en_GB", "de"}, "en"},
           {{"ja"}, "en"},
           {{}, "en"},
       }) {
    EXPECT_EQ(t.Pick(c.preferred), c.expected) << (c.preferred.empty() ? "none" : c.preferred.front());
  }
  // English is listed first though it was not added; the others are sorted by code, not by the
  // order of the Add calls.
  EXPECT_EQ(t.Languages(), (std::vector<std::string>{"en", "de", "fr", "pt_BR"}));
  EXPECT_EQ(t.NameOf("de"), "Deutsch");
  // An empty catalogue has no Language-Name header, so the code itself serves as the name.
  EXPECT_EQ(t.NameOf("fr"), "fr");
}

TEST(TranslationsTest, UsesOnlyALoadedLanguageAndShowsEnglishAsWritten) {
  Translations t;
  t.Add("de", Catalogue::Parse(GERMAN));
  // Adding a catalogue does not switch to it; that takes a call to Use.
  EXPECT_EQ(t.Translate("Play"), "Play");
  EXPECT_TRUE(t.Use("de"));
  EXPECT_EQ(t.Translate("Play"), "Spielen");
  EXPECT_FALSE(t.Use("sv"));
  // A refused language leaves the current one in place.
  EXPECT_EQ(t.Current(), "de");
  EXPECT_TRUE(t.Use("en"));
  EXPECT_EQ(t.Translate("Play"), "Play");
}

}  // namespace

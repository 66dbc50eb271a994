// The shipped catalogues against the shipped panels: every text a player reads has its
// translation in every language, and every label, in every language, fits its box and
// draws with glyphs the shipped font has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Translations.h"
#include "platform/ui/UiLayout.h"
#include "support/GameLayerBuilders.h"
#include "support/TestScene.h"

namespace {

namespace fs = std::filesystem;
using platform::Translations;

const fs::path CONTENT = fs::path(CAVEKEY_SOURCE_DIR) / "content";

// A file that can't be opened reads as an empty string. That still fails the callers: JSON parsing
// throws on it, and the template test finds too few ids.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The check is an EXPECT because ASSERT can't be used in a function that returns a value; after a
// load error the caller still goes on with what was loaded.
Translations Shipped() {
  Translations translations;
  EXPECT_EQ(translations.Load(CONTENT / "locale"), std::vector<std::string>{});
  return translations;
}

// Drops the first entry, which is English, the language the texts are written in. The list must
// not be empty.
std::vector<std::string> OtherLanguages(const Translations& translations) {
  auto languages = translations.Languages();
  languages.erase(languages.begin());
  return languages;
}

TEST(TranslatedPanelsTest, EveryLanguageTheGameNamesIsShippedWithItsOwnName) {
  const Translations translations = Shipped();
  // The order counts too: OtherLanguages relies on "en" being first.
  EXPECT_EQ(translations.Languages(), (std::vector<std::string>{"en", "de", "es", "fr", "pt_BR"}));
  for (const std::string& language : translations.Languages()) {
    EXPECT_NE(translations.NameOf(language), language) << language << " has no Language-Name";
  }
}

// The template the translators work from (scripts/extract-messages) is translated whole.
TEST(TranslatedPanelsTest, EveryTextOfTheTemplateIsTranslatedInEveryLanguage) {
  // Collects the ids line by line. An id may run over several quoted lines: msgid "" followed by
  // "Hello " and "world" becomes "Hello world", and the msgstr line closes it.
  std::vector<std::string> ids;
  std::istringstream lines(Read(CONTENT / "locale" / "cavekey.pot"));
  std::string id;
  bool inId = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("msgid ")) {
      // What follows "msgid " is a quoted string, so the JSON parser can strip the quotes and undo
      // escapes such as \n.
      id = nlohmann::json::parse(line.substr(6)).get<std::string>();
      inId = true;
    } else if (inId && line.starts_with("\"")) {
      // The inId flag keeps out quoted lines that follow a msgstr, since those continue the
      // translation and not the id.
      id += nlohmann::json::parse(line).get<std::string>();
    } else if (line.starts_with("msgstr")) {
      // The header entry of the template has an empty id and is left out.
      if (!id.empty()) ids.push_back(id);
      inId = false;
    }
  }
  // Without this, an unreadable template would leave the loops below nothing to check and the test
  // would pass.
  ASSERT_GT(ids.size(), 50u);
  for (const char* po : {"de.po", "es.po", "fr.po", "pt_BR.po"}) {
    std::vector<std::string> errors;
    const platform::Catalogue catalogue = platform::Catalogue::Parse(Read(CONTENT / "locale" / po), &errors);
    EXPECT_EQ(errors, std::vector<std::string>{}) << po;
    for (const std::string& text : ids) EXPECT_NE(catalogue.Find(text), nullptr) << po << " lacks \"" << text << "\"";
  }
}

// Every level's name, as the map and the card show it.
TEST(TranslatedPanelsTest, EveryLevelsNameIsTranslated) {
  const Translations translations = Shipped();
  const auto scene = nlohmann::json::parse(Read(CONTENT / "game.scene.json"));
  for (const auto& file : scene["levels"]["files"]) {
    const auto map = nlohmann::json::parse(Read(CONTENT / file.get<std::string>()));
    for (const auto& property : map["properties"]) {
      if (property["name"] != "name") continue;
      const std::string name = property["value"];
      for (const std::string& language : OtherLanguages(translations)) {
        Translations shown = Shipped();
        shown.Use(language);
        // A name that comes back unchanged counts as untranslated, so a translation spelled
        // exactly like the original fails here as well.
        EXPECT_NE(shown.Translate(name), name) << file << " \"" << name << "\" in " << language;
      }
    }
  }
}

struct ShippedPanels : ::testing::Test {
  void SetUp() override {
    // A static initialised by a lambda registers the types once per process, however many tests
    // use this fixture.
    static const bool registered = [] {
      platform::RegisterPlatformTypes();
      cavekey::RegisterGameTypes();
      return true;
    }();
    (void)registered;
    font = platform::Font::LoadFile(CAVEKEY_BUILD_DIR "/fonts/DejaVuSans.ttf");
    // A fatal failure in SetUp keeps the test body from running, which would otherwise dereference
    // a null font.
    ASSERT_TRUE(font);
    ASSERT_EQ(atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json"), std::vector<std::string>{});
    ts.services().Set<platform::SpriteAtlas>(&atlas);
    platform::SceneLoader loader(CONTENT);
    builders.AddTo(loader);
    ASSERT_EQ(loader.Load(ts.scene()), std::vector<std::string>{});
    // Every panel at once: the layout of one object does not depend on its siblings.
    platform::GameObject* canvas = ts.scene().FindByPath("/Canvas");
    ASSERT_TRUE(canvas);
    ShowAll(*canvas);
  }

  static void ShowAll(platform::GameObject& object) {
    object.SetActive(true);
    for (platform::Transform* child : object.transform().children()) ShowAll(child->gameObject());
  }

  // Declared before ts and so destroyed after it, because the scene's services hold this atlas by
  // address.
  platform::SpriteAtlas atlas;
  cavekey::testing::TestScene ts;
  cavekey::testing::GameLayerBuilders builders;
  std::unique_ptr<platform::Font> font;
};

TEST_F(ShippedPanels, EveryLabelFitsItsBoxAndHasItsGlyphsInEveryLanguage) {
  Translations translations = Shipped();
  int labels = 0;
  // One wide window (16:9) and one narrower (4:3). The layout is collected once for each and
  // reused for all languages, as only the text changes.
  for (const platform::Vec2 window : {platform::Vec2{1920, 1080}, platform::Vec2{1440, 1080}}) {
    const auto elements = platform::UiLayout::Collect(ts.scene(), window);
    for (const std::string& language : translations.Languages()) {
      translations.Use(language);
      for (const platform::UiElement& e : elements) {
        const auto* label = e.object->GetComponent<platform::TextLabel>();
        // Written as !(w > 0) so that a width that is not a number is skipped along with zero and
        // negative ones.
        if (!label || label->text.empty() || !(e.pixels.w > 0)) continue;
        ++labels;
        const std::string& shown = label->Shown(&translations);
        const std::string where = ts.scene().PathOf(*e.object) + " in " + language + " (\"" + shown + "\")";
        for (const char32_t c : platform::DecodeUtf8(shown)) {
          if (c == '\n' || c == ' ') continue;
          // Index 0 is the font's "missing glyph" entry. Spaces and line breaks are passed over
          // above since they draw nothing.
          EXPECT_NE(font->GlyphIndex(c), 0) << where << ": no glyph U+" << std::hex << static_cast<uint32_t>(c);
        }
        // The font size is in canvas units; the canvas scale turns it into pixels for this window.
        // FittedPixelSize may then shrink it, and the check is whether the text fits at the size
        // it settled on.
        const float wanted = label->fontSize * e.canvas->scale();
        const float size = label->FittedPixelSize(*font, shown, wanted, e.pixels);
        EXPECT_TRUE(label->Fits(*font, shown, size, e.pixels))
            << where << " does not fit its box even drawn at "
            << static_cast<int>(platform::TextLabel::MIN_FIT * 100) << " % of its size";
      }
    }
  }
  // A label counts once per window and language, up to 2 x 5 = 10 times, so passing 100 takes at
  // least 11 labels. It guards against a scene that loads with hardly any text.
  EXPECT_GT(labels, 100);
}

}  // namespace

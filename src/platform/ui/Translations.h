#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Catalogue.h"

namespace platform {

// The languages the player can read the game in: English as the texts are written, and
// one catalogue per `LANG.po` file of the content's locale folder (de.po, pt_BR.po).
// Labels hold English and are shown through the language in use.
class Translations {
 public:
  static constexpr const char* ENGLISH = "en";

  // Reads every .po file of the folder; a missing folder is no fault (English only).
  // Returns the faults, one a file or line.
  std::vector<std::string> Load(const std::filesystem::path& folder);
  // Adds a language read elsewhere (tests, the browser's files).
  void Add(const std::string& language, Catalogue catalogue);

  // English first, then the loaded languages by code.
  std::vector<std::string> Languages() const;
  // The language's own name for itself (its catalogue's "Language-Name" header), else
  // its code.
  std::string NameOf(const std::string& language) const;
  // Switches to a loaded language (or English); false, and no change, for another.
  bool Use(const std::string& language);
  const std::string& Current() const { return current_; }

  const std::string& Translate(const std::string& text) const;

  // The first of the preferred locales ("de_AT", "pt-BR", "fr") that a loaded language
  // serves: the whole locale, else its language alone; English when none does.
  std::string Pick(const std::vector<std::string>& preferred) const;

 private:
  std::map<std::string, Catalogue> catalogues_;
  std::string current_ = ENGLISH;
  const Catalogue* inUse_ = nullptr;
};

}  // namespace platform

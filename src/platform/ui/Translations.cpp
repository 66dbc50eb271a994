/*
 * Keeps the loaded catalogues by language code and looks texts up in the one in use. Load parses
 * the folder's files and hands each to Add; Use then points the lookup at one of them, or at none
 * for English. Pick only suggests a code from the player's locales, so its result still has to go
 * to Use.
 */
#include "platform/ui/Translations.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

// "pt-BR.UTF-8" and "pt_BR@euro" as "pt_BR"; "C" and "POSIX" as nothing.
std::string Normalised(std::string locale) {
  // Cut before the comparison below, so that "C.UTF-8" also ends up as nothing.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::replace(locale.begin(), locale.end(), '-', '_');
  if (locale == "C" || locale == "POSIX") return "";
  return locale;
}

}  // namespace

std::vector<std::string> Translations::Load(const fs::path& folder) {
  std::vector<std::string> faults;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return faults;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".po" && entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting reports the faults in the same order on every system.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      faults.push_back(file.filename().string() + ": cannot be read");
      continue;
    }
    std::vector<std::string> errors;
    Catalogue catalogue = Catalogue::Parse(text.str(), &errors);
    for (const std::string& error : errors) faults.push_back(file.filename().string() + ": " + error);
    // A catalogue with faulty lines is still added, with whatever Parse returned for it.
    Add(file.stem().string(), std::move(catalogue));
  }
  return faults;
}

void Translations::Add(const std::string& language, Catalogue catalogue) {
  catalogues_[language] = std::move(catalogue);
  // Map entries stay where they are when others are inserted, so this pointer survives later
  // additions.
  if (current_ == language) inUse_ = &catalogues_[language];
}

std::vector<std::string> Translations::Languages() const {
  std::vector<std::string> out{ENGLISH};
  for (const auto& [language, catalogue] : catalogues_) out.push_back(language);
  return out;
}

std::string Translations::NameOf(const std::string& language) const {
  if (language == ENGLISH) return "English";
  const auto it = catalogues_.find(language);
  const std::string name = it == catalogues_.end() ? "" : it->second.Header("Language-Name");
  return name.empty() ? language : name;
}

bool Translations::Use(const std::string& language) {
  if (language == ENGLISH) {
    current_ = ENGLISH;
    inUse_ = nullptr;
    return true;
  }
  const auto it = catalogues_.find(language);
  if (it == catalogues_.end()) return false;
  current_ = language;
  inUse_ = &it->second;
  return true;
}

const std::string& Translations::Translate(const std::string& text) const {
  // In English the caller's own string comes back by reference, so it must outlive the result.
  return inUse_ ? inUse_->Translate(text) : text;
}

std::string Translations::Pick(const std::vector<std::string>& preferred) const {
  for (const std::string& locale : preferred) {
    const std::string whole = Normalised(locale);
    if (whole.empty()) continue;
    const std::string language = whole.substr(0, whole.find('_'));
    // English needs no catalogue, so it ends the search: "en_GB" before "de" gives English even
    // with German loaded.
    if (language == ENGLISH) return ENGLISH;
    if (catalogues_.count(whole)) return whole;
    if (catalogues_.count(language)) return language;
    // pt_PT has no catalogue of its own; Brazilian Portuguese reads well there too.
    for (const auto& [code, catalogue] : catalogues_) {
      // With several regional catalogues, the first by code wins.
      if (code.substr(0, code.find('_')) == language) return code;
    }
  }
  return ENGLISH;
}

}  // namespace platform

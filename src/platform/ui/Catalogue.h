#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// One language's translations, read from a gettext .po file: the English text a label
// holds, and what to show instead. A text is looked up whole, else line by line. An entry
// whose text has "{}" in it is a pattern for lines the game puts together: "{} is now
// {}" matches "Jump is now Space", and the parts in the slots, each shown through the
// catalogue in its turn ("Jump" → "Springen"), go into the translation's slots in their
// order. A line of numbers and words ("Coins 38 / 58") is first looked up with its
// numbers as slots ("Coins {} / {}"). What has no translation shows as written.
class Catalogue {
 public:
  // Reads a .po text: msgid and msgstr entries, each string continued on the lines after
  // it, with C escapes; comments, fuzzy entries and untranslated ones are left out.
  // Lines it cannot read are named in errors ("line 12: ...") and skipped.
  static Catalogue Parse(std::string_view text, std::vector<std::string>* errors = nullptr);

  const std::string& Translate(const std::string& text) const;
  // The entry's translation, or null.
  const std::string* Find(const std::string& id) const;
  // A header field of the catalogue (the entry with the empty id), "" when missing.
  std::string Header(const std::string& field) const;
  const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

  // The line with each run of digits as "{}", and the runs taken out, in order.
  static std::string Template(std::string_view line, std::vector<std::string>* numbers);

 private:
  static constexpr size_t MAX_SHOWN = 4096;
  // A slot's part is a line of its own again, to this depth.
  static constexpr int MAX_DEPTH = 6;

  struct Pattern {
    std::vector<std::string> literals;  // the text around the slots: one more than the slots
    std::string translation;
  };

  std::string TranslateLine(const std::string& line, int depth) const;
  static std::string Fill(const std::string& translation, const std::vector<std::string>& parts);
  static bool Match(const Pattern& pattern, const std::string& line, std::vector<std::string>* parts);

  std::unordered_map<std::string, std::string> entries_;
  // The entries with slots, the most specific first.
  std::vector<Pattern> patterns_;
  std::string header_;
  // What Translate worked out for each text it was asked, so a label drawn every frame
  // costs one lookup.
  mutable std::unordered_map<std::string, std::string> shown_;
};

}  // namespace platform

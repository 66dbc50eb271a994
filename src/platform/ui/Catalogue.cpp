/*
 * Reads a .po text into a table of translations and uses it to translate what labels show. Parse
 * gathers one entry at a time, stores the finished ones, then cuts those with "{}" into patterns
 * and sorts them once. Translate answers from its cache, else tries the whole text, else goes line
 * by line through TranslateLine, which tries the exact line, then its numbers as slots, then the
 * patterns. Match takes a line apart and Fill puts the translation together, with the parts
 * between them translated by the same steps.
 */
#include "platform/ui/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The C-escaped text between the quotes of a .po string line, or nothing when the line
// is not one quoted string.
std::optional<std::string> Quoted(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  // The size check matters for a lone quote, which is both the first and the last character.
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return std::nullopt;
    if (c == '\\') {
      // A backslash just before the closing quote would escape that quote, leaving the string
      // without an end.
      if (i + 2 >= line.size()) return std::nullopt;
      switch (line[++i]) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        default: return std::nullopt;
      }
    }
    out += c;
  }
  return out;
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// One entry as it is read: which of its strings the next continuation line extends.
struct Reading {
  std::string id, translation;
  // Points at id or translation of this same Reading, or is null when a continuation line has
  // nothing to extend. Copying a Reading with it set would leave the copy pointing into the old
  // one.
  std::string* open = nullptr;
  bool fuzzy = false, hasId = false, hasTranslation = false;
};

}  // namespace

Catalogue Catalogue::Parse(std::string_view text, std::vector<std::string>* errors) {
  Catalogue catalogue;
  Reading entry;
  // Closes the current entry and starts a blank one. An entry without a readable msgstr, a fuzzy
  // one or one with an empty translation is dropped; when an id comes twice, the later translation
  // replaces the earlier.
  auto finish = [&] {
    if (entry.hasId && entry.hasTranslation && !entry.fuzzy) {
      if (entry.id.empty()) {
        catalogue.header_ = entry.translation;
      } else if (!entry.translation.empty()) {
        catalogue.entries_[entry.id] = entry.translation;
      }
    }
    entry = Reading{};
  };
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    auto fault = [&](const char* what) {
      if (errors) errors->push_back("line " + std::to_string(number) + ": " + what);
    };
    if (line.empty() || line == "\r") continue;
    if (line.front() == '#') {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
        // The fuzzy mark stands above the msgid it belongs to, so the entry before it must be
        // closed first, or the mark would drop that one instead.
        if (entry.hasId) finish();
        entry.fuzzy = true;
      }
      continue;
    }
    if (line.front() == '"') {
      const auto more = Quoted(line);
      if (!more || !entry.open) {
        fault(more ? "a string outside an entry" : "a string it cannot read");
        continue;
      }
      *entry.open += *more;
      continue;
    }
    const size_t space = line.find(' ');
    const std::string_view keyword = line.substr(0, space);
    // A keyword with no space after it has no value and is treated like an unreadable string.
    const auto value = space == std::string_view::npos ? std::nullopt : Quoted(Trimmed(line.substr(space + 1)));
    if (keyword == "msgid") {
      if (entry.hasId) finish();
      if (!value) {
        fault("a msgid it cannot read");
        continue;
      }
      entry.id = *value;
      entry.hasId = true;
      entry.open = &entry.id;
    } else if (keyword == "msgstr") {
      if (!entry.hasId || !value) {
        fault(entry.hasId ? "a msgstr it cannot read" : "a msgstr without its msgid");
        // Without this, continuation lines of the bad msgstr would be added to the id.
        entry.open = nullptr;
        continue;
      }
      entry.translation = *value;
      entry.hasTranslation = true;
      entry.open = &entry.translation;
    } else if (keyword == "msgctxt" || keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      fault("contexts and plurals are not used here");
      // Continuations of the skipped line are then reported too, instead of joining the string
      // read before it.
      entry.open = nullptr;
    } else {
      fault("not a line of a .po file");
    }
  }
  // No msgid follows the last entry to close it.
  finish();
  for (const auto& [id, translation] : catalogue.entries_) {
    if (id.find("{}") == std::string::npos) continue;
    Pattern pattern;
    size_t at = 0;
    // "{} is now {}" becomes the literals "", " is now " and "": empty ends are kept, so there is
    // one literal more than there are slots.
    for (size_t slot; (slot = id.find("{}", at)) != std::string::npos; at = slot + 2) {
      pattern.literals.push_back(id.substr(at, slot - at));
    }
    pattern.literals.push_back(id.substr(at));
    pattern.translation = translation;
    catalogue.patterns_.push_back(std::move(pattern));
  }
  // A pattern held at its ends ("{}; press another key") is tried before one open at
  // both ("{} is already used for {}"), which would otherwise swallow the end into a slot;
  // among alike ones, the one with more fixed text first.
  auto rank = [](const Pattern& p) {
    size_t size = 0;
    for (const std::string& l : p.literals) size += l.size();
    const int ends = !p.literals.front().empty() + !p.literals.back().empty();
    return std::pair{ends, size};
  };
  // The map has no fixed order, so the literals break ties and the patterns are tried in the same
  // order on every load.
  std::sort(catalogue.patterns_.begin(), catalogue.patterns_.end(), [&](const Pattern& a, const Pattern& b) {
    return rank(a) != rank(b) ? rank(a) > rank(b) : a.literals < b.literals;
  });
  return catalogue;
}

const std::string* Catalogue::Find(const std::string& id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

// The name must match in case and start its line: for "Language", the line "Language: de" gives
// "de".
std::string Catalogue::Header(const std::string& field) const {
  const std::string key = field + ":";
  size_t at = 0;
  while (at < header_.size()) {
    const size_t end = header_.find('\n', at);
    const std::string_view line = std::string_view(header_).substr(at, end - at);
    if (line.starts_with(key)) return std::string(Trimmed(line.substr(key.size())));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return "";
}

// Only digits are taken, so "1.5" becomes "{}.{}" with the parts "1" and "5".
std::string Catalogue::Template(std::string_view line, std::vector<std::string>* numbers) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    if (!IsDigit(line[i])) {
      out += line[i++];
      continue;
    }
    const size_t start = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    if (numbers) numbers->emplace_back(line.substr(start, i - start));
    out += "{}";
  }
  return out;
}

// Slots are filled in the order they stand in the translation, and "{}" inside a part is not
// filled again. An empty result means the slot and part counts differ, and callers then try their
// next way.
std::string Catalogue::Fill(const std::string& translation, const std::vector<std::string>& parts) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < translation.size(); ++i) {
    if (translation.compare(i, 2, "{}") == 0) {
      // A translation asking for more slots than its English text has is a broken entry.
      if (next == parts.size()) return "";
      out += parts[next++];
      ++i;
    } else {
      out += translation[i];
    }
  }
  return next == parts.size() ? out : "";
}

bool Catalogue::Match(const Pattern& pattern, const std::string& line, std::vector<std::string>* parts) {
  const auto& literals = pattern.literals;
  if (!line.starts_with(literals.front()) || !line.ends_with(literals.back())) return false;
  // The two ends may not overlap: "aba" starts with "ab" and ends with "ba" but is too short to
  // hold both.
  if (line.size() < literals.front().size() + literals.back().size()) return false;
  // Each slot takes the shortest part that lets the next literal follow; the last slot
  // takes what is left before the closing literal.
  size_t at = literals.front().size();
  const size_t end = line.size() - literals.back().size();
  // Searching from at + 1 keeps each slot at least one character long. For "Jump is now Space" and
  // " is now ", at is 0 and the literal is found at 4, so the part is "Jump"; at becomes 12, and
  // with end at 17 the last part is "Space".
  for (size_t i = 1; i + 1 < literals.size(); ++i) {
    const size_t found = line.find(literals[i], at + 1);
    if (found == std::string::npos || found + literals[i].size() > end) return false;
    parts->push_back(line.substr(at, found - at));
    at = found + literals[i].size();
  }
  if (end <= at) return false;
  parts->push_back(line.substr(at, end - at));
  return true;
}

std::string Catalogue::TranslateLine(const std::string& line, int depth) const {
  if (const std::string* whole = Find(line)) return *whole;
  std::vector<std::string> numbers;
  const std::string numbered = Template(line, &numbers);
  // Without digits the template equals the line, which was just looked up.
  if (const std::string* translated = numbers.empty() ? nullptr : Find(numbered)) {
    if (std::string out = Fill(*translated, numbers); !out.empty()) return out;
  }
  // At the depth limit a part can still be found whole or by its numbers; only patterns, which
  // would recurse further, are left out.
  if (depth >= MAX_DEPTH) return line;
  for (const Pattern& pattern : patterns_) {
    std::vector<std::string> parts;
    if (!Match(pattern, line, &parts)) continue;
    for (std::string& part : parts) part = TranslateLine(part, depth + 1);
    if (std::string out = Fill(pattern.translation, parts); !out.empty()) return out;
  }
  return line;
}

// The reference points into shown_ and stays good as the map grows, but not past the clear below.
const std::string& Catalogue::Translate(const std::string& text) const {
  if (const auto it = shown_.find(text); it != shown_.end()) return it->second;
  std::string out;
  // A text of several lines may be one entry, so it is tried before being split.
  if (const std::string* whole = Find(text)) {
    out = *whole;
  } else {
    size_t at = 0;
    for (;;) {
      const size_t end = text.find('\n', at);
      out += TranslateLine(text.substr(at, end - at), 0);
      if (end == std::string::npos) break;
      out += '\n';
      at = end + 1;
    }
  }
  // Texts made afresh each frame (a clock) would pile up: start over past a bound.
  if (shown_.size() >= MAX_SHOWN) shown_.clear();
  return shown_.emplace(text, std::move(out)).first->second;
}

}  // namespace platform

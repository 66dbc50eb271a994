/*
 * Checks that UTF-8 bytes decode to the right code points and that faulty bytes turn into
 * replacement characters without stalling or overrunning the input. A table compares whole strings
 * through the one-argument decoder. A second test steps the two-argument decoder by hand and
 * watches the position it advances.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/Utf8.h"

namespace platform {
namespace {

struct Utf8Case {
  const char* label;
  std::string bytes;
  std::u32string expected;
};

class Utf8Decoding : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, GivesCodePointsAndReplacesFaults) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
}

// Short name to keep the table readable; each R stands for one replacement expected in the output.
const char32_t R = REPLACEMENT_CHARACTER;

// The number of replacements matters. A cut-off but so far valid start, such as E2 82, gives one.
// In E0 80 AF the second byte cannot follow E0, so each of the three bytes is replaced by itself;
// surrogates and values above U+10FFFF go the same way. A byte that breaks a sequence is decoded
// afresh, so the x after E2 82 survives. The row with a NUL passes explicit lengths, because a
// plain literal would end there.
INSTANTIATE_TEST_SUITE_P(Table, Utf8Decoding,
                         testing::Values(Utf8Case{"empty", "", U""}, Utf8Case{"ascii", "Key 42", U"Key 42"},
                                         Utf8Case{"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                                         Utf8Case{"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                                         Utf8Case{"three bytes", "\xE2\x82\xAC", U"\u20AC"},
                                         Utf8Case{"four bytes", "\xF0\x9F\x97\x9D", U"\U0001F5DD"},
                                         Utf8Case{"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                                         Utf8Case{"lone continuation", "a\x80z", {U'a', R, U'z'}},
                                         Utf8Case{"invalid lead bytes", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
                                         Utf8Case{"overlong two bytes", "\xC0\xAF", {R, R}},
                                         Utf8Case{"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
                                         Utf8Case{"surrogate", "\xED\xA0\x80", {R, R, R}},
                                         Utf8Case{"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
                                         Utf8Case{"truncated at end", "ok\xE2\x82", {U'o', U'k', R}},
                                         Utf8Case{"truncated four at end", "\xF0\x9F\x97", {R}},
                                         Utf8Case{"truncated before ascii", "\xE2\x82x", {R, U'x'}},
                                         Utf8Case{"truncated before new lead", "\xC3\xC3\xA9", {R, U'\u00E9'}}),
                         test::LabelName<Utf8Case>);

TEST(Utf8Decoding, AlwaysAdvancesAndStopsAtTheEnd) {
  // Every cut of a multi-byte string must decode without reading past it.
  std::string text = "\xF0\x9F\x97\x9D\xE2\x82\xAC\xC3\xA9";
  // The full text is 4 + 3 + 2 bytes, so the cuts fall at sequence boundaries as well as inside
  // each sequence.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    std::string_view part(text.data(), cut);
    std::size_t pos = 0;
    std::size_t steps = 0;
    while (pos < part.size()) {
      std::size_t before = pos;
      DecodeUtf8(part, pos);
      // A step that consumed nothing would keep this loop running forever, so it ends the test at
      // once.
      ASSERT_GT(pos, before);
      ASSERT_LE(pos, part.size());
      ++steps;
    }
    EXPECT_LE(steps, part.size());
  }
  // Called at the very end, the decoder returns a replacement and leaves the position alone, so
  // callers must check the position themselves to know when to stop.
  std::size_t pos = 3;
  EXPECT_EQ(DecodeUtf8(std::string_view("abc"), pos), R);
  EXPECT_EQ(pos, 3u);
}

}  // namespace
}  // namespace platform

/*
 * Checks which nesting the JSON parser refuses and how precisely its Fault places a problem, with
 * generated nesting, brackets inside a string and a cut-off literal.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonText.h"

namespace platform {
namespace {

// Even levels open a list and odd ones an object with the key "k"; the second loop closes them in
// reverse.
std::string Nested(int depth, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\": " : "[";
  text += inner;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
  return text;
}

TEST(JsonText, RefusesNestingPastTheLimitWithItsPlace) {
  EXPECT_TRUE(JsonText::Parse(Nested(JsonText::MAX_DEPTH)));
  JsonText::Fault fault;
  // The 64 allowed openings take 1 and 6 characters in turn, 32 * 7 = 224 columns, so the 65th
  // stands at column 225.
  EXPECT_FALSE(JsonText::Parse(Nested(JsonText::MAX_DEPTH + 1), &fault));
  EXPECT_EQ(fault.Text(), "line 1, column 225: nested deeper than 64 levels");
  EXPECT_FALSE(JsonText::Parse("\n\n" + Nested(100000), &fault));
  EXPECT_EQ(fault.line, 3u);
}

TEST(JsonText, BracketsInsideTextAreNotNesting) {
  const std::string text = "[\"" + std::string(200, '[') + "\\\"{\"]";
  const auto parsed = JsonText::Parse(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)[0].get<std::string>(), std::string(200, '[') + "\"{");
}

TEST(JsonText, BadTextSaysWhereAndWhat) {
  JsonText::Fault fault;
  EXPECT_FALSE(JsonText::Parse("{\n  \"a\": tru\n}", &fault));
  EXPECT_EQ(fault.line, 2u);
  EXPECT_NE(fault.what.find("invalid literal"), std::string::npos) << fault.what;
}

}  // namespace
}  // namespace platform

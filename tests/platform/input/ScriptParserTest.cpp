/*
 * Checks how input scripts, with one "FRAME verb ..." command per line, are turned into events and
 * error messages. Most tests pass text straight to ScriptParser::Parse together with a file name
 * that is used only in the messages; two go through ParseFile with real paths. A result holds
 * events and errors side by side, so one faulty line does not cost the others. The tests compare
 * the messages word for word, so a change of wording in the parser has to be made here too.
 */
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/input/ScriptParser.h"

namespace platform {
namespace {

// One line of script and the event it must give. Fields that a verb does not use hold fillers: 0,
// PRESS or an empty name.
struct ValidCase {
  const char* line;
  int64_t frame;
  ScriptVerb verb;
  // An SDL keycode for key lines and an SDL controller button for pad lines.
  int32_t code;
  ScriptAction action;
  const char* name;
  float value;
};

// The table also fixes the finer rules. Key and button names ignore case and may contain spaces,
// as in "Left Shift". Tabs and repeated blanks separate words, and a trailing carriage return is
// dropped. A # after a blank starts a comment, but inside a word, as in "Level#2", it belongs to
// the name. Frame 1000000 is the highest allowed.
TEST(ScriptParser, ReadsEveryVerb) {
  const ValidCase cases[] = {
      {"0 key Space down", 0, ScriptVerb::KEY, SDLK_SPACE, ScriptAction::DOWN, "", 0},
      {"12 key q press", 12, ScriptVerb::KEY, SDLK_q, ScriptAction::PRESS, "", 0},
      {"3 key Left Shift up", 3, ScriptVerb::KEY, SDLK_LSHIFT, ScriptAction::UP, "", 0},
      {"  7\tkey  RETURN   press  ", 7, ScriptVerb::KEY, SDLK_RETURN, ScriptAction::PRESS, "", 0},
      {"5 pad start press", 5, ScriptVerb::PAD, SDL_CONTROLLER_BUTTON_START, ScriptAction::PRESS, "", 0},
      {"5 pad A down # jump", 5, ScriptVerb::PAD, SDL_CONTROLLER_BUTTON_A, ScriptAction::DOWN, "", 0},
      {"40 click PlayButton", 40, ScriptVerb::CLICK, 0, ScriptAction::PRESS, "PlayButton", 0},
      {"41 click Select Button 2  ", 41, ScriptVerb::CLICK, 0, ScriptAction::PRESS, "Select Button 2", 0},
      {"42 click Level#2", 42, ScriptVerb::CLICK, 0, ScriptAction::PRESS, "Level#2", 0},
      {"9 joystick -0.5", 9, ScriptVerb::JOYSTICK, 0, ScriptAction::PRESS, "", -0.5f},
      {"9 joystick 1", 9, ScriptVerb::JOYSTICK, 0, ScriptAction::PRESS, "", 1},
      {"1000000 quit\r", 1000000, ScriptVerb::QUIT, 0, ScriptAction::PRESS, "", 0},
  };
  for (const auto& c : cases) {
    const auto result = ScriptParser::Parse(c.line, "run.txt");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(result.ok()) << c.line << ": " << result.errors.front();
    ASSERT_EQ(result.events.size(), 1u) << c.line;
    const ScriptEvent& e = result.events.front();
    EXPECT_EQ(e.frame, c.frame) << c.line;
    EXPECT_EQ(e.verb, c.verb) << c.line;
    EXPECT_EQ(e.name, c.name) << c.line;
    // Exact comparison works here because -0.5, 0 and 1 have exact float values.
    EXPECT_EQ(e.value, c.value) << c.line;
    // For click, joystick and quit, code and action are fillers in the table, so they are not
    // compared.
    if (c.verb == ScriptVerb::KEY || c.verb == ScriptVerb::PAD) {
      EXPECT_EQ(e.code, c.code) << c.line;
      EXPECT_EQ(e.action, c.action) << c.line;
    }
  }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndSortsByFrameKeepingFileOrder) {
  // The text starts with a UTF-8 byte order mark, which has to be skipped for the first line to
  // count as a comment. The last line has no newline and must still be read.
  const auto result = ScriptParser::Parse(
      "\xEF\xBB\xBF# a recording\n"
      "\n"
      "   \t\n"
      "20 key d up\r\n"
      "   # indented comment\n"
      "5 key d down\n"
      "20 key space press\n"
      "5 joystick 0.25",
      "run.txt");
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.events.size(), 4u);
  EXPECT_EQ(result.events[0].line, 6);
  EXPECT_EQ(result.events[1].line, 8);
  EXPECT_EQ(result.events[2].line, 4);
  EXPECT_EQ(result.events[3].line, 7);
}

TEST(ScriptParser, EachBadLineGivesOneErrorNamingFileAndLine) {
  // The pairs hold std::string because one line is built at run time: 8 + 5000 characters, over
  // the limit of 4096. The large frame numbers exceed 32 and 64 bits and must be refused, not
  // wrapped into range. Verbs, unlike key names, are case-sensitive, so "Key" is unknown. "nan"
  // needs refusing by itself, since a comparison with -1 and 1 alone would not catch it.
  const std::pair<std::string, std::string> cases[] = {
      {"3000000000 quit", "run.txt:1: bad frame number \"3000000000\" (expected a whole number from 0 to 1000000)"},
      {"1000001 quit", "run.txt:1: bad frame number \"1000001\" (expected a whole number from 0 to 1000000)"},
      {"3 click " + std::string(5000, 'A'), "run.txt:1: the line is longer than 4096 characters"},
      {"x key q press", "run.txt:1: bad frame number \"x\" (expected a whole number from 0 to 1000000)"},
      {"-1 quit", "run.txt:1: bad frame number \"-1\" (expected a whole number from 0 to 1000000)"},
      {"1.5 quit", "run.txt:1: bad frame number \"1.5\" (expected a whole number from 0 to 1000000)"},
      {"99999999999999999999 quit",
       "run.txt:1: bad frame number \"99999999999999999999\" (expected a whole number from 0 to 1000000)"},
      {"3", "run.txt:1: missing verb after the frame number"},
      {"3 jump", "run.txt:1: unknown verb \"jump\" (expected key, pad, click, joystick or quit)"},
      {"3 Key q press", "run.txt:1: unknown verb \"Key\" (expected key, pad, click, joystick or quit)"},
      {"3 key q", "run.txt:1: expected: FRAME key NAME down|up|press"},
      {"3 key q hold", "run.txt:1: bad action \"hold\" (expected down, up or press)"},
      {"3 key Nope press", "run.txt:1: unknown key \"Nope\""},
      {"3 pad turbo down", "run.txt:1: unknown gamepad button \"turbo\""},
      {"3 pad a", "run.txt:1: expected: FRAME pad NAME down|up|press"},
      {"3 click", "run.txt:1: expected: FRAME click OBJECT_NAME"},
      {"3 joystick", "run.txt:1: expected: FRAME joystick X (X from -1 to 1)"},
      {"3 joystick 0.5 0.5", "run.txt:1: expected: FRAME joystick X (X from -1 to 1)"},
      {"3 joystick left", "run.txt:1: bad joystick value \"left\" (expected a number from -1 to 1)"},
      {"3 joystick nan", "run.txt:1: bad joystick value \"nan\" (expected a number from -1 to 1)"},
      {"3 joystick 1.5", "run.txt:1: joystick value \"1.5\" is outside -1 to 1"},
      {"3 quit now", "run.txt:1: unexpected text after quit"},
  };
  for (const auto& [line, error] : cases) {
    const auto result = ScriptParser::Parse(line, "run.txt");
    // A faulty line must not leave a half-read event behind.
    EXPECT_TRUE(result.events.empty()) << line;
    ASSERT_EQ(result.errors.size(), 1u) << line;
    EXPECT_EQ(result.errors.front(), error);
  }
}

TEST(ScriptParser, GoodLinesSurviveBadOnesAndErrorsStayPrintable) {
  const auto result = ScriptParser::Parse("1 key q press\n2 bogus\n3 quit\n4 key \x01\x02\xff press\n", "r.txt");
  ASSERT_EQ(result.events.size(), 2u);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{"r.txt:2: unknown verb \"bogus\" (expected key, pad, click, joystick or quit)",
                                      "r.txt:4: unknown key \"???\""}));
}

// A script of nothing but mistakes once printed a line for each of millions.
TEST(ScriptParser, ManyBadLinesAreReportedUpToACountThenSummed) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "x\n";
  const auto result = ScriptParser::Parse(text, "r.txt");
  // The extra entry is the summary. With 1000 faulty lines and 980 of them not shown, 20 are
  // reported one by one.
  ASSERT_EQ(result.errors.size(), ScriptParser::MAX_REPORTED_ERRORS + 1);
  // rfind with position 0 looks only at the start of the string, so this tests for a prefix.
  EXPECT_EQ(result.errors.front().rfind("r.txt:1: ", 0), 0u) << result.errors.front();
  EXPECT_EQ(result.errors.back(), "r.txt: 980 more faulty lines not shown");
}

TEST(ScriptParser, MissingFileIsOneError) {
  const auto missing = std::filesystem::temp_directory_path() / "cavekey-no-such-script.txt";
  const auto result = ScriptParser::ParseFile(missing);
  ASSERT_EQ(result.errors.size(), 1u);
  // The fault concerns the whole file, so the message has the path but no line number.
  EXPECT_EQ(result.errors.front(), missing.string() + ": cannot open the script");
  // A folder must fail too. On Linux opening one for reading can succeed and only the read fails,
  // so checking the open alone is not enough.
  EXPECT_FALSE(ScriptParser::ParseFile(std::filesystem::temp_directory_path()).ok());
}

TEST(ScriptParser, ReadsAFile) {
  const auto path = std::filesystem::temp_directory_path() / "cavekey-input-script-test.txt";
  {
    // The inner block closes the stream, which writes out the text before ParseFile reads the
    // file.
    std::ofstream out(path);
    out << "0 key d down\n10 wat\n";
  }
  const auto result = ScriptParser::ParseFile(path);
  // The result already holds all that the checks need, so the file can go before them.
  std::filesystem::remove(path);
  EXPECT_EQ(result.events.size(), 1u);
  EXPECT_EQ(result.errors,
            (std::vector<std::string>{path.string() + ":2: unknown verb \"wat\" (expected key, pad, click, "
                                                      "joystick or quit)"}));
}

TEST(ScriptParser, RandomBytesNeverBreakIt) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string alphabet = "0123456789 \t\n\r#-.keypadclickjoystickquitdownuppress";
  // The zero byte is appended separately because building a string from a literal stops at the
  // first one. The alphabet is made of digits, separators and the letters of the verbs and
  // actions, so that some texts get further than the frame number.
  alphabet += '\0';
  alphabet += '\xff';
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const auto result = ScriptParser::Parse(text, "fuzz");
    // Finishing without a crash is half of the test; the other half is that each message stays on
    // one line whatever bytes the script held.
    for (const auto& error : result.errors) EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace platform

/*
 * Feeds hand-made SDL events to an SdlInputSource and checks what arrives in the Input it writes
 * to. Most tests need neither a window nor a device: the fixture's helpers fill in an SDL_Event
 * and pass it to Feed, and the test then asks Input about keys, pointers, buttons or axes. Changes
 * that last one frame, such as a key going down, stay visible until the next BeginFrame. The last
 * two tests call Start with folders holding controller mapping files and ask SDL which mapping it
 * took up.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputSource.h"

namespace platform {
namespace {

class SdlInputSourceTest : public ::testing::Test {
 protected:
  SdlInputSourceTest() : source(input, &log) {
    log.SetCapture(true);
    log.SetQuiet(true);
    input.BeginFrame();
  }

  // A repeat other than 0 marks the event as the keyboard's auto-repeat of a key that is already
  // held. The empty braces zero the fields not set here.
  void Key(SDL_EventType type, SDL_Keycode key, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = static_cast<Uint8>(repeat);
    source.Feed(e);
  }
  // SDL gives touch positions as fractions of the window from 0 to 1, not in pixels. The default
  // device is an ordinary one, unlike SDL_MOUSE_TOUCHID.
  void Finger(SDL_EventType type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    source.Feed(e);
  }
  // Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made up from a touch; 0 is an
  // ordinary mouse.
  void MouseButton(SDL_EventType type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    source.Feed(e);
  }

  // log and input must be declared before source, whose constructor is given both: members are
  // built in this order and destroyed in reverse.
  Log log;
  Input input;
  SdlInputSource source;
};

TEST_F(SdlInputSourceTest, KeysIgnoreAutoRepeat) {
  Key(SDL_KEYDOWN, SDLK_q);
  EXPECT_TRUE(input.GetKeyDown("Q"));
  // Without a new frame the first press would still count as down, and the check on the repeat
  // would prove nothing.
  input.BeginFrame();
  Key(SDL_KEYDOWN, SDLK_q, 1);
  EXPECT_FALSE(input.GetKeyDown("Q"));
  EXPECT_TRUE(input.GetKey("Q"));
  Key(SDL_KEYUP, SDLK_q);
  EXPECT_TRUE(input.GetKeyUp("Q"));
}

TEST_F(SdlInputSourceTest, TouchBecomesWindowCoordinatesAndItsMouseEchoIsDropped) {
  source.SetWindowSize(1000, 500);
  Finger(SDL_FINGERDOWN, 3, 0.5f, 0.2f);
  MouseButton(SDL_MOUSEBUTTONDOWN, 500, 100, SDL_TOUCH_MOUSEID);
  // The echo falls on the same spot as the touch, so only the count shows that it was dropped.
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_EQ(input.pointers()[0].id, 3);
  // In a window of 1000 x 500 the fractions give 0.5 * 1000 = 500 and 0.2 * 500 = 100.
  EXPECT_EQ(input.pointers()[0].position, Vec2(500, 100));
  Finger(SDL_FINGERMOTION, 3, 0.1f, 1.0f);
  EXPECT_EQ(input.FindPointer(3)->position, Vec2(100, 500));
  // Touches SDL makes up from the mouse are dropped too.
  Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  EXPECT_EQ(input.FindPointer(9), nullptr);
  Finger(SDL_FINGERUP, 3, 0.1f, 1.0f);
  // A lifted pointer can still be found in the frame of its release, so that code reading Input
  // sees the end of the touch.
  EXPECT_TRUE(input.FindPointer(3)->upThisFrame);
}

TEST_F(SdlInputSourceTest, MouseLeftButtonIsAPointer) {
  MouseButton(SDL_MOUSEBUTTONDOWN, 40, 30);
  const Pointer* mouse = input.FindPointer(Input::MOUSE_POINTER);
  ASSERT_NE(mouse, nullptr);
  EXPECT_EQ(mouse->position, Vec2(40, 30));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 41;
  move.motion.y = 31;
  source.Feed(move);
  EXPECT_EQ(input.FindPointer(Input::MOUSE_POINTER)->position, Vec2(41, 31));
  // Motion updates both the pressed pointer and the separate mouse position.
  EXPECT_EQ(input.mousePosition(), Vec2(41, 31));
  MouseButton(SDL_MOUSEBUTTONUP, 41, 31);
  EXPECT_TRUE(input.FindPointer(Input::MOUSE_POINTER)->upThisFrame);
}

TEST_F(SdlInputSourceTest, ControllerEventsAndFocus) {
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 2;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  source.Feed(button);
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 2;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // The 16-bit axis reaches one step further down than up, -32768 against 32767. The result must
  // still be exactly -1, so dividing by 32767 alone, without a clamp, would overshoot.
  axis.caxis.value = -32768;
  source.Feed(axis);
  EXPECT_EQ(input.GetAxis("Horizontal"), -1);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // Losing focus has to let go of everything held, since a release that happens while another
  // window has the focus may not be reported and the button would stay down.
  source.Feed(focus);
  EXPECT_TRUE(input.focusLost());
  EXPECT_FALSE(input.GetButton("Jump"));
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  // The same event is used again; only its kind changes.
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  source.Feed(focus);
  EXPECT_FALSE(input.focusLost());
}

TEST_F(SdlInputSourceTest, StartsWithoutPadsAndLoadsTheMappingFile) {
  const auto content = std::filesystem::temp_directory_path() / "cavekey-input-content";
  std::filesystem::create_directories(content);
  const char* guid = "03000000cafe0000beef000000000000";
  {
    std::ofstream out(content / SdlInputSource::MAPPINGS_FILE);
    // The file opens with a comment line, which must not keep the mapping after it from being
    // read.
    out << "# test pad\n" << guid << ",Cave Test Pad,a:b0,b:b1,start:b7,leftx:a0,platform:Linux,\n";
  }
  const bool started = source.Start(content);
  // Cleaned up before the skip below, because GTEST_SKIP returns from the test at once.
  std::filesystem::remove_all(content);
  if (!started) GTEST_SKIP() << "no game controller support here";
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr);
  EXPECT_NE(std::string(mapping).find("Cave Test Pad"), std::string::npos);
  // SDL allocates the mapping string for the caller, who has to release it with SDL_free.
  SDL_free(mapping);

  // A pad announced but gone by the time it is opened: no crash, nothing opened.
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  // In an added event which is a device index, in a removed one an instance id, so the two 42s are
  // different kinds of number.
  added.cdevice.which = 42;
  source.Feed(added);
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 42;
  source.Feed(removed);
  EXPECT_EQ(source.padCount(), 0);
}

// The player's own mappings in the save folder are read after the content's, so for
// the same pad the player's line wins.
TEST_F(SdlInputSourceTest, ThePlayersMappingsInTheSaveFolderWinOverTheContents) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto root = std::filesystem::temp_directory_path() / ("cavekey-input-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "content");
  std::filesystem::create_directories(root / "save");
  const char* guid = "03000000cafe0000f00d000000000000";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before Start reads it.
  std::ofstream(root / "content" / SdlInputSource::MAPPINGS_FILE)
      << guid << ",Content Pad,a:b0,b:b1,start:b7,leftx:a0,platform:Linux,\n";
  std::ofstream(root / "save" / SdlInputSource::MAPPINGS_FILE)
      << guid << ",Players Pad,a:b1,b:b0,start:b7,leftx:a0,platform:Linux,\n";
  const bool started = source.Start(root / "content", root / "save");
  std::filesystem::remove_all(root);
  if (!started) GTEST_SKIP() << "no game controller support here";
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr);
  // The two lines also swap a and b, so finding a:b1 shows that the player's bindings were taken
  // along with the name.
  EXPECT_NE(std::string(mapping).find("Players Pad,a:b1"), std::string::npos) << mapping;
  SDL_free(mapping);
}

}  // namespace
}  // namespace platform

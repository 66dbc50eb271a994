/*
 * Feeds the event system one input at a time and compares the names of the clips that playback has
 * started since. The fixture's constructor puts a "tick" and a "click" in the bank, tells the
 * event system which is which, and lays out two navigable buttons plus a jump button that is not
 * navigable. Heard gives an input its own audio frame and returns the names it added. Captured
 * keys go through a real Input object instead and must leave sounds, button calls and focus
 * untouched.
 */
#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

namespace platform::test {
namespace {

// Which interface sounds the event system plays for what the player does.
class UiSoundsTest : public UiFixture {
 protected:
  UiSoundsTest() {
    for (const char* name : {"tick", "click"}) {
      SoundClip clip;
      clip.name = name;
      clip.samples.assign(16, platform::SoundClip::ToSample(0.1f));
      bank.Add(clip);
    }
    audio.UseBank(&bank);
    test.services().Set<Audio>(&audio);
    events.SetSounds("tick", "click");
    AddButton("Left", 400, 400);
    AddButton("Right", 1000, 400);
    Button& jump = AddButton("JumpButton", 1600, 100);
    jump.pressOnDown = true;
    jump.navigable = false;
  }

  // The sounds the next input starts, each on a frame of its own.
  std::vector<std::string> Heard(UiInputState input) {
    audio.SetFrame(++frame);
    // The list of started sounds keeps growing, so the entries past this count are the ones this
    // input caused.
    const size_t before = audio.started().size();
    Keys(input);
    std::vector<std::string> names;
    for (size_t i = before; i < audio.started().size(); ++i) names.push_back(audio.started()[i].name);
    return names;
  }
  static UiInputState Key(bool UiInputState::*flag) {
    UiInputState s;
    s.*flag = true;
    return s;
  }
  static UiInputState TapAt(float x, float y) {
    UiInputState s;
    s.pointers.push_back({1, Window(x, y), false, true, true});
    return s;
  }

  SoundBank bank;
  Audio audio;
  int64_t frame = 0;
};

TEST_F(UiSoundsTest, FocusTicksAndPressesClickButPlayControlsStayQuiet) {
  using Names = std::vector<std::string>;
  // The steps share one focus, so their order matters: the second key moves from Left to Right,
  // and the third finds nothing because JumpButton cannot be navigated to.
  const struct {
    const char* what;
    UiInputState input;
    Names heard;
  } steps[] = {
      {"the first key shows the focus", Key(&UiInputState::right), {"tick"}},
      {"moving it", Key(&UiInputState::right), {"tick"}},
      {"nowhere further that way", Key(&UiInputState::right), {}},
      {"pressing the focused button", Key(&UiInputState::submit), {"click"}},
      {"a tap on a button", TapAt(450, 450), {"click"}},
      {"a tap on nothing", TapAt(50, 950), {}},
      {"the on-screen jump button", TapAt(1650, 150), {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(Heard(step.input), step.heard);
  }
  audio.SetFrame(++frame);
  events.ClickByName(scene(), "Right");
  EXPECT_EQ(audio.started().back().name, "click") << "a scripted click sounds like a real one";
}

TEST_F(UiSoundsTest, ACapturedKeyNeitherMovesNorPresses) {
  Input input;
  input.SetKeyCapture(true);
  for (int32_t key : {SDLK_RIGHT, SDLK_RETURN, SDLK_ESCAPE}) {
    input.BeginFrame();
    input.SetKey(key, true);
    audio.SetFrame(++frame);
    events.ProcessInput(scene(), input, WINDOW);
    // Capture still reports the key here, so whoever asked for it can read it while the event
    // system stays still.
    EXPECT_EQ(input.keyWentDown(), key);
    input.SetKey(key, false);
  }
  EXPECT_TRUE(audio.started().empty());
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_FALSE(events.focusVisible());
}

}  // namespace
}  // namespace platform::test

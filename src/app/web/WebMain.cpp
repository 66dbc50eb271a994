// The browser's entry: the window loop on the page's frame callback, the save folder
// in the browser's storage (web/pre.js mounts and syncs it), and the hooks the page
// and its tests call.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "app/WindowLoop.h"
#include "platform/core/GameObject.h"
#include "platform/data/StateDump.h"
#include "platform/ui/UiLayout.h"

namespace {

// Mounted by web/pre.js on the browser's storage before main runs.
constexpr const char* SAVE_DIR = "/save";

std::unique_ptr<cavekey::WindowLoop> loop;
std::string stateText;
double lastMs = 0;
int seenHides = 0;
bool covered = false;
// A test may hold the clock: frames then run only when it steps them, each at the fixed
// frame time, so what it looks at cannot slip past between two of its looks. -1: the
// page's own clock.
int heldSteps = -1;

void SendFocus(bool focused) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
}

// A hidden tab (the phone's interruption) or the portrait hint pause the game as a
// focus loss does. A hidden tab gets no frames at all, so the page counts the hides
// and the first frame back sees the count move.
void FollowPageCover() {
  const int hides = EM_ASM_INT({ return Module.cavekeyPage.hides; });
  const bool nowCovered = EM_ASM_INT({ return Module.cavekeyPage.covered() ? 1 : 0; }) != 0;
  const bool hiddenMeanwhile = hides != seenHides;
  seenHides = hides;
  if (hiddenMeanwhile || (nowCovered && !covered)) SendFocus(false);
  if (!nowCovered && (covered || hiddenMeanwhile)) SendFocus(true);
  covered = nowCovered;
}

// The seconds this frame plays: the page's time since the last one, or under a held
// clock the fixed frame time (a negative answer: no frame now).
float FrameSeconds(double now) {
  if (heldSteps == 0) return -1;
  if (heldSteps > 0) {
    --heldSteps;
    return loop->runtime().frameSeconds();
  }
  return lastMs > 0 ? static_cast<float>((now - lastMs) / 1000.0) : loop->runtime().frameSeconds();
}

void OneFrame(void*) {
  const double now = emscripten_get_now();
  const float seconds = FrameSeconds(now);
  if (seconds < 0) return;
  const bool first = lastMs == 0;
  lastMs = now;
  FollowPageCover();
  if (!loop->Frame(seconds)) {
    emscripten_cancel_main_loop();
    return;
  }
  if (first) EM_ASM({ Module.cavekeyPage.firstFrame(); });
}

bool TouchDevice() {
  return EM_ASM_INT({ return ('ontouchstart' in window) || navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
}

}  // namespace

extern "C" {

// The scene's state dump as JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* cavekey_state() {
  if (!loop) return "";
  stateText = platform::StateDump::Write(loop->runtime().scene(), loop->runtime().settings()).dump();
  return stateText.c_str();
}

// Frames played so far; -1 before the game started.
EMSCRIPTEN_KEEPALIVE int cavekey_frame() { return loop ? static_cast<int>(loop->frame()) : -1; }

// Where the front-most active control of that object name lies on the page, in CSS
// pixels: "[x, y, width, height]", or "" when none shows (for tests that touch it).
EMSCRIPTEN_KEEPALIVE const char* cavekey_ui_rect(const char* name) {
  stateText.clear();
  if (!loop || !name) return "";
  const platform::Vec2 space(loop->pointsWide(), loop->pointsHigh());
  for (const auto& element : platform::UiLayout::Collect(loop->runtime().scene(), space)) {
    if (element.object->name != name) continue;
    const auto& r = element.pixels;
    stateText = nlohmann::json::array({r.x, r.y, r.w, r.h}).dump();
  }
  return stateText.c_str();
}

EMSCRIPTEN_KEEPALIVE int cavekey_script_done() { return loop && loop->scriptDone() ? 1 : 0; }

// Holds the clock (the page's frames stop playing), or gives it back to the page.
EMSCRIPTEN_KEEPALIVE void cavekey_hold_clock(int hold) {
  heldSteps = hold ? 0 : -1;
  // The page's clock counts from now, not from the last frame before the hold.
  if (!hold && lastMs > 0) lastMs = emscripten_get_now();
}

EMSCRIPTEN_KEEPALIVE int cavekey_clock_held() { return heldSteps >= 0 ? 1 : 0; }

// Under a held clock, plays that many more frames, one a page frame.
EMSCRIPTEN_KEEPALIVE void cavekey_step(int frames) {
  if (heldSteps >= 0 && frames > 0) heldSteps += frames;
}
}

int main(int argc, char** argv) {
  auto parsed = cavekey::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  for (const auto& error : parsed.errors) std::fprintf(stderr, "cavekey: %s\n", error.c_str());
  if (!parsed.errors.empty()) return 64;
  cavekey::Options options = parsed.options;
  options.mode = cavekey::RunMode::WINDOW;
  options.saveDir = SAVE_DIR;
  // The capped log lives in memory; warnings and faults also reach the browser's console.
  options.logDir = "/tmp";
  options.touchDevice = TouchDevice();
  int status = 0;
  // No threads here: the atlas decodes on the main thread.
  loop = cavekey::WindowLoop::Start(options, {false}, &status);
  if (!loop) {
    EM_ASM({ Module.cavekeyPage.failed($0); }, status);
    return status;
  }
  loop->runtime().settings().SetSavedHandler([] { EM_ASM({ Module.cavekeyPage.saveSettings(); }); });
  emscripten_set_main_loop_arg(OneFrame, nullptr, 0, 1);
  return 0;
}

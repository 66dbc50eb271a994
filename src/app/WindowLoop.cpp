#include "app/WindowLoop.h"

#include <SDL.h>

#include <cstdio>

#include "app/FrameCap.h"
#include "app/FrameDriver.h"
#include "app/Runtime.h"
#include "app/WindowPlacement.h"
#include "flow/GameVersion.h"
#include "flow/PlayerOptions.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/input/ScriptParser.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GameWindow.h"

namespace cavekey {

namespace {

const char* const FULLSCREEN_KEY = game::PlayerOptions::FULLSCREEN_PREF;

}  // namespace

WindowLoop::~WindowLoop() {
#ifndef __EMSCRIPTEN__
  // A page's canvas has no place of its own to remember.
  if (runtime_ && window_) WindowPlacement::Store(*window_, runtime_->settings());
#endif
  if (runtime_) {
    runtime_->services().Set<platform::Display>(nullptr);
    runtime_->log().Flush();
  }
}

std::unique_ptr<WindowLoop> WindowLoop::Start(const Options& options, const Setup& setup, int* status) {
  std::unique_ptr<WindowLoop> loop(new WindowLoop());
  if (!options.script.empty()) {
    auto parsed = platform::ScriptParser::ParseFile(options.script);
    if (!parsed.ok()) {
      for (const auto& line : parsed.errors) std::fprintf(stderr, "%s\n", line.c_str());
      *status = 64;
      return nullptr;
    }
    loop->script_ = std::make_unique<platform::ScriptPlayer>(parsed.events);
  }
  loop->runtime_ = std::make_unique<Runtime>(options);
  Runtime& runtime = *loop->runtime_;
  // The window comes first; then the atlas pages decode (on a worker where there are
  // threads, at the share the window holds them at) while the content loads.
  std::string error;
  platform::WindowOptions windowOptions;
  windowOptions.title = std::string("Cave Key ") + game::GAME_VERSION;
  windowOptions.fullscreen = runtime.OpenSettings().GetInt(FULLSCREEN_KEY) != 0;
#ifndef __EMSCRIPTEN__
  WindowPlacement::Apply(runtime.settings(), windowOptions);
#endif
  loop->window_ = platform::GameWindow::Open(windowOptions, &error);
  if (!loop->window_) {
    if (error == platform::GameWindow::NO_DISPLAY) {
      std::fprintf(stderr, "cavekey: %s; to run without a window: cavekey --headless (see cavekey --help)\n",
                   error.c_str());
    } else {
      std::fprintf(stderr, "cavekey: could not open the window: %s\n", error.c_str());
    }
    runtime.log().Write("Window: " + error);
    *status = 1;
    return nullptr;
  }
  loop->frameCap_ = FrameCap::Resolve(options.frameCap, runtime.settings().GetInt(FrameCap::FRAME_CAP_PREF),
                                      loop->window_->refreshRate());
  // Nothing is presented before the start panel can be drawn whole.
  runtime.LoadArt(setup.decodeAhead, loop->window_->device().AtlasScale());
  const auto faults = runtime.Boot();
  if (!faults.empty()) {
    for (const auto& line : faults) std::fprintf(stderr, "%s\n", line.c_str());
    *status = 2;
    return nullptr;
  }
  loop->source_ = std::make_unique<platform::SdlInputSource>(runtime.input(), &runtime.log());
  loop->source_->Start(runtime.paths().content, runtime.paths().saveDir);
  runtime.services().Set<platform::Display>(loop->window_.get());
  if (runtime.options().noSound) {
    runtime.log().Write("Audio: off (--no-sound)");
  } else {
    // Opening the sound device can take a tenth of a second (a sound server starting,
    // a driver probed); the first frame does not wait for it.
    loop->soundPending_ = true;
  }
  WindowLoop* self = loop.get();
  loop->window_->SetEventHandler([self](const SDL_Event& event) {
    if (self->eventFilter_) self->eventFilter_(event);
    // A replay ignores the devices, as a headless run does.
    if (!self->Scripted()) self->source_->Feed(event);
  });
  loop->driver_ = std::make_unique<FrameDriver>(runtime);
  *status = 0;
  return loop;
}

bool WindowLoop::scriptDone() const { return scriptStopped_; }

bool WindowLoop::Frame(float seconds) {
  Runtime& runtime = *runtime_;
  runtime.input().BeginFrame();
  if (!window_->PumpEvents()) return false;
  runtime.screen().SetSize(window_->pixelSize());
  const float scale = window_->pixelScale();
  pointsWide_ = static_cast<float>(window_->pixelSize().width) / scale;
  pointsHigh_ = static_cast<float>(window_->pixelSize().height) / scale;
  source_->SetWindowSize(static_cast<int>(pointsWide_), static_cast<int>(pointsHigh_));
  driver_->SetPointerSpace(pointsWide_, pointsHigh_);
  if (Scripted()) {
    const Options& options = runtime.options();
    if (!scriptStopped_) {
      const auto actions = script_->Apply(frame_, runtime.input());
      for (const auto& name : actions.clicks) driver_->Click(name);
      scriptStopped_ = actions.quit;
    }
    if (!scriptStopped_) {
      driver_->Step(runtime.frameSeconds());
      ++frame_;
      scriptStopped_ = options.frames >= 0 ? frame_ >= options.frames : script_->finished();
    }
  } else {
    driver_->Step(seconds);
    ++frame_;
  }
  driver_->Draw(window_->device());
  window_->device().Present();
  // The atlas pages this frame did not draw from, one a frame.
  window_->device().UploadWaitingPage();
  if (soundPending_) {
    soundPending_ = false;
    sound_ = platform::AudioOutput::Open(runtime.audio().mixer(), &runtime.log());
  }
  // F11 and Alt+Enter are remembered like the settings panel's switch.
  if (window_->fullscreen() != (runtime.settings().GetInt(FULLSCREEN_KEY) != 0)) {
    runtime.settings().SetInt(FULLSCREEN_KEY, window_->fullscreen() ? 1 : 0);
  }
  return true;
}

}  // namespace cavekey

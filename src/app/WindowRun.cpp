#include "app/WindowRun.h"

#include <SDL.h>

#include <cstdio>

#include "app/FrameDriver.h"
#include "app/Runtime.h"
#include "flow/PlayerOptions.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GameWindow.h"

namespace cavekey {

namespace {

// The main camera's sky: the first picture, shown while the scene loads, is the colour
// the start panel then draws over, so starting up never flashes black.
constexpr platform::Color BOOT_BACKDROP{0.55f, 0.78f, 0.93f, 1.0f};

}  // namespace

int RunWindow(const Options& options) {
  Runtime runtime(options);
  // The window comes first and shows its backdrop at once; then the atlas pages decode
  // on a worker while the content loads.
  std::string error;
  platform::WindowOptions windowOptions;
  const char* fullscreenKey = game::PlayerOptions::FULLSCREEN_PREF;
  windowOptions.fullscreen = runtime.OpenSettings().GetInt(fullscreenKey) != 0;
  auto window = platform::GameWindow::Open(windowOptions, &error);
  if (!window) {
    std::fprintf(stderr, "cavekey: could not open the window: %s\n", error.c_str());
    return 1;
  }
  window->device().Clear(BOOT_BACKDROP);
  window->device().Present();
  runtime.LoadArt(true);
  const auto faults = runtime.Boot();
  if (!faults.empty()) {
    for (const auto& line : faults) std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
  }
  platform::SdlInputSource source(runtime.input(), &runtime.log());
  source.Start(runtime.paths().content.string());
  runtime.services().Set<platform::Display>(window.get());
  std::unique_ptr<platform::AudioOutput> sound;
  if (runtime.options().noSound) {
    runtime.log().Write("Audio: off (--no-sound)");
  } else {
    sound = platform::AudioOutput::Open(runtime.audio().mixer(), &runtime.log());
  }
  window->SetEventHandler([&](const SDL_Event& event) { source.Feed(event); });

  FrameDriver driver(runtime);
  uint64_t last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (true) {
    runtime.input().BeginFrame();
    if (!window->PumpEvents()) break;
    runtime.screen().SetSize(window->pixelSize());
    const float scale = window->pixelScale();
    const float pointsWide = static_cast<float>(window->pixelSize().width) / scale;
    const float pointsHigh = static_cast<float>(window->pixelSize().height) / scale;
    source.SetWindowSize(static_cast<int>(pointsWide), static_cast<int>(pointsHigh));
    driver.SetPointerSpace(pointsWide, pointsHigh);
    const uint64_t now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    driver.Step(seconds);
    driver.Draw(window->device());
    window->device().Present();
    // F11 and Alt+Enter are remembered like the settings panel's switch.
    if (window->fullscreen() != (runtime.settings().GetInt(fullscreenKey) != 0)) {
      runtime.settings().SetInt(fullscreenKey, window->fullscreen() ? 1 : 0);
    }
  }
  runtime.services().Set<platform::Display>(nullptr);
  runtime.log().Flush();
  return 0;
}

}  // namespace cavekey

/*
 * Runs the game without a window, either to check that content boots or to play frames from a
 * script at a fixed frame time. Each frame passes from the script player into the input, through
 * the frame driver to the scene, and may then be traced or drawn to a PNG. The final state can be
 * written once the loop ends. Script and boot faults give exit status 2, a trace or state file
 * that cannot be written gives 1.
 */
#include "app/HeadlessRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/FrameDriver.h"
#include "app/Runtime.h"
#include "platform/data/StateDump.h"
#include "platform/input/ScriptParser.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/render/SdlRenderDevice.h"

namespace cavekey {
namespace {

// Without --frames: until the script says quit or its last line has run; with no
// script, ten seconds of game.
constexpr int64_t DEFAULT_FRAMES = 600;

int PrintFaults(const std::vector<std::string>& faults) {
  for (const auto& line : faults) std::fprintf(stderr, "%s\n", line.c_str());
  return faults.empty() ? 0 : 2;
}

// A script whose last line lies hours ahead, with no --frames, would look like a hang.
void NoteLongRun(int64_t lastFrame, double fps) {
  // At 60 frames a second, frame 216000 is 3600 seconds away, exactly one hour, and is the first
  // to print the note.
  const double hours = static_cast<double>(lastFrame) / fps / 3600.0;
  if (hours < 1.0) return;
  std::fprintf(stderr,
               "cavekey: the script's last line is at frame %lld, %.1f hours of game time away; "
               "pass --frames N to stop sooner\n",
               static_cast<long long>(lastFrame), hours);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Draws the driver's current frame on an offscreen device and saves it under the frame's number. A
// missing device or a failed save is only logged, so pictures never change the exit status.
class Screenshots {
 public:
  Screenshots(Runtime& runtime, FrameDriver& driver, std::string folder)
      : runtime_(runtime), driver_(driver), folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::string error;
    device_ = platform::SdlRenderDevice::Headless(runtime.screen().size(), &error);
    if (!device_) runtime.log().Write("Screenshots off: " + error);
    // Attached before the first frame because a level's end may ask for a still in the middle of a
    // step, before any screenshot has been drawn.
    if (device_) driver_.Attach(*device_);
  }
  void Take(int64_t frame) {
    if (!device_) return;
    device_->UseAtlas(runtime_.atlas());
    driver_.Draw(*device_);
    auto image = device_->ReadPixels();
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(frame));
    std::string error;
    if (!image || !image->SavePng((std::filesystem::path(folder_) / name).string(), &error)) {
      runtime_.log().Write("Screenshot failed: " + error);
    }
  }

 private:
  Runtime& runtime_;
  FrameDriver& driver_;
  std::string folder_;
  std::unique_ptr<platform::SdlRenderDevice> device_;
};

}  // namespace

int RunCheck(const Options& options) {
  Runtime runtime(options);
  const int status = PrintFaults(runtime.Boot(true));
  if (status == 0) std::printf("content OK: %s\n", runtime.paths().content.string().c_str());
  return status;
}

int RunHeadless(const Options& options) {
  platform::ScriptParser::Result script;
  // Parsed before the runtime exists, so a script with bad lines ends the run without booting the
  // game.
  if (!options.script.empty()) {
    script = platform::ScriptParser::ParseFile(options.script);
    if (!script.ok()) return PrintFaults(script.errors);
  }
  if (options.frames < 0 && !script.events.empty()) NoteLongRun(script.events.back().frame, options.fps);
  Runtime runtime(options);
  if (const int status = PrintFaults(runtime.Boot()); status != 0) return status;

  runtime.log().Write("Audio: headless run; playing silent");
  FrameDriver driver(runtime);
  platform::ScriptPlayer player(script.events);
  std::unique_ptr<Screenshots> screenshots;
  if (!options.screenshotDir.empty())
    screenshots = std::make_unique<Screenshots>(runtime, driver, options.screenshotDir);
  std::ofstream trace;
  if (!options.trace.empty()) {
    trace.open(options.trace, std::ios::binary);
    // Opened before the loop so that an unwritable path fails before any frame is played.
    if (!trace.is_open()) {
      std::fprintf(stderr, "cavekey: --trace: cannot write %s\n", options.trace.c_str());
      return 1;
    }
  }

  const bool scripted = !options.script.empty();
  int64_t frame = 0;
  for (;; ++frame) {
    // A frame count given in the options wins over the script, and 0 plays nothing.
    if (options.frames >= 0 ? frame >= options.frames : (scripted ? player.finished() : frame >= DEFAULT_FRAMES)) break;
    runtime.input().BeginFrame();
    // The script acts after the input's new frame begins and before the step, so its keys and
    // clicks belong to this frame.
    const auto actions = player.Apply(frame, runtime.input());
    for (const auto& name : actions.clicks) driver.Click(name);
    // Leaves before the step, so the frame that quits is not played and the counter still equals
    // the frames completed.
    if (actions.quit) break;
    driver.Step(runtime.frameSeconds());
    // Counted from one: an interval of 10 writes after the 10th and 20th frames, when the counter
    // is 9 and 19.
    if (trace.is_open() && (frame + 1) % options.traceEvery == 0) {
      trace << platform::StateDump::Write(runtime.scene(), runtime.settings(), options.traceOnly, options.traceObjects)
                   .dump()
            << '\n';
    }
    if (screenshots && options.screenshotEvery > 0 && (frame + 1) % options.screenshotEvery == 0) {
      screenshots->Take(frame + 1);
    }
  }
  // An interval of 0 means a single picture at the end. Both ways out of the loop come before a
  // step, so after 10 played frames the counter is 10 and the file is frame-000010.png.
  if (screenshots && options.screenshotEvery == 0) screenshots->Take(frame);
  if (!options.stateOut.empty()) {
    const auto dump = platform::StateDump::Write(runtime.scene(), runtime.settings()).dump(1);
    if (!WriteText(options.stateOut, dump + "\n")) {
      std::fprintf(stderr, "could not write %s\n", options.stateOut.c_str());
      return 1;
    }
  }
  runtime.log().Flush();
  return 0;
}

}  // namespace cavekey

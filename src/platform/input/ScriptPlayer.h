#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/ScriptEvent.h"

namespace platform {

class Input;

// Plays a parsed script into the same Input state the devices feed. The app calls
// Apply once per frame, after Input::BeginFrame and before the scene's frame, with its
// frame number from 0; events of frames skipped over are applied late rather than lost.
class ScriptPlayer {
 public:
  // What the app does itself: clicks go to the UI, quit ends the run.
  struct FrameActions {
    std::vector<std::string> clicks;
    bool quit = false;
  };

  ScriptPlayer() = default;
  // Events sorted by frame, as the parser gives them.
  explicit ScriptPlayer(std::vector<ScriptEvent> events);

  FrameActions Apply(int64_t frame, Input& input);
  // Every event applied and every press released.
  bool finished() const;

 private:
  struct Release {
    ScriptVerb verb;
    int32_t code;
  };
  static void Send(Input& input, ScriptVerb verb, int32_t code, bool down);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::vector<Release> pendingReleases_;
};

}  // namespace platform

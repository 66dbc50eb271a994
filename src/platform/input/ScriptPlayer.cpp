/*
 * Walks a frame-sorted event list with one cursor and turns the due events into Input calls or
 * into actions handed back to the caller. A press spans two Apply calls: down in the first, up at
 * the start of the next, by way of pendingReleases_.
 */
#include "platform/input/ScriptPlayer.h"

#include "platform/input/Input.h"

namespace platform {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

void ScriptPlayer::Send(Input& input, ScriptVerb verb, int32_t code, bool down) {
  if (verb == ScriptVerb::KEY) {
    input.SetKey(code, down);
  } else {
    input.SetPadButton(Input::SCRIPT_PAD, code, down);
  }
}

ScriptPlayer::FrameActions ScriptPlayer::Apply(int64_t frame, Input& input) {
  FrameActions actions;
  // Last frame's presses lift first, so "press" then "down" on the next frame is a
  // fresh press.
  for (const Release& release : pendingReleases_) Send(input, release.verb, release.code, false);
  pendingReleases_.clear();

  // The cursor only moves forward, so an event is applied once. If Apply jumps from frame 3 to 10,
  // the events of 4 to 10 run together in script order.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& event = events_[next_];
    switch (event.verb) {
      case ScriptVerb::KEY:
      case ScriptVerb::PAD:
        Send(input, event.verb, event.code, event.action != ScriptAction::UP);
        if (event.action == ScriptAction::PRESS) pendingReleases_.push_back({event.verb, event.code});
        break;
      case ScriptVerb::CLICK:
        actions.clicks.push_back(event.name);
        break;
      case ScriptVerb::JOYSTICK:
        input.SetJoystickOverride(event.value);
        break;
      case ScriptVerb::QUIT:
        actions.quit = true;
        break;
    }
  }
  return actions;
}

bool ScriptPlayer::finished() const { return next_ >= events_.size() && pendingReleases_.empty(); }

}  // namespace platform

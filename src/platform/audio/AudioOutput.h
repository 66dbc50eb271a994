#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Log;
class Mixer;

// The sound device: SDL pulls mixed blocks from the mixer on its own thread, so the
// game's frame never waits for sound. With no device (a server, CI) Open fails, the
// reason is logged once, and the game plays silent.
class AudioOutput {
 public:
  static std::unique_ptr<AudioOutput> Open(Mixer& mixer, Log* log);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  int rate() const { return rate_; }

 private:
  AudioOutput(uint32_t device, int rate) : device_(device), rate_(rate) {}
  uint32_t device_;
  int rate_;
};

}  // namespace platform

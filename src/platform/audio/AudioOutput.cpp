#include "platform/audio/AudioOutput.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<AudioOutput> Silent(Log* log, const std::string& why) {
  if (log) log->Write("Audio: no sound device (" + why + "); playing silent");
  return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Mixer& mixer, Log* log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silent(log, SDL_GetError());
  SDL_AudioSpec want{};
  want.freq = Mixer::RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // About 23 ms a block: low enough for a jump to sound on its frame.
  want.samples = 1024;
  want.callback = Pull;
  want.userdata = &mixer;
  SDL_AudioSpec got{};
  // SDL converts whatever the device wants, so the mixer always gets what it asked for.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (device == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Silent(log, why);
  }
  SDL_PauseAudioDevice(device, 0);
  if (log) log->Write(std::string("Audio: playing through \"") + SDL_GetCurrentAudioDriver() + "\"");
  return std::unique_ptr<AudioOutput>(new AudioOutput(device, got.freq));
}

AudioOutput::~AudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform

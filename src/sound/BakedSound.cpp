/*
 * Chooses Vorbis or WAV for a rendered sound and encodes it with the matching writer.
 */
#include "sound/BakedSound.h"

#include "sound/VorbisWriter.h"
#include "sound/WavWriter.h"

namespace game::sound {

bool BakedSound::IsVorbis(size_t samples, int rate, bool loop) {
  return loop || static_cast<double>(samples) / rate >= VORBIS_FROM_SECONDS;
}

BakedSound BakedSound::Bake(const Samples& samples, bool loop, bool web) {
  // Web samples arrive already halved: 22050 of them still last one second, enough for Vorbis.
  const int rate = web ? SAMPLE_RATE / 2 : SAMPLE_RATE;
  if (IsVorbis(samples.size(), rate, loop)) {
    return {".ogg", EncodeVorbis(samples, rate, web ? WEB_QUALITY : DESKTOP_QUALITY)};
  }
  return {".wav", EncodeWav(samples, WavFormat{rate, web})};
}

}  // namespace game::sound

/*
 * Decodes Ogg Vorbis files to mono 16-bit samples, either whole for effects or piece by piece for
 * music. VorbisDecoder::Open loads the file into memory, checks its comment counts, starts
 * stb_vorbis on those bytes and then checks the length, so a decoder that is handed out has a
 * known, non-zero frame count. ReadFile drains such a decoder into a clip. ReadLayout keeps only
 * its numbers and drops it, and MusicStream opens another when the theme plays.
 */
#include "platform/audio/VorbisReader.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

#include "platform/core/RegularFile.h"

namespace platform {

namespace {

constexpr std::size_t BLOCK_FRAMES = 4096;

template <class T>
std::optional<T> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

// stb_vorbis trusts the comment header's counts: a list longer than its memory holds
// leaves it walking a list it never got. The counts are read here first (the header is
// "\x03vorbis", the vendor's length and text, then the number of comments) and a file
// claiming more than any real one is refused.
constexpr std::uint32_t MAX_VENDOR_BYTES = 64u << 10;
constexpr std::uint32_t MAX_COMMENTS = 256;

// Builds the value from the highest byte down: 10 01 00 00 in hex gives 0, 0, 1, then 1 * 256 + 16
// = 272. The cast keeps bytes above 127 from turning negative. The caller makes sure four bytes
// are there.
std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// With the header found at 100, the vendor length is at 107 and its text at 111; a length of 20
// puts the comment count at 131, so the file needs at least 135 bytes. Without a header the answer
// is true, which leaves the verdict to stb_vorbis.
bool CommentsFit(const std::string& bytes) {
  const std::size_t header = bytes.find(std::string_view("\x03vorbis", 7));
  if (header == std::string::npos) return true;
  std::size_t at = header + 7;
  if (at + 4 > bytes.size()) return false;
  const std::uint32_t vendor = LittleEndian32(bytes, at);
  at += 4;
  if (vendor > MAX_VENDOR_BYTES || at + vendor + 4 > bytes.size()) return false;
  return LittleEndian32(bytes, at + vendor) <= MAX_COMMENTS;
}

}  // namespace

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(const std::string& path, std::string* error) {
  std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder());
  RegularFile file = RegularFile::Open(path, MAX_FILE_BYTES);
  if (!file.ok() || !file.ReadAll(decoder->bytes_, MAX_FILE_BYTES)) {
    if (error) *error = file.ok() ? file.error() : OpenFault(file);
    return nullptr;
  }
  if (!CommentsFit(decoder->bytes_)) {
    if (error) *error = "not an Ogg Vorbis file (its comment header claims more than a file holds)";
    return nullptr;
  }
  int code = 0;
  decoder->arena_.resize(ARENA_BYTES);
  const stb_vorbis_alloc arena{decoder->arena_.data(), static_cast<int>(decoder->arena_.size())};
  // The decoder keeps pointers into bytes_ and arena_, so neither may be resized or replaced from
  // here on. MAX_FILE_BYTES keeps the size within an int.
  decoder->vorbis_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(decoder->bytes_.data()),
                                            static_cast<int>(decoder->bytes_.size()), &code, &arena);
  if (!decoder->vorbis_) {
    if (error) *error = "not an Ogg Vorbis file";
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(decoder->vorbis_);
  decoder->sampleRate_ = static_cast<int>(info.sample_rate);
  decoder->channels_ = info.channels;
  decoder->frames_ = stb_vorbis_stream_length_in_samples(decoder->vorbis_);
  // stb_vorbis gives a length of 0 when it cannot find the end of the stream, as in a file cut
  // short.
  if (decoder->frames_ == 0 || decoder->channels_ < 1 || decoder->sampleRate_ <= 0) {
    if (error) *error = "not a whole Ogg Vorbis file";
    return nullptr;
  }
  if (decoder->frames_ > MAX_FRAMES) {
    if (error)
      *error = "too long (" + std::to_string(decoder->frames_) + " frames, at most " + std::to_string(MAX_FRAMES) + ")";
    return nullptr;
  }
  return decoder;
}

VorbisDecoder::~VorbisDecoder() {
  // This runs before the members are destroyed, so the bytes and the arena are still there while
  // stb_vorbis closes. After an early return from Open the pointer is null and there is nothing to
  // close.
  if (vorbis_) stb_vorbis_close(vorbis_);
}

std::size_t VorbisDecoder::Read(int16_t* out, std::size_t count) {
  std::size_t done = 0;
  // The last argument counts shorts, not frames; with one channel asked for the two are equal.
  while (done < count) {
    // Asked for one channel, stb_vorbis folds the others into it.
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, 1, out + done, static_cast<int>(count - done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool VorbisDecoder::Restart() { return stb_vorbis_seek_start(vorbis_) != 0; }

std::optional<SoundClip> VorbisReader::ReadFile(const std::string& path, std::string* error, bool samples) {
  std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::Open(path, error);
  if (!decoder) return std::nullopt;
  SoundClip clip;
  clip.sampleRate = decoder->sampleRate();
  // A run that plays nothing checks the file's headers and length, not every page.
  if (!samples) return clip;
  // Sized to the promised length, then filled in blocks: 10,000 frames arrive as 4096, 4096 and
  // 1808. A block that comes up short ends the loop, and the whole clip is refused rather than
  // padded with silence.
  clip.samples.resize(decoder->frames());
  std::size_t done = 0;
  while (done < clip.samples.size()) {
    const std::size_t want = std::min(BLOCK_FRAMES, clip.samples.size() - done);
    const std::size_t got = decoder->Read(clip.samples.data() + done, want);
    done += got;
    if (got < want) break;
  }
  if (done != clip.samples.size()) return Fail<SoundClip>(error, "cannot be read");
  return clip;
}

std::optional<WavLayout> VorbisReader::ReadLayout(const std::string& path, std::string* error) {
  std::unique_ptr<VorbisDecoder> decoder = VorbisDecoder::Open(path, error);
  if (!decoder) return std::nullopt;
  WavLayout layout;
  layout.file = path;
  layout.vorbis = true;
  // The file's own channel count, although Read delivers mono whatever it is.
  layout.channels = decoder->channels();
  layout.sampleRate = decoder->sampleRate();
  layout.frames = decoder->frames();
  return layout;
}

// Goes by the name alone and minds case: a file ending in ".OGG" is passed to WavReader by
// SoundBank::Load.
bool VorbisReader::Handles(const std::string& path) { return path.ends_with(".ogg"); }

}  // namespace platform

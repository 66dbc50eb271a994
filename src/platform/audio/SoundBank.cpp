/*
 * Turns a folder's sounds.json into clips that can be looked up by name. Load reads and parses the
 * index, checks each entry's form before touching its file, then either decodes the sound or, for
 * a looping one, notes only where its samples lie. A fault in the index itself ends the load with
 * a single line, while a bad entry or sound file adds a line and the loop goes on. Accepted clips
 * go through Add, which owns them on the heap, and Find hands out plain pointers to them.
 */
#include "platform/audio/SoundBank.h"

#include <nlohmann/json.hpp>

#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"
#include "platform/core/JsonText.h"
#include "platform/core/RegularFile.h"

namespace platform {

namespace {

// What is wrong with one index entry, or "" when it names a sound and a file beside the index.
std::string EntryFault(const nlohmann::json& entry) {
  if (!entry.is_object()) return "is not an object";
  const auto name = entry.find("name");
  const auto file = entry.find("file");
  const auto loop = entry.find("loop");
  // The type is tested before get_ref, which throws on a value that is not a string.
  if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
    return "needs a \"name\" text";
  if (file == entry.end() || !file->is_string()) return "needs a \"file\" text";
  if (loop != entry.end() && !loop->is_boolean()) return "\"loop\" must be true or false";
  // Index entries name files beside it, never elsewhere.
  const std::string& path = file->get_ref<const std::string&>();
  // Two dots are refused anywhere, so "a..b.wav" fails as "../b.wav" does. A zero byte would cut
  // the name short where it is passed on as a C string.
  if (path.empty() || path.find_first_of("/\\") != std::string::npos || path.find("..") != std::string::npos ||
      path.find('\0') != std::string::npos)
    return "\"file\" must name a file beside the index";
  return {};
}

}  // namespace

std::vector<std::string> SoundBank::Load(const std::filesystem::path& folder, bool samples) {
  const std::filesystem::path indexPath = folder / "sounds.json";
  const std::string shown = indexPath.string();
  RegularFile indexFile = RegularFile::Open(indexPath, MAX_INDEX_BYTES);
  std::string text;
  if (!indexFile.ok() || !indexFile.ReadAll(text, MAX_INDEX_BYTES)) return {shown + ": " + OpenFault(indexFile)};
  JsonText::Fault fault;
  const std::optional<nlohmann::json> index = JsonText::Parse(text, &fault);
  if (!index) return {shown + ": not a sound index (bad JSON at " + fault.Text() + ")"};
  // A document that is not an object gets end() here and is turned away by the next line before
  // the list is used.
  const auto list = index->is_object() ? index->find("sounds") : index->end();
  if (!index->is_object() || list == index->end() || !list->is_array()) return {shown + ": not a sound index"};
  std::vector<std::string> problems;
  if (list->size() > MAX_SOUNDS) {
    problems.push_back(shown + ": " + std::to_string(list->size()) + " sounds listed, more than " +
                       std::to_string(MAX_SOUNDS) + "; the rest are left out");
  }
  std::uintmax_t decodedBytes = 0;
  for (std::size_t i = 0; i < list->size() && i < MAX_SOUNDS; ++i) {
    const nlohmann::json& entry = (*list)[i];
    if (const std::string why = EntryFault(entry); !why.empty()) {
      problems.push_back(shown + ": entry " + std::to_string(i) + " " + why);
      continue;
    }
    const std::string name = entry["name"].get<std::string>();
    const std::string path = (folder / entry["file"].get<std::string>()).string();
    const bool loop = entry.value("loop", false);
    std::string error;
    std::optional<SoundClip> clip;
    const bool vorbis = VorbisReader::Handles(path);
    if (loop) {
      // Music plays from its file; only where its sound lies is kept.
      std::optional<WavLayout> layout =
          vorbis ? VorbisReader::ReadLayout(path, &error) : WavReader::ReadLayout(path, &error);
      // The clip's samples stay empty, so music adds nothing to decodedBytes. Without samples
      // wanted, the stream is left unset as well and the clip carries just its name, rate and loop
      // flag.
      if (layout) {
        clip.emplace();
        clip->sampleRate = layout->sampleRate;
        if (samples) clip->stream = std::move(layout);
      }
    } else {
      clip = vorbis ? VorbisReader::ReadFile(path, &error, samples) : WavReader::ReadFile(path, &error, samples);
    }
    if (!clip) {
      problems.push_back(path + ": " + error);
      continue;
    }
    decodedBytes += clip->samples.size() * sizeof(int16_t);
    // The limit is 67,108,864 bytes, or 33,554,432 samples: about 12.7 minutes at 44.1 kHz. The
    // sum is known only once a clip is decoded, so the one that crosses it is dropped, and loading
    // ends there with the earlier clips kept.
    if (decodedBytes > MAX_DECODED_BYTES) {
      problems.push_back(path + ": left out, the effects together would hold more than " +
                         std::to_string(MAX_DECODED_BYTES >> 20) + " MB of samples");
      break;
    }
    clip->name = name;
    clip->loop = loop;
    Add(std::move(*clip));
  }
  return problems;
}

void SoundBank::Add(SoundClip clip) {
  // Copied first, because the move below takes the name out of clip. A second clip of the same
  // name replaces and frees the first, which ends the life of pointers Find gave out for it; other
  // clips do not move.
  std::string name = clip.name;
  clips_[name] = std::make_unique<SoundClip>(std::move(clip));
}

const SoundClip* SoundBank::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SoundBank::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace platform

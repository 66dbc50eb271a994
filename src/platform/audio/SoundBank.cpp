#include "platform/audio/SoundBank.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"

namespace platform {

std::vector<std::string> SoundBank::Load(const std::filesystem::path& folder, bool samples) {
  const std::filesystem::path indexPath = folder / "sounds.json";
  std::ifstream in(indexPath);
  if (!in) return {indexPath.string() + ": cannot be opened"};
  const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
  if (index.is_discarded() || !index.contains("sounds") || !index["sounds"].is_array()) {
    return {indexPath.string() + ": not a sound index"};
  }
  std::vector<std::string> problems;
  for (const auto& entry : index["sounds"]) {
    const std::string name = entry.value("name", "");
    const std::string file = entry.value("file", "");
    // Index entries name files beside it, never elsewhere.
    if (name.empty() || file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos ||
        file.find("..") != std::string::npos) {
      problems.push_back(indexPath.string() + ": bad entry " + entry.dump());
      continue;
    }
    std::string error;
    const std::string path = (folder / file).string();
    const bool loop = entry.value("loop", false);
    std::optional<SoundClip> clip;
    const bool vorbis = VorbisReader::Handles(file);
    if (loop) {
      // Music plays from its file; only where its sound lies is kept.
      std::optional<WavLayout> layout =
          vorbis ? VorbisReader::ReadLayout(path, &error) : WavReader::ReadLayout(path, &error);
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
    clip->name = name;
    clip->loop = loop;
    Add(std::move(*clip));
  }
  return problems;
}

void SoundBank::Add(SoundClip clip) {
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

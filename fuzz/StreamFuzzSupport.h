#pragma once

#include <optional>
#include <string>

#include "platform/audio/MusicStream.h"
#include "platform/audio/WavLayout.h"

namespace cavekey::fuzzing {

// Plays a theme its reader accepted as the game does: read ahead, take a block, read on.
inline void StreamTheme(const std::optional<platform::WavLayout>& layout, std::string* error) {
  if (!layout) return;
  if (auto stream = platform::MusicStream::Open(*layout, error)) {
    stream->Fill(error);
    stream->At(0);
    stream->Taken(platform::MusicStream::BLOCK);
    stream->Fill(error);
  }
}

}  // namespace cavekey::fuzzing

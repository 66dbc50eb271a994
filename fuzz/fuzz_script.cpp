// Any bytes as an input script: the parser reports bad lines, never crashes, keeps
// every frame within its limit and every event in frame order; the events it keeps
// play into the input without trouble.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/input/ScriptParser.h"
#include "platform/input/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto result = platform::ScriptParser::Parse(text, "fuzz.txt");
  int64_t previous = 0;
  for (const auto& event : result.events) {
    if (event.frame < previous || event.frame > platform::ScriptParser::MAX_FRAME) std::abort();
    if (event.name.size() > platform::ScriptParser::MAX_LINE_BYTES) std::abort();
    previous = event.frame;
  }
  for (const auto& error : result.errors) {
    if (error.rfind("fuzz.txt:", 0) != 0 || error.size() > 400) std::abort();
  }
  platform::Input input;
  platform::ScriptPlayer player(std::move(result.events));
  for (int64_t frame = 0; frame < 300 && !player.finished(); ++frame) {
    input.BeginFrame();
    if (player.Apply(frame, input).quit) break;
  }
  return 0;
}

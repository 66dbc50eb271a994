#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound/SoundBook.h"
#include "sound/WavWriter.h"

// cavekey-sound OUTDIR: renders every registered sound to OUTDIR/NAME.wav and writes
// OUTDIR/sounds.json, the index the game loads.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cavekey-sound OUTDIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const game::sound::SoundBook book = game::sound::SoundBook::Collect();
  std::string index = "{\"sounds\": [\n";
  for (size_t i = 0; i < book.Sounds().size(); ++i) {
    const auto& sound = book.Sounds()[i];
    const auto samples = sound.render();
    if (samples.empty()) {
      std::fprintf(stderr, "cavekey-sound: \"%s\" rendered no samples\n", sound.name.c_str());
      return 1;
    }
    const std::string file = sound.name + ".wav";
    if (!game::sound::WriteFile((dir / file).string(), game::sound::EncodeWav(samples))) {
      std::fprintf(stderr, "cavekey-sound: could not write %s\n", (dir / file).string().c_str());
      return 1;
    }
    index += "  {\"name\": \"" + sound.name + "\", \"file\": \"" + file +
             "\", \"loop\": " + (sound.loop ? "true" : "false") + "}" + (i + 1 < book.Sounds().size() ? ",\n" : "\n");
  }
  index += "]}\n";
  std::ofstream out(dir / "sounds.json", std::ios::binary);
  out << index;
  return out ? 0 : 1;
}

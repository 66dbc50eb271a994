#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound/BakedSound.h"
#include "sound/HalfRate.h"
#include "sound/SoundBook.h"
#include "sound/WavWriter.h"

// cavekey-sound [--web] OUTDIR: renders every registered sound to OUTDIR/NAME.ogg (music
// and long effects) or NAME.wav (short effects) and writes OUTDIR/sounds.json, the index
// the game loads. --web writes them at half the rate (short effects in 8-bit mu-law) for
// the browser build's download.
int main(int argc, char** argv) {
  const bool web = argc == 3 && std::string(argv[1]) == "--web";
  if (argc != 2 && !web) {
    std::fprintf(stderr, "usage: cavekey-sound [--web] OUTDIR\n");
    return 1;
  }
  const std::filesystem::path dir = argv[argc - 1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const game::sound::SoundBook book = game::sound::SoundBook::Collect();
  std::string index = "{\"sounds\": [\n";
  for (size_t i = 0; i < book.Sounds().size(); ++i) {
    const auto& sound = book.Sounds()[i];
    const auto rendered = sound.render();
    const auto samples = web ? game::sound::HalfRate(rendered, sound.loop) : rendered;
    if (samples.empty()) {
      std::fprintf(stderr, "cavekey-sound: \"%s\" rendered no samples\n", sound.name.c_str());
      return 1;
    }
    const auto baked = game::sound::BakedSound::Bake(samples, sound.loop, web);
    const std::string file = sound.name + baked.extension;
    if (!game::sound::WriteFile((dir / file).string(), baked.bytes)) {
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

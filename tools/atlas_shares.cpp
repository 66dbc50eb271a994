// Build-time step after the art baker: writes each atlas page again at the shares the
// usual screens hold it at (see platform/render/AtlasShare.h), so a window at one of
// them reads its pages as they are instead of scaling them while the game starts.
#include <cstdio>

#include "platform/render/AtlasShareWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cavekey-atlas-shares ATLAS.json\n");
    return 2;
  }
  platform::SpriteAtlas atlas;
  std::vector<std::string> faults = atlas.Load(argv[1]);
  if (faults.empty()) faults = platform::AtlasShareWriter::Write(atlas);
  for (const std::string& fault : faults) std::fprintf(stderr, "cavekey-atlas-shares: %s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}

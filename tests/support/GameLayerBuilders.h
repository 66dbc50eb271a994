#pragma once

#include "platform/data/GroundBuilder.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"

namespace cavekey::testing {

// The tile-layer builders the game loads its content with: the ground, and the drawn layers
// (a secret's cover is one). A test that loads the shipped content adds them as the game does.
struct GameLayerBuilders {
  platform::GroundBuilder ground;
  platform::TilemapBuilder tiles;

  void AddTo(platform::SceneLoader& loader) {
    loader.AddTileLayerBuilder(&ground);
    loader.AddTileLayerBuilder(&tiles);
  }
};

}  // namespace cavekey::testing

#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "platform/rig/RigTypes.h"
#include "support/TestScene.h"

namespace platform::rigtest {

// The baked atlas of this build, loaded once.
inline const SpriteAtlas& BakedAtlas() {
  static SpriteAtlas atlas;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const auto faults = atlas.Load(std::filesystem::path(CAVEKEY_BUILD_DIR) / "art/atlas.json");
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
  return atlas;
}

// A scene with the baked atlas and one figure: rig and animator on one object.
class RigFixture : public ::testing::Test {
 protected:
  RigFixture() {
    // Instantiate copies through the registry.
    TypeRegistry& registry = TypeRegistry::Instance();
    if (!registry.Find("CharacterRig")) {
      RegisterRenderTypes(registry);
      RegisterRigTypes(registry);
    }
    test.services().Set<SpriteAtlas>(const_cast<SpriteAtlas*>(&BakedAtlas()));
  }

  GameObject& Figure(const std::string& skin, const std::string& name = "Figure") {
    // Built like content: fields first, then the object wakes.
    test.scene().BeginBuild();
    GameObject& object = test.Object(name);
    object.AddComponent<CharacterRig>().skin = skin;
    object.AddComponent<RigAnimator>();
    test.scene().EndBuild();
    return object;
  }
  CharacterRig& rig(GameObject& o) { return *o.GetComponent<CharacterRig>(); }
  RigAnimator& anim(GameObject& o) { return *o.GetComponent<RigAnimator>(); }

  cavekey::testing::TestScene test;
};

}  // namespace platform::rigtest

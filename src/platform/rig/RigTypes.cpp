/*
 * Registers the four rig component types under fixed string names; content refers to them by these
 * strings, so renaming one breaks the content that uses it.
 */
#include "platform/rig/RigTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "platform/rig/RigSpriteCollection.h"
#include "platform/rig/RigView.h"

namespace platform {

void RegisterRigTypes(TypeRegistry& registry) {
  registry.Add<CharacterRig>("CharacterRig");
  registry.Add<RigAnimator>("RigAnimator");
  registry.Add<RigView>("RigView");
  registry.Add<RigSpriteCollection>("RigSpriteCollection");
}

}  // namespace platform

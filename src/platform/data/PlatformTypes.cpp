/*
 * Fills the shared type registry by calling each subsystem's registration function. SceneBuilder
 * looks component types up by name in the same registry, so this must run before a scene is built,
 * or their components are faulted as unknown.
 */
#include "platform/data/PlatformTypes.h"

#include "platform/ads/AdsTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/DataTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/rig/RigTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterPlatformTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  RegisterDataTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterRigTypes(registry);
  RegisterUiTypes(registry);
  RegisterInputTypes(registry);
  RegisterAdsTypes(registry);
  RegisterAudioTypes(registry);
}

}  // namespace platform

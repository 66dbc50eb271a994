/*
 * Enters the scenery behaviours in the type registry, each under a string that matches its class
 * name; content refers to that string, so changing it breaks such references.
 */
#include "scenery/SceneryTypes.h"

#include "platform/core/TypeRegistry.h"
#include "scenery/Backdrop.h"
#include "scenery/BackdropStage.h"
#include "scenery/BackgroundLoop.h"
#include "scenery/Crystal.h"
#include "scenery/Flicker.h"

namespace game {

void RegisterSceneryTypes(platform::TypeRegistry& registry) {
  registry.Add<BackgroundLoop>("BackgroundLoop");
  registry.Add<Backdrop>("Backdrop");
  registry.Add<BackdropStage>("BackdropStage");
  registry.Add<Crystal>("Crystal");
  registry.Add<Flicker>("Flicker");
}

}  // namespace game

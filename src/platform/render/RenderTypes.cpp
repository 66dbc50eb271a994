/*
 * Puts the render component classes into a type registry, each under the string name content uses
 * for it, and finishes by installing the sprite outline provider.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/BoxFill.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteOutlineProvider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tether.h"
#include "platform/render/TilemapRenderer.h"

namespace platform {

// A name here is the key content looks the class up by, so renaming one leaves content that uses
// the old name without its class.
void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<TilemapRenderer>("TilemapRenderer");
  registry.Add<FollowCamera>("FollowCamera");
  registry.Add<SpriteAnimation>("SpriteAnimation");
  registry.Add<ParticleBurst>("ParticleBurst");
  registry.Add<ParallaxLayer>("ParallaxLayer");
  registry.Add<BoxFill>("BoxFill");
  registry.Add<Tether>("Tether");
  InstallSpriteOutlineProvider();
}

}  // namespace platform

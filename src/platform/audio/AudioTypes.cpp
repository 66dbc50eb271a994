/*
 * Adds AudioListener to the type registry under the name "AudioListener".
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAudioTypes(TypeRegistry& registry) { registry.Add<AudioListener>("AudioListener"); }

}  // namespace platform

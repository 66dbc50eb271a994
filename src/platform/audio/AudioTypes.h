/*
 * Declares the audio type registration without pulling in the registry's header.
 */
#pragma once

namespace platform {
class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace platform

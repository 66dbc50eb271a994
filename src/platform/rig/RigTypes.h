#pragma once

namespace platform {

class TypeRegistry;

// CharacterRig, RigAnimator, RigView and RigSpriteCollection, by the names content uses.
void RegisterRigTypes(TypeRegistry& registry);

}  // namespace platform

#pragma once

#include "platform/render/DrawShift.h"

namespace platform {

class GameObject;

// Where bodies are drawn between two physics steps. Physics moves transforms only at
// steps, so drawing them as they are would judder against the frame rate. The draw
// pass asks the scene's service of this type; without one it uses BodyInterpolation in
// scenes with physics and draws objects where they are in scenes without.
class DrawInterpolation {
 public:
  virtual ~DrawInterpolation() = default;
  // alpha is the clock's share of the way from the last step to the next (0..1).
  // The identity for objects that no body moves.
  virtual DrawShift ShiftOf(const GameObject& object, float alpha) const = 0;
  // False only when ShiftOf is the identity for this object until it or an ancestor
  // notes a change (see SceneObserver); the draw pass then files it in its spatial index.
  virtual bool MayShift(const GameObject&) const { return true; }
  // The same for a child whose parent's answer is known (the index files a subtree from
  // its top down, so it need not ask about every ancestor again for every descendant).
  virtual bool MayShiftBelow(const GameObject& object, bool /*parentMayShift*/) const { return MayShift(object); }
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Holds a level's arrow objects for the editor; nothing reads the list at run time.
class ArrowList : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<ArrowList>& t) { t.Field("arrowList", &ArrowList::arrowList); }

  std::vector<platform::Ref<platform::GameObject>> arrowList;
};

}  // namespace game

#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// The house advert's place in the scene: a full-screen panel, hidden until an advert
// is shown, with a close button bound to Close. It keeps the house SDK's clock going
// in real time, so adverts load while the game is paused too.
class HouseAdOverlay : public Behaviour {
 public:
  static void Describe(TypeBuilder<HouseAdOverlay>& t);

  Ref<GameObject> panel;

  void Open(const std::string& unitId);
  void Close();
  bool isOpen() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Validate(Validator& validator) const override;

 private:
  std::string shownUnitId_;
  int timesShown_ = 0;
};

}  // namespace platform

#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// The advertising unit ids, one per store, as content settings rather than code, so a
// release build gets its own ids without a rebuild and none sits in the source.
class AdUnitIds : public Component {
 public:
  static void Describe(TypeBuilder<AdUnitIds>& t);

  std::string androidInterstitialId;
  std::string iosInterstitialId;

  // Any non-empty id of printable characters without spaces: each network has its own
  // form, and the SDK interface serves them all.
  static bool IsWellFormed(const std::string& unitId);
  void Validate(Validator& validator) const override;
};

}  // namespace platform

#include "platform/ads/AdUnitIds.h"

#include <algorithm>

#include "platform/core/Validator.h"

namespace platform {

void AdUnitIds::Describe(TypeBuilder<AdUnitIds>& t) {
  t.Field("androidInterstitialId", &AdUnitIds::androidInterstitialId);
  t.Field("iosInterstitialId", &AdUnitIds::iosInterstitialId);
}

bool AdUnitIds::IsWellFormed(const std::string& unitId) {
  // Visible ASCII only (no space, no control character, nothing that could split a log line).
  return !unitId.empty() && std::all_of(unitId.begin(), unitId.end(), [](char c) { return c > ' ' && c <= '~'; });
}

void AdUnitIds::Validate(Validator& validator) const {
  static constexpr const char* EXPECTED = "expected a unit id: printable characters without spaces";
  if (!IsWellFormed(androidInterstitialId)) validator.Fault(*this, "androidInterstitialId", EXPECTED);
  if (!IsWellFormed(iosInterstitialId)) validator.Fault(*this, "iosInterstitialId", EXPECTED);
}

}  // namespace platform

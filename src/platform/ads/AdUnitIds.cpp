#include "platform/ads/AdUnitIds.h"

#include <cctype>

#include "platform/core/Validator.h"

namespace platform {

namespace {

bool Digits(const std::string& text, size_t from, size_t count) {
  if (from + count > text.size()) return false;
  for (size_t i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace

void AdUnitIds::Describe(TypeBuilder<AdUnitIds>& t) {
  t.Field("androidInterstitialId", &AdUnitIds::androidInterstitialId);
  t.Field("iosInterstitialId", &AdUnitIds::iosInterstitialId);
}

bool AdUnitIds::IsWellFormed(const std::string& unitId) {
  static constexpr std::string_view PREFIX = "ca-app-pub-";
  constexpr size_t PUBLISHER_DIGITS = 16;
  constexpr size_t UNIT_DIGITS = 10;
  if (unitId.size() != PREFIX.size() + PUBLISHER_DIGITS + 1 + UNIT_DIGITS) return false;
  if (unitId.compare(0, PREFIX.size(), PREFIX) != 0) return false;
  const size_t slash = PREFIX.size() + PUBLISHER_DIGITS;
  return Digits(unitId, PREFIX.size(), PUBLISHER_DIGITS) && unitId[slash] == '/' &&
         Digits(unitId, slash + 1, UNIT_DIGITS);
}

void AdUnitIds::Validate(Validator& validator) const {
  if (!IsWellFormed(androidInterstitialId)) {
    validator.Fault(*this, "androidInterstitialId", "expected a unit id like ca-app-pub-0000000000000000/0000000000");
  }
  if (!IsWellFormed(iosInterstitialId)) {
    validator.Fault(*this, "iosInterstitialId", "expected a unit id like ca-app-pub-0000000000000000/0000000000");
  }
}

}  // namespace platform

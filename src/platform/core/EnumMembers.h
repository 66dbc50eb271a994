#pragma once

#include <cstdint>

namespace platform {

// The members of an enumeration that a behaviour's field holds, so content can set only
// those. Declared beside the enumeration:
//   template <>
//   struct EnumMembers<Weather> {
//     static constexpr Weather VALUES[] = {Weather::SUN, Weather::RAIN};
//   };
// A field of an enumeration without one does not compile.
template <class E>
struct EnumMembers;

template <class E>
constexpr bool IsEnumMember(int64_t value) {
  for (E member : EnumMembers<E>::VALUES) {
    if (static_cast<int64_t>(member) == value) return true;
  }
  return false;
}

}  // namespace platform

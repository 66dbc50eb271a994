/*
 * Names where text sits in its box, across and down, with left and top as the default, and lists
 * each enum's members for code that works through EnumMembers.
 */
#pragma once

#include "platform/core/EnumMembers.h"

namespace platform {

enum class HorizontalAlignment { LEFT, CENTRE, RIGHT };
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

// VALUES is written by hand, so a new enumerator has to be added here as well.
template <>
struct EnumMembers<HorizontalAlignment> {
  static constexpr HorizontalAlignment VALUES[] = {HorizontalAlignment::LEFT, HorizontalAlignment::CENTRE,
                                                   HorizontalAlignment::RIGHT};
};

template <>
struct EnumMembers<VerticalAlignment> {
  static constexpr VerticalAlignment VALUES[] = {VerticalAlignment::TOP, VerticalAlignment::MIDDLE,
                                                 VerticalAlignment::BOTTOM};
};

struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::LEFT;
  VerticalAlignment vertical = VerticalAlignment::TOP;
  constexpr bool operator==(const TextAlignment&) const = default;
};

}  // namespace platform

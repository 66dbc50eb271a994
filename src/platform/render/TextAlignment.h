#pragma once

namespace platform {

enum class HorizontalAlignment { LEFT, CENTRE, RIGHT };
enum class VerticalAlignment { TOP, MIDDLE, BOTTOM };

struct TextAlignment {
  HorizontalAlignment horizontal = HorizontalAlignment::LEFT;
  VerticalAlignment vertical = VerticalAlignment::TOP;
  constexpr bool operator==(const TextAlignment&) const = default;
};

}  // namespace platform

#pragma once

#include "platform/ui/UiImage.h"

namespace platform {

// A panel's background: an image under which a screen's controls are grouped.
class UiPanel : public UiImage {
 public:
  static void Describe(TypeBuilder<UiPanel>& t) { DescribeImage(t); }
};

}  // namespace platform

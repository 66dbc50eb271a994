/*
 * Formats the status as one line, adding the parentheses only when there is detail.
 */
#include "platform/ads/InitializationStatus.h"

namespace platform {

std::string InitializationStatus::ToString() const {
  std::string text = network + ": " + (ready ? "ready" : "not available");
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

}  // namespace platform

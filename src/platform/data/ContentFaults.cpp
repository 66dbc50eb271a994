/*
 * Formats content faults and keeps them in the order they were added.
 */
#include "platform/data/ContentFaults.h"

namespace platform {

void ContentFaults::Add(const std::string& file, const std::string& message) {
  lines_.push_back(file + ": " + message);
}

void ContentFaults::AddAt(const std::string& file, const std::string& objectPath, const std::string& field,
                          const std::string& message) {
  lines_.push_back(Line(file, objectPath, field, message));
}

// Static, so a line can be formatted without a collector. File "a.json", path "Root/Door", no
// field and message "bad" give: a.json: object "Root/Door": bad
std::string ContentFaults::Line(const std::string& file, const std::string& objectPath, const std::string& field,
                                const std::string& message) {
  std::string line = file + ": object \"" + objectPath + "\"";
  if (!field.empty()) line += ": field \"" + field + "\"";
  return line + ": " + message;
}

}  // namespace platform

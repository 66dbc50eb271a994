/*
 * Looks up and sets planned field values and counts the objects in a plan tree.
 */
#include "platform/data/ObjectPlan.h"

namespace platform {

// The pointer is good until `fields` next grows.
FieldPlan* ComponentPlan::FindField(const std::string& fieldName) {
  for (auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

void ComponentPlan::SetField(FieldPlan field) {
  if (FieldPlan* existing = FindField(field.name)) {
    *existing = std::move(field);
  } else {
    fields.push_back(std::move(field));
  }
}

size_t ObjectPlan::CountObjects() const {
  // Starts at 1 for the object itself: two childless children make 3.
  size_t count = 1;
  for (const auto& child : children) count += child.CountObjects();
  return count;
}

}  // namespace platform

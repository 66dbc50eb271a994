#pragma once

#include <string>

#include "platform/data/ContentFaults.h"
#include "platform/data/JsonFields.h"
#include "platform/data/ObjectPlan.h"

namespace platform {

// Custom properties of a Tiled object set fields of its prefab's root components:
// "Class.field", or a plain "field" when exactly one root component has it.
class TiledProperties {
 public:
  struct Where {
    const std::string& file;
    // Folder of the map, where "file" properties start.
    const std::string& folder;
    const std::string& objectPath;
  };

  static void Apply(const Json& properties, ObjectPlan& target, const Where& where, ContentFaults& faults);

 private:
  static bool Convert(const Json& property, FieldPlan& field, const Where& where, std::string& error);
  static ComponentPlan* Target(ObjectPlan& target, const std::string& propertyName, std::string& fieldName,
                               std::string& error);
};

}  // namespace platform

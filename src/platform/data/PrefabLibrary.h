#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/data/ContentFaults.h"
#include "platform/data/ContentReader.h"
#include "platform/data/ObjectPlan.h"

namespace platform {

// Prefabs read on first use and kept parsed. A broken prefab reports its faults once.
class PrefabLibrary {
 public:
  struct Lookup {
    const ObjectPlan* plan = nullptr;
    // No such file (as opposed to a file with faults of its own).
    bool missing = false;
  };

  PrefabLibrary(const ContentReader& reader, ContentFaults& faults) : reader_(reader), faults_(faults) {}

  // `name` is content-relative ("prefabs/Crate.json"); `nesting` guards against prefabs
  // that contain themselves.
  Lookup Get(const std::string& name, int nesting);
  void Clear() { prefabs_.clear(); }

 private:
  struct Entry {
    bool ok = false;
    ObjectPlan plan;
  };
  const ContentReader& reader_;
  ContentFaults& faults_;
  std::map<std::string, Entry> prefabs_;
  std::set<std::string> loading_;
};

}  // namespace platform

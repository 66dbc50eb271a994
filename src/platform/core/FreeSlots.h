#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A place in `items` for a new element: the last one given back to `free`, else a new
// default one at the end. The caller fills it in either way.
template <class T>
uint32_t TakeFreeSlot(std::vector<T>& items, std::vector<uint32_t>& free) {
  if (free.empty()) {
    items.emplace_back();
    return static_cast<uint32_t>(items.size() - 1);
  }
  const uint32_t index = free.back();
  free.pop_back();
  return index;
}

}  // namespace platform

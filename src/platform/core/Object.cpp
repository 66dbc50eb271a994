/*
 * Gives out and takes back the slots behind object handles. Unregistering empties the slot and
 * raises its generation, so ids from before stop matching, then queues the index for reuse.
 */
#include "platform/core/Object.h"

#include "platform/core/FreeSlots.h"

namespace platform {
namespace {

std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> freeList;
  return freeList;
}

}  // namespace

HandleId HandleTable::Register(Object* object) {
  auto& slots = Slots();
  const uint32_t index = TakeFreeSlot(slots, FreeList());
  slots[index].object = object;
  return {index, slots[index].generation};
}

void HandleTable::Unregister(HandleId id) {
  auto& slots = Slots();
  // A stale or default id is ignored, so a slot can't be freed twice.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  // Generation 0 is reserved for "never set".
  if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
  FreeList().push_back(id.index);
}

}  // namespace platform

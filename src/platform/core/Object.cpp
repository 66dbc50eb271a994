/*
 * Maps ids to live objects through a reusable slot table, where raising a slot's generation on
 * release cuts off the ids handed out before.
 */
#include "platform/core/Object.h"

#include "platform/core/FreeSlots.h"

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is never handed out, so a default HandleId never matches.
std::vector<Slot>& Slots() {
  // Built on first use, so an object constructed during static initialisation already finds it.
  static std::vector<Slot> slots(1);
  return slots;
}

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
  // A second release of the same id fails the generation check, which keeps its index from
  // entering the free list twice.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  // Generation 0 is reserved for "never set".
  if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
  FreeList().push_back(id.index);
}

Object* HandleTable::Lookup(HandleId id) {
  auto& slots = Slots();
  if (id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Identity of a live engine object. The generation changes when the slot is reused,
// so a stale id never reaches a newer object.
struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

class Object;

// Process-wide slot table behind every Ref. Single-threaded like the rest of the game.
class HandleTable {
 public:
  static HandleId Register(Object* object);
  static void Unregister(HandleId id);
  // Inline: every Ref read comes through here.
  static Object* Lookup(HandleId id) {
    const std::vector<Slot>& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Slot 0 is never handed out, so a default HandleId never matches.
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
  }
};

// Base of game objects and components: anything a Ref can point at.
class Object {
 public:
  Object() : handle_(HandleTable::Register(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { HandleTable::Unregister(handle_); }

  HandleId Handle() const { return handle_; }

 private:
  HandleId handle_;
};

// A weak, generational reference. Reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}  // NOLINT
  Ref(T& target) : Ref(&target) {}                                                             // NOLINT

  T* Get() const {
    if (id_.generation == 0) return nullptr;
    return static_cast<T*>(HandleTable::Lookup(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { id_ = {}; }

 private:
  HandleId id_;
};

}  // namespace platform

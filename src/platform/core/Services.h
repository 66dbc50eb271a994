#pragma once

#include <typeindex>
#include <unordered_map>

namespace platform {

// Engine facilities by type (input, sprite atlas, cameras, ads...), so the core needs
// to know none of them. Services are owned elsewhere and outlive the scene.
class Services {
 public:
  template <class T>
  void Set(T* service) {
    entries_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Get() const {
    const auto it = entries_.find(std::type_index(typeid(T)));
    return it == entries_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> entries_;
};

}  // namespace platform

/*
 * Carries the scene under check together with the faults found in it, so that ok() holds until the
 * first Fault call.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Component;
class GameObject;
class Scene;

// Collects content faults, one line each: "file: object: field: what is wrong".
class Validator {
 public:
  using OriginOf = std::function<std::string(const GameObject&)>;
  Validator(const Scene& scene, OriginOf originOf) : scene_(scene), originOf_(std::move(originOf)) {}

  void Fault(const Component& where, const std::string& field, const std::string& message);
  void Fault(const GameObject& where, const std::string& field, const std::string& message);
  // Stored as given: the caller supplies origin and object itself.
  void Fault(const std::string& line) { faults_.push_back(line); }

  const Scene& scene() const { return scene_; }
  const std::vector<std::string>& faults() const { return faults_; }
  bool ok() const { return faults_.empty(); }

 private:
  // Held by reference, so the scene must outlive the validator.
  const Scene& scene_;
  // May be empty; object faults then name "scene" as their origin.
  OriginOf originOf_;
  std::vector<std::string> faults_;
};

}  // namespace platform

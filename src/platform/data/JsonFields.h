#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// Type-checked reads of one JSON object from untrusted content. A wrong type or a
// missing required key reports a fault and reads as empty; nothing throws.
class JsonFields {
 public:
  using FaultSink = std::function<void(const std::string&)>;
  JsonFields(const Json& object, FaultSink fault) : object_(object), fault_(std::move(fault)) {}

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;

  std::optional<std::string> Text(std::string_view key, bool required = false) const;
  std::optional<bool> Flag(std::string_view key, bool required = false) const;
  std::optional<double> Number(std::string_view key, bool required = false) const;
  std::optional<int64_t> Integer(std::string_view key, int64_t min, int64_t max, bool required = false) const;
  const Json* Array(std::string_view key, bool required = false) const;
  const Json* Object(std::string_view key, bool required = false) const;

 private:
  const Json* Get(std::string_view key, bool required) const;
  void Fault(std::string_view key, const std::string& what) const;

  const Json& object_;
  FaultSink fault_;
};

}  // namespace platform

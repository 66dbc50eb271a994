/*
 * Reads typed values out of one JSON object. Each typed read fetches the key through Get, checks
 * the JSON type and then converts, reporting a mismatch to the fault sink. An absent optional key
 * gives an empty result without a fault, so an empty result alone does not tell absent from wrong.
 * Pointers returned point into the JSON object passed in and last no longer than it does.
 */
#include "platform/data/JsonFields.h"

namespace platform {

const Json* JsonFields::Find(std::string_view key) const {
  // Anything but an object counts as having no keys, so required ones are reported as missing.
  if (!object_.is_object()) return nullptr;
  const auto it = object_.find(key);
  // A key whose value is null is still found, so typed reads report a wrong type for it, not a
  // missing key.
  return it == object_.end() ? nullptr : &*it;
}

const Json* JsonFields::Get(std::string_view key, bool required) const {
  const Json* value = Find(key);
  if (!value && required) fault_("missing key \"" + std::string(key) + "\"");
  return value;
}

void JsonFields::Fault(std::string_view key, const std::string& what) const {
  fault_("key \"" + std::string(key) + "\": " + what);
}

std::optional<std::string> JsonFields::Text(std::string_view key, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    Fault(key, "expected a text");
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::optional<bool> JsonFields::Flag(std::string_view key, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    Fault(key, "expected true or false");
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<double> JsonFields::Number(std::string_view key, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return std::nullopt;
  // Integers pass as well: 3 reads as 3.0.
  if (!v->is_number()) {
    Fault(key, "expected a number");
    return std::nullopt;
  }
  return v->get<double>();
}

std::optional<int64_t> JsonFields::Integer(std::string_view key, int64_t min, int64_t max, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return std::nullopt;
  // Goes by how the number was written: 3.0 is refused even though it is whole.
  if (!v->is_number_integer()) {
    Fault(key, "expected an integer");
    return std::nullopt;
  }
  // Unsigned values beyond int64 wrap when read as signed; range-check them first.
  if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    Fault(key, "integer out of range");
    return std::nullopt;
  }
  const int64_t value = v->get<int64_t>();
  // Both ends are allowed values.
  if (value < min || value > max) {
    Fault(key, "expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return std::nullopt;
  }
  return value;
}

const Json* JsonFields::Array(std::string_view key, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return nullptr;
  // The elements are not checked; that is left to the caller.
  if (!v->is_array()) {
    Fault(key, "expected a list");
    return nullptr;
  }
  return v;
}

const Json* JsonFields::Object(std::string_view key, bool required) const {
  const Json* v = Get(key, required);
  if (!v) return nullptr;
  if (!v->is_object()) {
    Fault(key, "expected an object");
    return nullptr;
  }
  return v;
}

}  // namespace platform

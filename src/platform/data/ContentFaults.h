#pragma once

#include <string>
#include <vector>

namespace platform {

// Content faults, one line each, collected so a designer sees all of them at once.
class ContentFaults {
 public:
  // "FILE: what is wrong"
  void Add(const std::string& file, const std::string& message);
  // "FILE: object "PATH": field "FIELD": what is wrong" (no field part when field is empty)
  void AddAt(const std::string& file, const std::string& objectPath, const std::string& field,
             const std::string& message);
  void AddLine(std::string line) { lines_.push_back(std::move(line)); }
  void Append(const std::vector<std::string>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }

  const std::vector<std::string>& lines() const { return lines_; }
  bool empty() const { return lines_.empty(); }
  size_t size() const { return lines_.size(); }
  void Clear() { lines_.clear(); }

  static std::string Line(const std::string& file, const std::string& objectPath, const std::string& field,
                          const std::string& message);

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform

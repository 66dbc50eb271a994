/*
 * Gives render tests a private folder on disk, readable assertions and paths to shared files. A
 * test writes its inputs through TempDir and hands Path() or operator/ to the code it checks; the
 * folder goes when the object leaves scope, so it must outlive whatever still reads from it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace platform::test {

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart.
    path_ = std::filesystem::temp_directory_path() /
            ("cavekey-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A crashed run may have left a folder under a reused process id.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view text) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

inline testing::AssertionResult Contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" lacks \"" << part << "\"";
}

// Test names from a table's labels.
template <class Case>
std::string LabelName(const testing::TestParamInfo<Case>& caseInfo) {
  std::string name = caseInfo.param.label;
  // GoogleTest accepts only letters, digits and underscores here, so "loop wraps" becomes
  // "loop_wraps"; labels must stay distinct after this.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

inline std::filesystem::path FontPath() { return std::filesystem::path(CAVEKEY_BUILD_DIR) / "fonts/DejaVuSans.ttf"; }
inline std::filesystem::path DataPath(std::string_view name) {
  return std::filesystem::path(CAVEKEY_SOURCE_DIR) / "tests/platform/render/data" / name;
}

}  // namespace platform::test

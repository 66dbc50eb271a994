#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

// Reads a PNG file a strip of rows at a time as straight RGBA8, so a big atlas page
// never has to sit in memory whole on its way to the texture. Interlaced files are
// refused (the baker never writes them); LoadPng reads those whole.
class PngRows {
 public:
  PngRows();
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool Open(const std::filesystem::path& file, std::string* error);
  SizeI size() const;
  int rowsLeft() const;
  // The next min(rows, rowsLeft()) rows as one picture as wide as the file.
  std::optional<Image> Read(int rows, std::string* error);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform

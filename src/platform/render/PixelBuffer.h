#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

// Bytes held through malloc, so a buffer can adopt what the PNG decoder returns (it
// allocates with malloc) instead of copying it: a decoded atlas page exists once.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  // Zero-filled.
  explicit PixelBuffer(std::size_t size) : data_(size ? static_cast<std::uint8_t*>(std::calloc(size, 1)) : nullptr) {
    if (size && !data_) throw std::bad_alloc();
    size_ = size;
  }
  // Takes over a malloc'ed block.
  static PixelBuffer Adopt(std::uint8_t* block, std::size_t size) {
    PixelBuffer buffer;
    buffer.data_.reset(block);
    buffer.size_ = block ? size : 0;
    return buffer;
  }
  PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.size_) {
    if (size_) std::memcpy(data_.get(), other.data_.get(), size_);
  }
  PixelBuffer& operator=(const PixelBuffer& other) {
    if (this != &other) *this = PixelBuffer(other);
    return *this;
  }
  PixelBuffer(PixelBuffer&& other) noexcept : data_(std::move(other.data_)), size_(other.size_) { other.size_ = 0; }
  PixelBuffer& operator=(PixelBuffer&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = other.size_;
    other.size_ = 0;
    return *this;
  }

  std::uint8_t* data() { return data_.get(); }
  const std::uint8_t* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  std::uint8_t& operator[](std::size_t i) { return data_.get()[i]; }
  const std::uint8_t& operator[](std::size_t i) const { return data_.get()[i]; }

 private:
  struct Free {
    void operator()(std::uint8_t* block) const { std::free(block); }
  };
  std::unique_ptr<std::uint8_t, Free> data_;
  std::size_t size_ = 0;
};

}  // namespace platform

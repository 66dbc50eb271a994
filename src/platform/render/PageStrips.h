#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/render/Image.h"

namespace platform {

// An atlas page's pixels a strip of rows at a time, from the top. With a worker it
// decodes ahead of the reader, but holds no more than `budget` bytes of strips not
// yet taken, so a page is never whole in memory beside its texture. A file the strip
// reader refuses (interlaced, or a build without libpng) comes as one strip.
class PageStrips {
 public:
  static constexpr int ROWS = 64;

  PageStrips(std::filesystem::path file, bool worker, std::size_t budget);
  ~PageStrips();
  PageStrips(const PageStrips&) = delete;
  PageStrips& operator=(const PageStrips&) = delete;

  // The next strip; nullopt once the page is done, or on a fault with error set.
  std::optional<Image> Next(std::string* error);

 private:
  void Run();
  // Reads one more strip into the queue; false once there is no more to read.
  bool ReadOne();

  class Reader;
  std::filesystem::path file_;
  std::size_t budget_;
  std::unique_ptr<Reader> reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Image> strips_;
  std::size_t held_ = 0;
  bool done_ = false;
  bool stop_ = false;
  std::string fault_;
  std::thread worker_;
};

}  // namespace platform

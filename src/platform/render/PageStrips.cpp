/*
 * Decodes a page into a queue of strips that Next empties from the front. With a worker, Run fills
 * the queue until the budget is reached and sleeps until Next frees room; without one, Next
 * decodes a strip itself when the queue is empty. mutex_ guards the queue, held_ and the end
 * flags, but not the reader, which a single thread uses.
 */
#include "platform/render/PageStrips.h"

#include "platform/render/PngRows.h"

namespace platform {

namespace {

std::size_t Bytes(const Image& image) {
  return static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 4;
}

}  // namespace

class PageStrips::Reader {
 public:
  explicit Reader(const std::filesystem::path& file) : file_(file) {}

  // The next strip, nullopt at the end (fault empty) or on a fault.
  std::optional<Image> Next(std::string& fault) {
    if (whole_) return std::nullopt;
    if (!opened_) {
      opened_ = true;
      if (!rows_.Open(file_, nullptr)) {
        // The whole file counts as the one strip, so the following call reports the end.
        whole_ = true;
        return Image::LoadPng(file_, &fault);
      }
    }
    if (rows_.rowsLeft() == 0) return std::nullopt;
    return rows_.Read(ROWS, &fault);
  }

 private:
  std::filesystem::path file_;
  PngRows rows_;
  bool opened_ = false;
  bool whole_ = false;
};

PageStrips::PageStrips(std::filesystem::path file, bool worker, std::size_t budget)
    : file_(std::move(file)), budget_(budget), reader_(std::make_unique<Reader>(file_)) {
  if (!worker) return;
  try {
    worker_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to spare: the reader decodes each strip when it is asked for.
  }
}

PageStrips::~PageStrips() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool PageStrips::ReadOne() {
  std::string fault;
  // Decoded outside the lock, so Next can take queued strips meanwhile.
  std::optional<Image> strip = reader_->Next(fault);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!strip) {
    done_ = true;
    fault_ = fault;
    return false;
  }
  held_ += Bytes(*strip);
  strips_.push_back(std::move(*strip));
  return true;
}

void PageStrips::Run() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Tested before decoding, so the last strip may pass the budget: with 1,000,000 bytes and
      // strips of 262,144, a fourth is still read at 786,432.
      changed_.wait(lock, [&] { return stop_ || held_ < budget_; });
      if (stop_) return;
    }
    const bool more = ReadOne();
    changed_.notify_all();
    if (!more) return;
  }
}

std::optional<Image> PageStrips::Next(std::string* error) {
  if (!worker_.joinable()) {
    bool wanted = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      wanted = strips_.empty() && !done_;
    }
    if (wanted) ReadOne();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return !strips_.empty() || done_; });
  // Queued strips go out before the end or a fault is reported.
  if (strips_.empty()) {
    if (!fault_.empty() && error) *error = fault_;
    return std::nullopt;
  }
  Image strip = std::move(strips_.front());
  strips_.pop_front();
  held_ -= Bytes(strip);
  lock.unlock();
  changed_.notify_all();
  return strip;
}

}  // namespace platform

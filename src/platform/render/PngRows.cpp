/*
 * Decodes a PNG from top to bottom through libpng when CAVEKEY_PNG_ROWS is defined; without it,
 * Open fails and the other calls answer empty. Open builds the state and sets libpng to give four
 * bytes a pixel, then each Read takes the next rows and moves the row count on. A fault in either
 * drops the state, so rowsLeft falls to 0 and reading needs a new Open.
 */
#include "platform/render/PngRows.h"

#include <algorithm>
#include <cstdio>

#ifdef CAVEKEY_PNG_ROWS
#include <png.h>
#include <unistd.h>

#include "platform/core/RegularFile.h"

namespace platform {

namespace {

// libpng reports faults through a long jump back into the call that asked; the message
// goes along in the read state.
void OnError(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = message ? message : "cannot decode PNG";
  // libpng does not allow this handler to return. The jump lands in the setjmp last armed by Start
  // or Rows.
  png_longjmp(png, 1);
}

// Keeps libpng from printing its warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

}  // namespace

struct PngRows::State {
  std::FILE* file = nullptr;
  // For the faults, which name the file.
  std::string path;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string fault;
  SizeI size;
  int row = 0;

  // libpng does not close a stream given to png_init_io, so the file is closed here, after the
  // reader that uses it is gone.
  ~State() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }

  // Reads the header and sets the conversions to RGBA8; false on a fault.
  bool Start() {
    // Armed again in each method that calls libpng, as jumping into a function that has returned
    // is undefined. Locals with destructors don't belong below this line: the jump would skip
    // them.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
      fault = "interlaced";
      return false;
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds opaque alpha only where there is none; png_set_expand has already turned a transparency
    // chunk into real alpha.
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    size = {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    // Rows writes straight into an RGBA8 image, so a row 100 pixels wide has to be exactly 400
    // bytes.
    return png_get_rowbytes(png, info) == static_cast<size_t>(size.width) * 4;
  }

  bool Rows(std::uint8_t* out, int count, int pitch) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int i = 0; i < count; ++i) png_read_row(png, out + static_cast<std::ptrdiff_t>(i) * pitch, nullptr);
    return true;
  }
};

PngRows::PngRows() = default;
PngRows::~PngRows() = default;

bool PngRows::Open(const std::filesystem::path& file, std::string* error) {
  state_ = std::make_unique<State>();
  State& s = *state_;
  s.path = file.string();
  // Never a FIFO or device, which would hold the read up; only the page's own file.
  const RegularFile regular = RegularFile::Open(file, Image::MAX_FILE_BYTES);
  // The stream gets its own descriptor to close, leaving the one in regular alone.
  const int fd = regular.ok() ? ::dup(regular.fd()) : -1;
  s.file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!s.file) {
    // A failed fdopen leaves the duplicate open.
    if (fd >= 0) ::close(fd);
    if (error) *error = file.string() + ": " + (regular.ok() ? "cannot open" : OpenFault(regular, "cannot open"));
    state_.reset();
    return false;
  }
  // libpng keeps the address of s.fault, which stays put because State is on the heap.
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.fault, OnError, OnWarning);
  if (s.png) s.info = png_create_info_struct(s.png);
  const bool ok = s.png && s.info && s.Start() && s.size.width > 0 && s.size.height > 0 &&
                  s.size.width <= Image::MAX_SIDE && s.size.height <= Image::MAX_SIDE;
  if (!ok) {
    if (error) *error = file.string() + ": " + (s.fault.empty() ? "not a PNG image this reader takes" : s.fault);
    state_.reset();
  }
  return ok;
}

SizeI PngRows::size() const { return state_ ? state_->size : SizeI{}; }

int PngRows::rowsLeft() const { return state_ ? state_->size.height - state_->row : 0; }

std::optional<Image> PngRows::Read(int rows, std::string* error) {
  const int count = std::min(rows, rowsLeft());
  // Also covers a missing state, as rowsLeft is then 0. Error is left untouched here, unlike on a
  // decoding fault.
  if (count <= 0) return std::nullopt;
  Image strip(state_->size.width, count);
  if (!state_->Rows(strip.Data(), count, strip.Pitch())) {
    if (error) *error = state_->path + ": cannot decode PNG (" + state_->fault + ")";
    state_.reset();
    return std::nullopt;
  }
  state_->row += count;
  return strip;
}

}  // namespace platform

#else

namespace platform {

// Without libpng there is no strip reader: callers read the file whole.
struct PngRows::State {};
PngRows::PngRows() = default;
PngRows::~PngRows() = default;
bool PngRows::Open(const std::filesystem::path& file, std::string* error) {
  if (error) *error = file.string() + ": no strip reader in this build";
  return false;
}
SizeI PngRows::size() const { return {}; }
int PngRows::rowsLeft() const { return 0; }
std::optional<Image> PngRows::Read(int, std::string*) { return std::nullopt; }

}  // namespace platform

#endif

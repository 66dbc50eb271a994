/*
 * Shrinks a picture by area averaging while holding only two output rows of sums and one output
 * strip. Add feeds source rows to AddRow, which first sums across into rowSums_ and then spreads
 * that row down over the output rows it touches. A finished output row goes through EmitRow into
 * the strip, and Flush passes the strip to the taker when it is full or the picture ends. A
 * refusal by the taker is remembered and stops further work. Call Finish after the last Add to
 * learn whether the whole picture went through.
 */
#include "platform/render/StripScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How much of [a0, a1) lies in [b0, b1).
double Overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

// The target is clamped to the source size, so a span is at least one source pixel; AddRow's two
// slots depend on that.
StripScaler::StripScaler(SizeI from, SizeI to, Taker take)
    : from_(from), to_({std::min(to.width, from.width), std::min(to.height, from.height)}), take_(std::move(take)) {
  // Output column x covers source columns [x * span, (x + 1) * span).
  const double span = static_cast<double>(from_.width) / std::max(1, to_.width);
  columns_.resize(static_cast<std::size_t>(std::max(0, to_.width)));
  for (int x = 0; x < to_.width; ++x) {
    const double start = x * span;
    const double end = (x + 1) * span;
    // From 5 columns to 2 the span is 2.5: output 0 takes sources 0 and 1 at weight 0.4 and source
    // 2 at 0.2, and output 1 takes source 2 at 0.2 and sources 3 and 4 at 0.4. The weights of a
    // column add up to 1.
    for (int s = static_cast<int>(start); s < from_.width && s < end; ++s) {
      const double part = Overlap(s, s + 1, start, end);
      if (part > 0) columns_[static_cast<std::size_t>(x)].push_back({s, static_cast<float>(part / span)});
    }
  }
  const std::size_t sums = static_cast<std::size_t>(std::max(0, to_.width)) * SUMS;
  current_.assign(sums, 0.0f);
  next_.assign(sums, 0.0f);
  rowSums_.assign(sums, 0.0f);
  strip_ = Image(std::max(0, to_.width), std::min(OUT_ROWS, std::max(0, to_.height)));
}

bool StripScaler::Add(const Image& strip) {
  if (refused_) return false;
  // Rows beyond the source height are ignored.
  for (int y = 0; y < strip.Height() && sourceRow_ < from_.height; ++y) {
    AddRow(strip.Data() + static_cast<std::ptrdiff_t>(y) * strip.Pitch());
    if (refused_) return false;
  }
  return true;
}

void StripScaler::AddRow(const std::uint8_t* row) {
  // The row across: one set of sums per output column.
  std::fill(rowSums_.begin(), rowSums_.end(), 0.0f);
  for (std::size_t x = 0; x < columns_.size(); ++x) {
    float* out = rowSums_.data() + x * SUMS;
    for (const Tap& tap : columns_[x]) {
      const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(tap.source) * 4;
      const float alpha = p[3] * tap.weight;
      out[0] += p[0] * alpha;
      out[1] += p[1] * alpha;
      out[2] += p[2] * alpha;
      out[3] += alpha;
      out[4] += p[0] * tap.weight;
      out[5] += p[1] * tap.weight;
      out[6] += p[2] * tap.weight;
    }
  }
  // Then down: this source row's share of the output rows it overlaps.
  const double span = static_cast<double>(from_.height) / std::max(1, to_.height);
  const double top = sourceRow_;
  const double bottom = sourceRow_ + 1.0;
  ++sourceRow_;
  // An output row is at least one source row tall, so a source row can touch two output rows at
  // most.
  for (int slot = 0; slot < 2 && outRow_ + slot < to_.height; ++slot) {
    const int out = outRow_ + slot;
    const double share = Overlap(top, bottom, out * span, (out + 1) * span) / span;
    if (share <= 0) continue;
    std::vector<float>& sums = slot == 0 ? current_ : next_;
    const float w = static_cast<float>(share);
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += rowSums_[i] * w;
  }
  // The output row is whole once the source rows reach its bottom edge.
  if (outRow_ < to_.height && bottom >= (outRow_ + 1) * span - 1e-9) {
    // The small tolerance above keeps rounding in the span product from holding back a finished
    // row.
    if (!EmitRow(current_)) return;
    // EmitRow has already moved outRow_ on, so the sums begun for the following row become the
    // current ones.
    std::swap(current_, next_);
    std::fill(next_.begin(), next_.end(), 0.0f);
  }
}

bool StripScaler::EmitRow(std::vector<float>& sums) {
  std::uint8_t* out = strip_.Data() + static_cast<std::ptrdiff_t>(stripRows_) * strip_.Pitch();
  for (int x = 0; x < to_.width; ++x) {
    const float* s = sums.data() + static_cast<std::size_t>(x) * SUMS;
    const float alpha = s[3];
    // Visible pixels take the colour of what is visible in them; clear ones the plain mean.
    const bool seen = alpha > 1e-3f;
    // Dividing by alpha undoes the weighting. An opaque red of 200 averaged equally with a clear
    // pixel gives 25500 / 127.5 = 200, with alpha rounded to 128.
    out[0] = ToByte(seen ? s[0] / alpha : s[4]);
    out[1] = ToByte(seen ? s[1] / alpha : s[5]);
    out[2] = ToByte(seen ? s[2] / alpha : s[6]);
    out[3] = ToByte(alpha);
    out += 4;
  }
  ++outRow_;
  ++stripRows_;
  if (stripRows_ == strip_.Height() || outRow_ == to_.height) return Flush();
  return true;
}

bool StripScaler::Flush() {
  if (stripRows_ == 0) return true;
  // The last strip may be only partly filled, and rows left from the strip before must not reach
  // the taker, hence the crop.
  const bool taken = stripRows_ == strip_.Height() ? take_(stripTop_, strip_)
                                                   : take_(stripTop_, strip_.Crop({0, 0, strip_.Width(), stripRows_}));
  if (!taken) {
    refused_ = true;
    return false;
  }
  stripTop_ += stripRows_;
  stripRows_ = 0;
  return true;
}

bool StripScaler::Finish() { return !refused_ && sourceRow_ == from_.height && outRow_ == to_.height; }

}  // namespace platform

#pragma once

#include <functional>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

// Scales a picture down as its rows come in, top to bottom, a strip at a time, and hands
// on the smaller picture in strips too, so neither is ever whole in memory. Each output
// pixel is the average of the source area it covers, weighted by alpha, so clear pixels
// lend no colour to visible ones; a pixel left wholly clear keeps the plain average of
// its (bled) colours, which keeps linear filtering from pulling dark fringes into edges.
class StripScaler {
 public:
  using Taker = std::function<bool(int top, const Image& strip)>;
  static constexpr int OUT_ROWS = 64;

  // `to` no larger than `from` on either side.
  StripScaler(SizeI from, SizeI to, Taker take);

  // The next source rows, as wide as the source; false once the taker refused a strip.
  bool Add(const Image& strip);
  // Whether every source row came and every output row was taken.
  bool Finish();

 private:
  struct Tap {
    int source;
    float weight;
  };
  // Seven sums per output pixel: alpha-weighted r, g, b, alpha, then plain r, g, b.
  static constexpr int SUMS = 7;

  void AddRow(const std::uint8_t* row);
  bool EmitRow(std::vector<float>& sums);
  bool Flush();

  SizeI from_;
  SizeI to_;
  Taker take_;
  std::vector<std::vector<Tap>> columns_;
  int sourceRow_ = 0;
  int outRow_ = 0;
  // The output row being summed and the one after it (a source row can straddle both).
  std::vector<float> current_;
  std::vector<float> next_;
  std::vector<float> rowSums_;
  Image strip_;
  int stripTop_ = 0;
  int stripRows_ = 0;
  bool refused_ = false;
};

}  // namespace platform

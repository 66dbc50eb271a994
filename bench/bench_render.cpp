// Cost of the low-level drawing layer: what the draw pass pays per sprite and per label.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/render/Font.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/TextLayout.h"

namespace {

using namespace platform;

// Callers test the result for null and skip their benchmark when the font did not load.
std::unique_ptr<Font> LoadFont() {
  return Font::LoadFile(std::filesystem::path(CAVEKEY_BUILD_DIR) / "fonts/DejaVuSans.ttf");
}

void QuadsOnNullDevice(benchmark::State& state) {
  NullRenderDevice device;
  TextureId texture = device.CreateTexture(Image(64, 64));
  // The square runs from 10 to 74 on both axes, so turning it about (42, 42) spins it around its
  // own centre. The turn is worked out inside the loop and counts towards the cost per quad.
  Quad quad = Quad::FromRect({10, 10, 64, 64});
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i)
      device.DrawQuad(texture, {0, 0, 1, 1}, quad.Rotated({42, 42}, 0.01f * i), colors::WHITE);
    benchmark::DoNotOptimize(device.GetCounts().quads);
  }
  // Counts quads rather than iterations, so the runs of 10, 1,000 and 10,000 can be compared by
  // items per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(QuadsOnNullDevice)->Arg(10)->Arg(1000)->Arg(10000);

void TextLayoutOfALabel(benchmark::State& state) {
  auto font = LoadFont();
  if (!font) {
    state.SkipWithError("font missing");
    return;
  }
  for (auto _ : state) {
    // The layout is built anew each time, so both breaking the text at 600 and arranging it are
    // measured. Loading the font is not.
    TextLayout layout(*font, 32, "Level 3 - collect every coin and find the key", 600.0f);
    layout.Arrange({0, 0, 600, 200}, {HorizontalAlignment::CENTRE, VerticalAlignment::MIDDLE});
    benchmark::DoNotOptimize(layout.Glyphs().data());
  }
}
BENCHMARK(TextLayoutOfALabel);

void SoftwareScreenshotFrame(benchmark::State& state) {
  auto device = SdlRenderDevice::Headless({960, 540});
  auto font = LoadFont();
  if (!device || !font) {
    state.SkipWithError("no headless device or font");
    return;
  }
  TextureId texture = device->CreateTexture(Image(128, 128, Rgba8{200, 150, 90, 255}));
  for (auto _ : state) {
    device->Clear(colors::BLACK);
    for (int i = 0; i < state.range(0); ++i) {
      // The multipliers scatter the quads in a fixed pattern, the same on every run: quad 25 lands
      // at x 925 % 900 = 25 and y 1325 % 500 = 325.
      float x = static_cast<float>((i * 37) % 900);
      float y = static_cast<float>((i * 53) % 500);
      device->DrawQuad(texture, {0, 0, 1, 1}, Quad::FromRect({x, y, 64, 64}), colors::WHITE);
    }
    device->DrawText(*font, 24, "Coins 12  Lives 3", {0, 0, 960, 40},
                     {HorizontalAlignment::CENTRE, VerticalAlignment::TOP}, colors::WHITE);
    // Reading the pixels back is part of the timed frame, as a screenshot needs them in memory.
    benchmark::DoNotOptimize(device->ReadPixels());
  }
}
BENCHMARK(SoftwareScreenshotFrame)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Answers the render interface without a renderer: a draw call bumps its counter and returns,
 * while texture calls keep a map from id to size so that size queries stay consistent. Counts add
 * up until ResetCounts, which leaves the textures and the screen size as they are.
 */
#pragma once

#include <unordered_map>

#include "platform/render/RenderDevice.h"

namespace platform {

// Draws nothing and counts what it was asked to draw: for headless runs without
// screenshots and for measuring the draw pass alone.
class NullRenderDevice final : public RenderDevice {
 public:
  struct Counts {
    long quads = 0;
    long fills = 0;
    long nineSlices = 0;
    long texts = 0;
    long clears = 0;
    long presents = 0;
  };

  explicit NullRenderDevice(SizeI screenSize = {1920, 1080}) : screenSize_(screenSize) {}
  // Called here because this class's overrides and sizes_ still exist; by the time the base
  // destructor runs, a virtual call no longer reaches them.
  ~NullRenderDevice() override { ReleaseSharedTextures(); }

  TextureId CreateTexture(const Image& image) override;
  bool UpdateTexture(TextureId texture, const Image& image) override;
  void DestroyTexture(TextureId texture) override { sizes_.erase(texture); }
  SizeI TextureSize(TextureId texture) const override;

  void DrawQuad(TextureId, const RectF&, const Quad&, Color) override { ++counts_.quads; }
  void FillRect(const RectF&, Color) override { ++counts_.fills; }
  void Clear(Color) override { ++counts_.clears; }
  void Present() override { ++counts_.presents; }
  SizeI ScreenSize() const override { return screenSize_; }
  std::optional<Image> ReadPixels() override { return std::nullopt; }

  // Counted as one call each; no glyphs are rasterised.
  void DrawNineSlice(const Sprite&, const RectF&, Color, float) override { ++counts_.nineSlices; }
  void DrawText(Font&, float, std::string_view, const RectF&, TextAlignment, Color, bool) override { ++counts_.texts; }

  void SetScreenSize(SizeI size) { screenSize_ = size; }
  const Counts& GetCounts() const { return counts_; }
  void ResetCounts() { counts_ = {}; }
  // Textures created and not yet destroyed.
  std::size_t LiveTextures() const { return sizes_.size(); }

 protected:
  // Nothing is drawn, so a clip has nothing to cut and does not lower the counts.
  void ApplyClip(const std::optional<RectI>&) override {}

 private:
  SizeI screenSize_;
  Counts counts_;
  TextureId nextTexture_ = 1;
  std::unordered_map<TextureId, SizeI> sizes_;
};

}  // namespace platform

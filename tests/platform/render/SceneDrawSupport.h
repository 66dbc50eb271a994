/*
 * Lets drawing tests check what was drawn without painting a pixel. SquareAtlas bakes flat squares
 * into a real PNG and index and loads them through SpriteAtlas; the code being tested then draws
 * those sprites on RecordingDevice, which stores the calls. SpritesDrawn turns the stored quads
 * back into names by comparing texture coordinates, so it needs the same atlas that was drawn
 * from.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteAtlas.h"

namespace platform::drawtest {

// A small atlas of flat-coloured squares written to disk and loaded like the real one.
// Each sprite is 16 x 16 pixels at 16 pixels per unit: one world unit square, pivoted
// at its centre unless told otherwise.
class SquareAtlas {
 public:
  struct Square {
    const char* name;
    Rgba8 colour;
  };
  static constexpr Square SQUARES[] = {
      {"red", {220, 40, 40, 255}},   {"green", {40, 200, 60, 255}}, {"blue", {40, 80, 220, 255}},
      {"frame0", {10, 10, 10, 255}}, {"frame1", {20, 20, 20, 255}}, {"frame2", {30, 30, 30, 255}},
  };

  explicit SquareAtlas(Vec2 pivot = {0.5f, 0.5f}) {
    const int count = static_cast<int>(std::size(SQUARES));
    Image page(16 * count, 16);
    std::string sprites;
    for (int i = 0; i < count; ++i) {
      // Square i starts at x = 16 * i, so "blue" (i = 2) fills x 32 to 47 of the 96-pixel page. No
      // two squares overlap, which gives each sprite its own uv.
      page.FillRect({16 * i, 0, 16, 16}, SQUARES[i].colour);
      if (i > 0) sprites.append(",");
      sprites.append("\"").append(SQUARES[i].name).append("\": {\"page\": 0, \"rect\": [");
      sprites.append(std::to_string(16 * i)).append(", 0, 16, 16], \"pivot\": [");
      sprites.append(std::to_string(pivot.x)).append(", ").append(std::to_string(pivot.y));
      sprites.append("], \"pixelsPerUnit\": 16}");
    }
    std::string error;
    EXPECT_TRUE(page.SavePng(dir_ / "atlas-0.png", &error)) << error;
    std::string index = "{\"pages\": [\"atlas-0.png\"], \"sprites\": {";
    index.append(sprites).append("}}");
    const auto faults = atlas_.LoadIndex(index, dir_.Path());
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
  }

  SpriteAtlas& atlas() { return atlas_; }
  const Sprite& operator[](const char* name) const {
    const Sprite* sprite = atlas_.Find(name);
    EXPECT_NE(sprite, nullptr) << name;
    return *sprite;
  }

 private:
  // Declared before atlas_ so that it is destroyed after it: the page file stays on disk for as
  // long as the atlas may decode it.
  test::TempDir dir_;
  SpriteAtlas atlas_;
};

// Keeps every draw call in order, naming sprites by where their picture lies.
class RecordingDevice final : public RenderDevice {
 public:
  struct Call {
    std::string what;  // "quad", "fill", "clear"
    RectF uv;
    Quad quad;
    Color colour;
  };

  explicit RecordingDevice(SizeI size = {200, 100}) : size_(size) {}
  // Runs while this class's overrides and sizes_ still exist; virtual calls made from the base
  // destructor would no longer reach them.
  ~RecordingDevice() override { ReleaseSharedTextures(); }

  TextureId CreateTexture(const Image& image) override {
    sizes_[next_] = image.Size();
    return next_++;
  }
  bool UpdateTexture(TextureId texture, const Image& image) override {
    sizes_[texture] = image.Size();
    return true;
  }
  void DestroyTexture(TextureId texture) override { sizes_.erase(texture); }
  SizeI TextureSize(TextureId texture) const override {
    auto it = sizes_.find(texture);
    return it == sizes_.end() ? SizeI{} : it->second;
  }
  void DrawQuad(TextureId, const RectF& uv, const Quad& destination, Color colour) override {
    calls.push_back({"quad", uv, destination, colour});
  }
  void FillRect(const RectF& rect, Color colour) override {
    calls.push_back({"fill", {}, Quad::FromRect(rect), colour});
  }
  void Clear(Color colour) override { calls.push_back({"clear", {}, {}, colour}); }
  void Present() override {}
  SizeI ScreenSize() const override { return size_; }
  std::optional<Image> ReadPixels() override { return std::nullopt; }

  // The sprites drawn, in order, by name ("?" for an untextured quad).
  std::vector<std::string> SpritesDrawn(const SpriteAtlas& atlas) const {
    std::vector<std::string> names;
    for (const Call& call : calls) {
      if (call.what != "quad") continue;
      std::string name = "?";
      for (const std::string& candidate : atlas.SpriteNames()) {
        // The texture id is not recorded, so sprites must differ in uv to be told apart; with
        // equal ones the last name wins.
        if (SpriteUv(*atlas.Find(candidate)) == call.uv) name = candidate;
      }
      names.push_back(name);
    }
    return names;
  }

  std::vector<Call> calls;

 protected:
  // Clip changes are not recorded, so calls holds each quad and fill as it was passed in.
  void ApplyClip(const std::optional<RectI>&) override {}

 private:
  SizeI size_;
  TextureId next_ = 1;
  std::unordered_map<TextureId, SizeI> sizes_;
};

}  // namespace platform::drawtest

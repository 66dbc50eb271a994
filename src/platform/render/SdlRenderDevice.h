#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/QuadBatch.h"
#include "platform/render/RenderDevice.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// Draws with SDL_Renderer: on a window (accelerated, vsync when asked) or, for
// headless screenshots, with SDL's software renderer into a picture in memory.
class SdlRenderDevice final : public RenderDevice {
 public:
  // nullptr with error filled when no renderer could be made.
  static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, bool vsync, std::string* error = nullptr);
  static std::unique_ptr<SdlRenderDevice> Headless(SizeI size, std::string* error = nullptr);
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  TextureId CreateTexture(const Image& image) override;
  bool UpdateTexture(TextureId texture, const Image& image) override;
  bool UploadsInStrips() const override { return true; }
  TextureId CreateBlankTexture(SizeI size) override;
  bool UpdateTextureRows(TextureId texture, int top, const Image& strip) override;
  // The software renderer draws texels as they are; scaled pages would only blur it.
  bool ScalesAtlasToScreen() const override { return !software_; }
  void DestroyTexture(TextureId texture) override;
  SizeI TextureSize(TextureId texture) const override;

  void DrawQuad(TextureId texture, const RectF& uv, const Quad& destination, Color colour) override;
  void FillRect(const RectF& rect, Color colour) override;
  void Clear(Color colour) override;
  void Present() override;
  SizeI ScreenSize() const override;
  // Opaque, as the screen is.
  std::optional<Image> ReadPixels() override;
  // The still is a target texture the size of the screen.
  bool BeginStill() override;
  void EndStill() override;
  bool DrawStill(Color tint) override;

  bool IsHeadless() const { return surface_ != nullptr; }
  // SDL's software renderer, headless or on a window.
  bool IsSoftware() const { return software_; }
  // Quads are held back and drawn in runs per texture; call before drawing on the
  // renderer directly. Present, ReadPixels, clears, fills and clips do it themselves.
  void Flush();
  SDL_Renderer* Renderer() const { return renderer_; }

 protected:
  void ApplyClip(const std::optional<RectI>& clip) override;

 private:
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  SDL_Texture* Find(TextureId texture) const;
  // A texture just made, under a new id; NO_TEXTURE (error set) when it could not be.
  TextureId Keep(SDL_Texture* texture, SizeI size);
  void DrawTurned(SDL_Texture* texture, const RectF& uv, const Quad& destination, SDL_Color colour);
  void DrawUpright(SDL_Texture* texture, const RectF& uv, const Quad& destination, SDL_Color colour);
  void CopyWhole(SDL_Texture* texture, const RectF& uv, const RectI& destination, double angle, int flip,
                 SDL_Color colour);

  SDL_Renderer* renderer_ = nullptr;
  // Only for headless devices: the picture the software renderer draws into.
  SDL_Surface* surface_ = nullptr;
  bool software_ = false;
  QuadBatch batch_;
  TextureId nextTexture_ = 1;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  SDL_Texture* still_ = nullptr;
  SizeI stillSize_;
  bool stillKept_ = false;
};

}  // namespace platform

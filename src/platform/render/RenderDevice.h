#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/AtlasShare.h"
#include "platform/render/Colors.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/render/Quad.h"
#include "platform/render/TextAlignment.h"

namespace platform {

class Font;
class SpriteAtlas;
struct Sprite;

using TextureId = std::uint32_t;
inline constexpr TextureId NO_TEXTURE = 0;

// What the scene's draw pass draws with. Coordinates are pixels, origin top-left, y down.
// Colours are straight alpha; their alpha is the opacity.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // NO_TEXTURE when the picture cannot be made into a texture (see LastError).
  virtual TextureId CreateTexture(const Image& image) = 0;
  // A new size is fine; the id stays.
  virtual bool UpdateTexture(TextureId texture, const Image& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual SizeI TextureSize(TextureId texture) const = 0;
  // Devices that take a texture's pixels a strip of rows at a time (UseAtlas then
  // streams atlas pages into a blank texture); the others get whole pictures.
  virtual bool UploadsInStrips() const { return false; }
  virtual TextureId CreateBlankTexture(SizeI) { return NO_TEXTURE; }
  // The strip's rows from row `top` down; the strip is as wide as the texture.
  virtual bool UpdateTextureRows(TextureId, int /*top*/, const Image& /*strip*/) { return false; }
  // Devices that filter textures when drawing them smaller: UseAtlas gives them pages
  // scaled to what the screen shows (see AtlasScale).
  virtual bool ScalesAtlasToScreen() const { return false; }

  // uv is the part of the texture in 0..1 that maps onto the quad's corners;
  // NO_TEXTURE fills the quad with the colour alone.
  virtual void DrawQuad(TextureId texture, const RectF& uv, const Quad& destination, Color colour) = 0;
  virtual void FillRect(const RectF& rect, Color colour) = 0;
  // The whole screen, whatever the clip.
  virtual void Clear(Color colour) = 0;
  virtual void Present() = 0;
  virtual SizeI ScreenSize() const = 0;
  // What has been drawn so far this frame; nothing on devices that keep no pixels.
  virtual std::optional<Image> ReadPixels() = 0;

  // A still of the screen (see HeldPicture): what is drawn between BeginStill and EndStill
  // goes into it instead of onto the screen; DrawStill puts it on the screen, tinted. Devices
  // that keep no stills answer false and draw as before.
  virtual bool BeginStill() { return false; }
  virtual void EndStill() {}
  virtual bool DrawStill(Color /*tint*/) { return false; }

  // Nested clips intersect; an unmatched pop is ignored.
  void PushClip(const RectI& rect);
  void PopClip();
  std::optional<RectI> CurrentClip() const;
  bool ClippedAway() const;

  // The share of the baked pages this device holds them at (see AtlasShare).
  static constexpr int ATLAS_SCALE_STEPS = AtlasShare::STEPS;
  static constexpr SizeI ATLAS_VIEW = AtlasShare::VIEW;
  int AtlasScale() const;

  // Keeps the atlas' pages as textures. Call again after the atlas changed; when it
  // has not, nothing is uploaded, unless the screen grew past what the pages were
  // scaled for (they never shrink again: a smaller window keeps the sharper pages).
  // Devices that upload in strips (the window) take each page when a sprite on it is
  // first drawn, so the first frame waits only for the pages it shows; the others
  // follow one a frame (UploadWaitingPage), the atlas needing to live until they have.
  bool UseAtlas(const SpriteAtlas& atlas);
  // Uploads one page no sprite has been drawn from yet; false when none waits.
  bool UploadWaitingPage();
  TextureId PageTexture(int page) const;
  // The sprite's rectangle in its page's 0..1 coordinates.
  RectF SpriteUv(const Sprite& sprite) const;
  void DrawSprite(const Sprite& sprite, const Quad& destination, Color colour);
  virtual void DrawNineSlice(const Sprite& sprite, const RectF& destination, Color colour, float borderScale = 1.0f);
  // With wrap, lines break to fit the box's width.
  virtual void DrawText(Font& font, float pixelSize, std::string_view text, const RectF& box, TextAlignment alignment,
                        Color colour, bool wrap = false);
  // Drops the textures holding a font's glyphs (before the font goes away).
  void ForgetFont(const Font& font);

  const std::string& LastError() const { return lastError_; }

 protected:
  virtual void ApplyClip(const std::optional<RectI>& clip) = 0;
  void SetError(std::string text) { lastError_ = std::move(text); }
  // Derived destructors call this while their textures can still be destroyed.
  void ReleaseSharedTextures();

 private:
  TextureId FontPageTexture(const Font& font, int page);

  std::vector<RectI> clips_;
  TextureId UploadPage(const SpriteAtlas& atlas, int page, int scale);
  // The page's texture, uploaded now if it was waiting.
  TextureId DrawnPage(int page);
  void TakePage(int page);

  std::uint64_t atlasRevision_ = 0;
  int atlasScale_ = 0;
  std::vector<TextureId> pageTextures_;
  std::vector<SizeI> pageSizes_;
  const SpriteAtlas* atlas_ = nullptr;
  std::vector<bool> waiting_;
  struct FontPage {
    TextureId texture = NO_TEXTURE;
    std::uint64_t revision = 0;
  };
  std::map<std::pair<std::uint64_t, int>, FontPage> fontPages_;
  std::string lastError_;
};

}  // namespace platform

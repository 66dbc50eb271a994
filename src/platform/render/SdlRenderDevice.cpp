/*
 * Draws textured and plain quads, fills and stills through one SDL renderer, and keeps the SDL
 * textures behind numeric ids. On an accelerated renderer quads gather in a batch for as long as
 * they share a texture. Whatever touches the renderer, its target or a texture in use calls Flush
 * first, so that things appear in the order they were asked for. On the software renderer nothing
 * is held back: each quad is sorted by shape and drawn at once by a rectangle copy, a rotating
 * copy or two triangles. A still is recorded between BeginStill and EndStill, and DrawStill shows
 * it afterwards.
 */
#include "platform/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

SDL_Color ToSdl(Color c) {
  return {ColorChannelToByte(c.r), ColorChannelToByte(c.g), ColorChannelToByte(c.b), ColorChannelToByte(c.a)};
}

// UPRIGHT has the image's top edge level on the screen, mirrored or not; TURNED has it vertical, a
// quarter turn; SLANTED is everything else and needs triangles.
enum class QuadShape { UPRIGHT, TURNED, SLANTED };

// The tolerance is a thousandth of a pixel, enough to absorb rounding from a transform without
// taking a slight tilt for an upright quad.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// Whether the quad's edges follow the screen axes.
QuadShape ShapeOf(const Quad& quad) {
  // Corners follow the image: top left, top right, bottom right, bottom left, matching the texture
  // coordinates DrawQuad pairs them with.
  const Vec2* p = quad.corners.data();
  bool upright = Near(p[0].y, p[1].y) && Near(p[1].x, p[2].x) && Near(p[2].y, p[3].y) && Near(p[3].x, p[0].x);
  if (upright) return QuadShape::UPRIGHT;
  // Corners (20,0), (20,30), (10,30), (10,0) are turned: the top edge keeps x at 20 while it runs
  // down the screen.
  bool turned = Near(p[0].x, p[1].x) && Near(p[1].y, p[2].y) && Near(p[2].x, p[3].x) && Near(p[3].y, p[0].y);
  return turned ? QuadShape::TURNED : QuadShape::SLANTED;
}

// The pixels whose centres lie left of (or above) an edge.
int SnapToPixel(float edge) { return static_cast<int>(std::floor(edge + 0.5f)); }

// Error texts are optional for callers, so a null out simply drops the text.
void SetText(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

// The pixels are undefined until the first update, so the caller has to fill the texture before
// drawing with it.
SDL_Texture* MakeBlankTexture(SDL_Renderer* renderer, SizeI size) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image) {
  SDL_Texture* texture = MakeBlankTexture(renderer, image.Size());
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch()) != 0) {
    // A texture that could not be filled is destroyed here, so callers see either a complete
    // texture or nullptr.
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

// Takes ownership of both the renderer and the surface; the destructor frees them. The surface is
// null for a device on a window.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // A surface already means the software renderer. On a window SDL has to be asked, because
  // ForWindow may have fallen back to it.
  software_ =
      surface_ != nullptr || (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool vsync, std::string* error) {
  if (!window) {
    SetText(error, "no window to draw in");
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // Machines without a GPU driver still get a picture.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SetText(error, std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, nullptr));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Headless(SizeI size, std::string* error) {
  // Checked before anything is allocated; the upper bound is the largest side an Image may have,
  // since ReadPixels copies the screen into one.
  if (size.width <= 0 || size.height <= 0 || size.width > Image::MAX_SIDE || size.height > Image::MAX_SIDE) {
    SetText(error, "headless screen size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                       " is out of range");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SetText(error, std::string("cannot create the screenshot surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SetText(error, std::string("cannot create the software renderer: ") + SDL_GetError());
    // The renderer draws into the surface but does not own it, so the surface has to be freed
    // separately when no renderer comes of it.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

// The order matters: textures belong to the renderer and must go before it, and the software
// renderer draws into the surface, which therefore goes last.
SdlRenderDevice::~SdlRenderDevice() {
  ReleaseSharedTextures();
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (still_) SDL_DestroyTexture(still_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* SdlRenderDevice::Find(TextureId texture) const {
  auto found = textures_.find(texture);
  return found == textures_.end() ? nullptr : found->second;
}

TextureId SdlRenderDevice::CreateTexture(const Image& image) {
  if (image.Empty()) {
    SetError("cannot make a texture of an empty image");
    return NO_TEXTURE;
  }
  return Keep(MakeTexture(renderer_, image), image.Size());
}

TextureId SdlRenderDevice::CreateBlankTexture(SizeI size) {
  // A size with no area is passed on as a failed creation, so Keep reports both cases in the same
  // way.
  return Keep(size.width > 0 && size.height > 0 ? MakeBlankTexture(renderer_, size) : nullptr, size);
}

TextureId SdlRenderDevice::Keep(SDL_Texture* texture, SizeI size) {
  if (!texture) {
    SetError("cannot create a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
             " texture: " + SDL_GetError());
    return NO_TEXTURE;
  }
  // Ids count up and are not reused after DestroyTexture, so an old id finds nothing rather than
  // somebody else's picture.
  TextureId id = nextTexture_++;
  textures_[id] = texture;
  return id;
}

bool SdlRenderDevice::UpdateTextureRows(TextureId id, int top, const Image& strip) {
  // Held quads were meant to show the old pixels, so they are drawn before the texture changes.
  Flush();
  SDL_Texture* texture = Find(id);
  if (!texture || strip.Empty()) return false;
  const SDL_Rect rows{0, top, strip.Width(), strip.Height()};
  if (SDL_UpdateTexture(texture, &rows, strip.Data(), strip.Pitch()) != 0) {
    SetError(std::string("cannot fill a texture: ") + SDL_GetError());
    return false;
  }
  return true;
}

// An image of the same size is written in place. Another size needs a new SDL texture, which goes
// under the same id so that the ids callers hold stay valid.
bool SdlRenderDevice::UpdateTexture(TextureId id, const Image& image) {
  Flush();
  SDL_Texture* texture = Find(id);
  if (!texture || image.Empty()) return false;
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (w == image.Width() && h == image.Height())
    return SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch()) == 0;
  SDL_Texture* replacement = MakeTexture(renderer_, image);
  if (!replacement) {
    SetError(std::string("cannot resize a texture: ") + SDL_GetError());
    return false;
  }
  // The old texture goes only once the new one exists, so a failed resize leaves the previous
  // picture in use.
  SDL_DestroyTexture(texture);
  textures_[id] = replacement;
  return true;
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
  auto found = textures_.find(id);
  if (found == textures_.end()) return;
  // Held quads point at this texture and must be drawn while it still exists. A batch on another
  // texture can go on growing.
  if (batch_.Texture() == found->second) Flush();
  SDL_DestroyTexture(found->second);
  textures_.erase(found);
}

SizeI SdlRenderDevice::TextureSize(TextureId id) const {
  SizeI size;
  if (SDL_Texture* texture = Find(id)) SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
  return size;
}

// The alpha test is written as a negation so that NaN is skipped as well as zero and negative
// values.
void SdlRenderDevice::DrawQuad(TextureId id, const RectF& uv, const Quad& destination, Color colour) {
  if (ClippedAway() || !(colour.a > 0.0f)) return;
  SDL_Texture* texture = nullptr;
  if (id != NO_TEXTURE) {
    texture = Find(id);
    // An unknown id must not go on as a null texture, because null means a plain coloured quad
    // further down.
    if (!texture) {
      SetError("drawing with unknown texture " + std::to_string(id));
      return;
    }
  }
  SDL_Color c = ToSdl(colour);
  const float u[4] = {uv.x, uv.Right(), uv.Right(), uv.x};
  const float v[4] = {uv.y, uv.y, uv.Bottom(), uv.Bottom()};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{destination.corners[i].x, destination.corners[i].y}, c, {u[i], v[i]}};
  if (!software_) {
    // A batch has one texture, so a change of texture ends the run and keeps the drawing order: A,
    // A, B, A takes three draws. Colours are stored per vertex and do not break a run.
    if (!batch_.Empty() && batch_.Texture() != texture) Flush();
    batch_.Add(texture, vertices);
    return;
  }
  QuadShape shape = ShapeOf(destination);
  if (shape == QuadShape::UPRIGHT) {
    DrawUpright(texture, uv, destination, c);
    return;
  }
  // DrawTurned copies from a texture, so a plain turned quad goes to the triangles below.
  if (shape == QuadShape::TURNED && texture) {
    DrawTurned(texture, uv, destination, c);
    return;
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static const int TRIANGLES[6] = {0, 1, 2, 0, 2, 3};
  if (SDL_RenderGeometry(renderer_, texture, vertices, 4, TRIANGLES, 6) != 0)
    SetError(std::string("cannot draw a quad: ") + SDL_GetError());
}

void SdlRenderDevice::DrawUpright(SDL_Texture* texture, const RectF& uv, const Quad& destination, SDL_Color c) {
  // The software renderer truncates a rectangle's position and size on their own, so
  // neighbours at fractional edges leave a pixel gap between them: snap the edges.
  const Vec2* p = destination.corners.data();
  // Edges at 10.4 and 20.6 become 10 and 21. A neighbour that starts at 20.6 also starts at 21, so
  // the two meet with no gap or overlap.
  const int left = SnapToPixel(std::min(p[0].x, p[1].x));
  const int right = SnapToPixel(std::max(p[0].x, p[1].x));
  const int top = SnapToPixel(std::min(p[0].y, p[3].y));
  const int bottom = SnapToPixel(std::max(p[0].y, p[3].y));
  const SDL_Rect dest{left, top, right - left, bottom - top};
  // A quad so thin that both edges snap to the same pixel, such as 10.1 and 10.4, covers no pixel
  // centre and is not drawn.
  if (dest.w <= 0 || dest.h <= 0) return;
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &dest);
    return;
  }
  // The rectangle above has lost the corner order, so mirroring is read from it here: a top right
  // corner left of the top left one means a horizontal flip.
  int flip = SDL_FLIP_NONE;
  if (p[1].x < p[0].x) flip |= SDL_FLIP_HORIZONTAL;
  if (p[3].y < p[0].y) flip |= SDL_FLIP_VERTICAL;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Texel edges are snapped like the screen edges, and the size is the difference of two snapped
  // edges, so neighbouring sources neither overlap nor skip a texel.
  const int sx = SnapToPixel(uv.x * static_cast<float>(tw));
  const int sy = SnapToPixel(uv.y * static_cast<float>(th));
  const SDL_Rect source{sx, sy, SnapToPixel(uv.Right() * static_cast<float>(tw)) - sx,
                        SnapToPixel(uv.Bottom() * static_cast<float>(th)) - sy};
  if (source.w <= 0 || source.h <= 0) return;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int result = flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer_, texture, &source, &dest)
                                           : SDL_RenderCopyEx(renderer_, texture, &source, &dest, 0.0, nullptr,
                                                              static_cast<SDL_RendererFlip>(flip));
  if (result != 0) SetError(std::string("cannot draw a quad: ") + SDL_GetError());
  // Colour and alpha modulation stay on a texture until set again; going back to white keeps this
  // quad's tint from reaching later copies.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// A failure is recorded as the device's error and not returned, so callers carry on with what they
// were about to do.
void SdlRenderDevice::Flush() {
  if (!batch_.Draw(renderer_)) SetError(std::string("cannot draw quads: ") + SDL_GetError());
}

void SdlRenderDevice::DrawTurned(SDL_Texture* texture, const RectF& uv, const Quad& destination, SDL_Color c) {
  // The software renderer's rectangle path cannot swap axes; its rotating copy can.
  const Vec2* p = destination.corners.data();
  // For a quarter turn the image's width lies along the screen's y axis and its height along x, so
  // each is measured on the other axis.
  float alongX = p[1].y - p[0].y;  // the image's top edge runs down (+) or up (-) the screen
  float alongY = p[3].x - p[0].x;
  float width = std::fabs(alongX);
  float height = std::fabs(alongY);
  float centreX = (p[0].x + p[2].x) * 0.5f;
  float centreY = (p[0].y + p[2].y) * 0.5f;
  double angle = alongX > 0 ? 90.0 : 270.0;
  // After turning by 90 the image's left edge runs right to left, by 270 left to right.
  bool mirrored = alongX > 0 ? alongY > 0 : alongY < 0;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_Rect source{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                  static_cast<int>(std::lround(uv.w * tw)), static_cast<int>(std::lround(uv.h * th))};
  // The rectangle is the image before turning, around the quad's centre, which SDL also turns
  // about. Corners (20,0), (20,30), (10,30), (10,0) give width 30, height 10 and centre (15,15),
  // so it is (0,10) sized 30 by 10; turned by 90 degrees it covers x 10 to 20 and y 0 to 30.
  SDL_FRect dest{centreX - width * 0.5f, centreY - height * 0.5f, width, height};
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (SDL_RenderCopyExF(renderer_, texture, &source, &dest, angle, nullptr,
                        mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) != 0)
    SetError(std::string("cannot draw a quad: ") + SDL_GetError());
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderDevice::FillRect(const RectF& rect, Color colour) {
  if (ClippedAway() || !(colour.a > 0.0f)) return;
  // Quads asked for earlier belong underneath this fill, so they have to reach the renderer first.
  Flush();
  SDL_Color c = ToSdl(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (software_) {
    // Truncated like copies (see DrawUpright).
    const int left = SnapToPixel(rect.x);
    const int top = SnapToPixel(rect.y);
    const SDL_Rect r{left, top, SnapToPixel(rect.Right()) - left, SnapToPixel(rect.Bottom()) - top};
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    return;
  }
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderDevice::Clear(Color colour) {
  // Quads still held would otherwise be drawn after the clear and show up on top of it.
  Flush();
  SDL_Color c = ToSdl(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::Present() {
  Flush();
  SDL_RenderPresent(renderer_);
}

SizeI SdlRenderDevice::ScreenSize() const {
  SizeI size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

// Reads the current target with the held quads included. Call it before Present, since a window's
// back buffer is undefined after that.
std::optional<Image> SdlRenderDevice::ReadPixels() {
  Flush();
  SizeI size = ScreenSize();
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  Image image(size.width, size.height);
  if (image.Empty() ||
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
    SetError(std::string("cannot read the screen: ") + SDL_GetError());
    return std::nullopt;
  }
  std::uint8_t* p = image.Data();
  // Alpha is every fourth byte, starting at index 3; a 2 by 1 picture has it at 3 and 7. The width
  // is widened first so that the product is not computed in int.
  for (std::size_t i = 3; i < static_cast<std::size_t>(size.width) * size.height * 4; i += 4) p[i] = 255;
  return image;
}

// Sends drawing into the still texture until EndStill. On false there is no still to draw into,
// and EndStill should not be called.
bool SdlRenderDevice::BeginStill() {
  // What is held belongs to the screen and must be drawn before the target changes.
  Flush();
  const SizeI size = ScreenSize();
  if (size.width <= 0 || size.height <= 0) return false;
  // The texture is reused from one still to the next and made again only when the screen size
  // changes or an earlier attempt left none.
  if (!still_ || stillSize_.width != size.width || stillSize_.height != size.height) {
    if (still_) SDL_DestroyTexture(still_);
    still_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    stillSize_ = size;
  }
  // The previous still is given up from here on, so DrawStill refuses until EndStill has finished
  // the new one.
  stillKept_ = false;
  if (!still_ || SDL_SetRenderTarget(renderer_, still_) != 0) {
    SetError(std::string("cannot keep a still: ") + SDL_GetError());
    return false;
  }
  // A new target starts with no clip; the one in force applies to it too.
  ApplyClip(CurrentClip());
  return true;
}

void SdlRenderDevice::EndStill() {
  // The last quads of the still must be drawn while it is still the target; afterwards they would
  // land on the screen.
  Flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  ApplyClip(CurrentClip());
  stillKept_ = true;
}

// Returns false, with nothing drawn, when no finished still exists, so the caller can draw the
// scene instead.
bool SdlRenderDevice::DrawStill(Color tint) {
  if (!still_ || !stillKept_) return false;
  Flush();
  const SDL_Color c = ToSdl(tint);
  SDL_SetTextureColorMod(still_, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(still_, 255);
  // The still replaces what is on the target instead of blending with it, so only the tint's red,
  // green and blue count and its alpha has no effect.
  SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, still_, nullptr, nullptr);
  return true;
}

void SdlRenderDevice::ApplyClip(const std::optional<RectI>& clip) {
  // What is held was drawn under the clip before this one.
  Flush();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace platform

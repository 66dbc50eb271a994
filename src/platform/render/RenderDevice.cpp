/*
 * Holds what devices have in common: the clip stack, the textures of atlas and font pages, and the
 * splitting of sprites, nine-slices and text into DrawQuad calls. UseAtlas sets up one slot per
 * page and either uploads the pages at once or marks them waiting; a waiting page is later taken
 * by the first sprite drawn from it or by UploadWaitingPage. Font pages get their texture when
 * first drawn and are updated when their revision changes.
 */
#include "platform/render/RenderDevice.h"

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/render/NineSlice.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/StripScaler.h"
#include "platform/render/TextLayout.h"

namespace platform {

namespace {

// A 32 × 32 rectangle at (64, 32) on a 256 × 128 page gives {0.25, 0.25, 0.125, 0.25}. An empty
// page gives an empty rectangle instead of a division by zero.
RectF UvOf(const RectI& r, SizeI page) {
  if (page.width <= 0 || page.height <= 0) return {};
  float w = static_cast<float>(page.width);
  float h = static_cast<float>(page.height);
  return {r.x / w, r.y / h, r.w / w, r.h / h};
}

}  // namespace

void RenderDevice::PushClip(const RectI& rect) {
  // Each entry is already cut to the ones below it, so the top alone is the clip in force and a
  // pop has nothing to work out.
  clips_.push_back(clips_.empty() ? rect : rect.Intersect(clips_.back()));
  ApplyClip(clips_.back());
}

void RenderDevice::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // After the last pop this passes nullopt, which lifts the clip; an empty rectangle would hide
  // everything.
  ApplyClip(CurrentClip());
}

std::optional<RectI> RenderDevice::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

bool RenderDevice::ClippedAway() const { return !clips_.empty() && clips_.back().Empty(); }

int RenderDevice::AtlasScale() const {
  return ScalesAtlasToScreen() ? AtlasShare::ForScreen(ScreenSize()) : ATLAS_SCALE_STEPS;
}

bool RenderDevice::UseAtlas(const SpriteAtlas& atlas) {
  const int scale = AtlasScale();
  // No page textures, as after ReleaseSharedTextures, forces a fresh start even at the same
  // revision.
  if (atlas.Revision() == atlasRevision_ && !pageTextures_.empty() && scale <= atlasScale_) return true;
  // Waiting and failed pages hold NO_TEXTURE, so DestroyTexture has to accept that id.
  for (TextureId texture : pageTextures_) DestroyTexture(texture);
  pageTextures_.assign(static_cast<std::size_t>(atlas.PageCount()), NO_TEXTURE);
  pageSizes_.clear();
  waiting_.assign(pageTextures_.size(), false);
  // Set before the loop because TakePage reads the atlas and scale from these members.
  atlas_ = &atlas;
  atlasRevision_ = atlas.Revision();
  atlasScale_ = scale;
  bool ok = true;
  for (int i = 0; i < atlas.PageCount(); ++i) {
    const SizeI size = atlas.PageSize(i);
    // Sprites find their place in 0..1 of the page as baked, whatever the texture's size.
    pageSizes_.push_back(size);
    // The page keeps its slot without a texture, so the indices still match Sprite::page.
    if (size.width <= 0) continue;
    if (UploadsInStrips()) {
      // Nothing is uploaded yet, so UseAtlas can return true and a page still fail later, when it
      // is taken.
      waiting_[static_cast<std::size_t>(i)] = true;
      continue;
    }
    TakePage(i);
    // Comes after TakePage, so one failed page does not keep the rest from being uploaded.
    ok = ok && pageTextures_[static_cast<std::size_t>(i)] != NO_TEXTURE;
  }
  return ok;
}

void RenderDevice::TakePage(int page) {
  const auto i = static_cast<std::size_t>(page);
  // Cleared before the upload and whatever its outcome, so a page that fails is not decoded again
  // at every draw.
  waiting_[i] = false;
  pageTextures_[i] = UploadPage(*atlas_, page, atlasScale_);
  atlas_->PageUploaded(page);
}

bool RenderDevice::UploadWaitingPage() {
  // An atlas changed since UseAtlas is uploaded afresh by the next UseAtlas.
  if (!atlas_ || atlas_->Revision() != atlasRevision_) return false;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    if (!waiting_[i]) continue;
    TakePage(static_cast<int>(i));
    // True means a page was tried, even if its upload failed.
    return true;
  }
  return false;
}

TextureId RenderDevice::DrawnPage(int page) {
  // A page of an atlas that has since changed is not taken here; the slot is returned as it
  // stands.
  if (page >= 0 && page < static_cast<int>(waiting_.size()) && waiting_[static_cast<std::size_t>(page)] && atlas_ &&
      atlas_->Revision() == atlasRevision_)
    TakePage(page);
  return PageTexture(page);
}

TextureId RenderDevice::UploadPage(const SpriteAtlas& atlas, int page, int scale) {
  const SizeI size = atlas.PageSize(page);
  std::string why;
  if (!UploadsInStrips()) {
    // Decoded for this upload only: once the texture holds the pixels they go.
    std::optional<Image> pixels = atlas.DecodePage(page, &why);
    if (!pixels) SetError(why);
    return pixels ? CreateTexture(*pixels) : NO_TEXTURE;
  }
  // Straight from the file to the texture a strip at a time: the page is never whole in
  // memory beside its texture.
  const SizeI shown = AtlasShare::PageSize(size, scale);
  const TextureId texture = CreateBlankTexture(shown);
  if (texture == NO_TEXTURE) return NO_TEXTURE;
  // A strip the texture refuses ends the read (and says why in LastError).
  bool filled = true;
  auto fill = [&](int top, const Image& strip) { return filled = UpdateTextureRows(texture, top, strip); };
  bool read = false;
  // Equal sizes read the page at full scale, whatever scale says; otherwise a share baked for this
  // scale saves the scaling below.
  if (shown == size || atlas.HasShare(page, scale)) {
    // Baked at this share: read as it is.
    read = atlas.ReadPage(page, fill, &why, shown == size ? ATLAS_SCALE_STEPS : scale);
  } else {
    StripScaler scaler(size, shown, fill);
    read = atlas.ReadPage(
        page, [&](int, const Image& strip) { return scaler.Add(strip); }, &why);
    // Finish runs only if the texture has refused no strip so far, and its own failure counts as a
    // refusal.
    filled = filled && scaler.Finish();
  }
  if (read && filled) return texture;
  // A partly filled texture is never kept.
  DestroyTexture(texture);
  if (!read) SetError(why);
  return NO_TEXTURE;
}

TextureId RenderDevice::PageTexture(int page) const {
  if (page < 0 || page >= static_cast<int>(pageTextures_.size())) return NO_TEXTURE;
  return pageTextures_[static_cast<std::size_t>(page)];
}

RectF RenderDevice::SpriteUv(const Sprite& sprite) const {
  if (sprite.page < 0 || sprite.page >= static_cast<int>(pageSizes_.size())) return {};
  return UvOf(sprite.rect, pageSizes_[static_cast<std::size_t>(sprite.page)]);
}

void RenderDevice::DrawSprite(const Sprite& sprite, const Quad& destination, Color colour) {
  TextureId texture = DrawnPage(sprite.page);
  if (texture == NO_TEXTURE) {
    SetError("sprite \"" + sprite.name + "\" has no page texture (atlas not in use?)");
    return;
  }
  DrawQuad(texture, SpriteUv(sprite), destination, colour);
}

void RenderDevice::DrawNineSlice(const Sprite& sprite, const RectF& destination, Color colour, float borderScale) {
  TextureId texture = DrawnPage(sprite.page);
  if (texture == NO_TEXTURE) {
    SetError("sprite \"" + sprite.name + "\" has no page texture (atlas not in use?)");
    return;
  }
  // Needs no range check: DrawnPage gave a texture, so the page is in range, and pageSizes_ is as
  // long as pageTextures_.
  SizeI page = pageSizes_[static_cast<std::size_t>(sprite.page)];
  for (const NineSlicePatch& patch : SliceNine(sprite, destination, borderScale))
    DrawQuad(texture, UvOf(patch.source, page), Quad::FromRect(patch.destination), colour);
}

void RenderDevice::DrawText(Font& font, float pixelSize, std::string_view text, const RectF& box,
                            TextAlignment alignment, Color colour, bool wrap) {
  TextLayout layout(font, pixelSize, text, wrap ? box.w : 0.0f);
  layout.Arrange(box, alignment);
  // Rasterise first, so each glyph page is uploaded once per text at most.
  std::vector<const FontGlyph*> glyphs;
  glyphs.reserve(layout.Glyphs().size());
  // Pointers to earlier glyphs are held while later ones are rasterised, so Font has to keep its
  // glyphs in place.
  for (const TextLayout::PlacedGlyph& placed : layout.Glyphs())
    glyphs.push_back(&font.Glyph(placed.glyphIndex, pixelSize));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const FontGlyph& glyph = *glyphs[i];
    // A glyph without a page has nothing to draw. Skipping it here, not in the loop above, keeps i
    // in step with the layout's glyphs.
    if (glyph.page < 0) continue;
    TextureId texture = FontPageTexture(font, glyph.page);
    if (texture == NO_TEXTURE) continue;
    const TextLayout::PlacedGlyph& placed = layout.Glyphs()[i];
    // Offsets run from the pen position and the baseline, y down: x 100 with offsetX 2 and
    // baseline 50 with offsetY -12 put the corner at (102, 38). The size is the atlas rectangle's
    // own, so glyph pixels are not scaled.
    RectF dest{placed.x + glyph.offsetX, placed.baseline + glyph.offsetY, static_cast<float>(glyph.atlasRect.w),
               static_cast<float>(glyph.atlasRect.h)};
    DrawQuad(texture, UvOf(glyph.atlasRect, font.Atlas().Page(glyph.page).Size()), Quad::FromRect(dest), colour);
  }
}

TextureId RenderDevice::FontPageTexture(const Font& font, int page) {
  const GlyphAtlas& atlas = font.Atlas();
  // Creates an empty entry on first use. If CreateTexture fails it stays NO_TEXTURE, and the next
  // draw tries again.
  FontPage& entry = fontPages_[{font.Id(), page}];
  std::uint64_t revision = atlas.PageRevision(page);
  if (entry.texture == NO_TEXTURE) {
    entry.texture = CreateTexture(atlas.Page(page));
    entry.revision = revision;
  } else if (entry.revision != revision) {
    UpdateTexture(entry.texture, atlas.Page(page));
    entry.revision = revision;
  }
  return entry.texture;
}

void RenderDevice::ForgetFont(const Font& font) {
  for (auto it = fontPages_.begin(); it != fontPages_.end();) {
    if (it->first.first == font.Id()) {
      DestroyTexture(it->second.texture);
      // erase hands back the next entry, as the erased iterator is no longer valid.
      it = fontPages_.erase(it);
    } else {
      ++it;
    }
  }
}

// DestroyTexture is pure virtual in this class, so the base destructor cannot do this itself.
// Afterwards every page lookup gives NO_TEXTURE until UseAtlas runs again.
void RenderDevice::ReleaseSharedTextures() {
  for (TextureId texture : pageTextures_) DestroyTexture(texture);
  pageTextures_.clear();
  pageSizes_.clear();
  waiting_.clear();
  atlas_ = nullptr;
  atlasRevision_ = 0;
  for (auto& [key, page] : fontPages_) DestroyTexture(page.texture);
  fontPages_.clear();
}

}  // namespace platform

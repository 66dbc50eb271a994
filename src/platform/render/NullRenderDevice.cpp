/*
 * Keeps texture bookkeeping without any pixels: an id maps to the size of its latest image.
 */
#include "platform/render/NullRenderDevice.h"

namespace platform {

TextureId NullRenderDevice::CreateTexture(const Image& image) {
  if (image.Empty()) {
    SetError("cannot make a texture of an empty image");
    return NO_TEXTURE;
  }
  // Ids count up and are not reused, so a destroyed id stays unknown to UpdateTexture and
  // TextureSize.
  TextureId id = nextTexture_++;
  sizes_[id] = image.Size();
  return id;
}

bool NullRenderDevice::UpdateTexture(TextureId texture, const Image& image) {
  auto found = sizes_.find(texture);
  if (found == sizes_.end() || image.Empty()) return false;
  found->second = image.Size();
  return true;
}

SizeI NullRenderDevice::TextureSize(TextureId texture) const {
  auto found = sizes_.find(texture);
  return found == sizes_.end() ? SizeI{} : found->second;
}

}  // namespace platform

// Any bytes as the atlas index (atlas.json) over the baked pages: faults come back as
// lines, never a crash, and every sprite that loads lies on a page that did.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/render/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::SpriteAtlas atlas;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  atlas.LoadIndex(text, std::string(CAVEKEY_BUILD_DIR) + "/art", "atlas.json");
  for (const std::string& name : atlas.SpriteNames()) {
    const platform::Sprite* sprite = atlas.Find(name);
    if (!sprite || sprite->page < 0 || sprite->page >= atlas.PageCount()) std::abort();
    const platform::SizeI page = atlas.PageSize(sprite->page);
    if (sprite->rect.x < 0 || sprite->rect.y < 0 || sprite->rect.x + sprite->rect.w > page.width ||
        sprite->rect.y + sprite->rect.h > page.height)
      std::abort();
  }
  return 0;
}

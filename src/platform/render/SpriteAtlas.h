#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AtlasShare.h"
#include "platform/render/Image.h"
#include "platform/render/PageStrips.h"
#include "platform/render/Sprite.h"

namespace platform {

// The baked sprite atlas: page pictures plus the index naming every sprite on them.
// Every fault comes back as one text line; a faulty sprite is left out, the rest load.
class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reads the index and its pages (next to it), then any replacement pictures in
  // contentDir/art (skipped when contentDir is empty). Clears what was loaded before,
  // which ends the life of earlier Sprite pointers.
  std::vector<std::string> Load(const std::filesystem::path& indexPath, const std::filesystem::path& contentDir = {});
  std::vector<std::string> LoadIndex(std::string_view jsonText, const std::filesystem::path& pagesDir,
                                     const std::string& sourceName = "atlas index");
  // contentDir/art/<sprite name>.png replaces that sprite's pixels; names with
  // slashes live in subfolders. Each replacement gets a page of its own. A picture
  // that is broken, over MAX_OVERRIDE_SIDE pixels a side or (through a symlink) outside
  // the content folder keeps the baked sprite; each comes back as a line
  // "art/NAME.png: what is wrong".
  std::vector<std::string> ApplyOverrides(const std::filesystem::path& contentDir);
  static constexpr int MAX_OVERRIDE_SIDE = 4096;
  static constexpr std::uintmax_t MAX_OVERRIDE_BYTES = Image::MAX_FILE_BYTES;
  // The baker's pages are 2048 a side and few; these bound what a damaged or foreign
  // atlas can make a start read or decode.
  static constexpr std::uintmax_t MAX_INDEX_BYTES = 16u << 20;
  static constexpr std::size_t MAX_PAGES = 64;
  static constexpr int MAX_PAGE_SIDE = 4096;
  // Decoded pixels of all pages, and of all replacement pictures (the baker's pages hold
  // 33 MB).
  static constexpr std::uint64_t MAX_PAGE_PIXEL_BYTES = 256u << 20;
  static constexpr std::uint64_t MAX_OVERRIDE_PIXEL_BYTES = 256u << 20;
  // Decodes every page whole (a page cut short or damaged inside is a fault); one line
  // per page that does not.
  std::vector<std::string> CheckPages() const;

  // Stable for the atlas' lifetime (until the next Load); nullptr when unknown.
  const Sprite* Find(std::string_view name) const;
  std::size_t SpriteCount() const { return entries_.size(); }
  std::vector<std::string> SpriteNames() const;

  // Pages are read lazily: loading reads only their sizes, and a device decodes each
  // page when it uploads it, keeping no copy (a run with nothing to draw decodes none).
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Empty for pages that failed to load or indexes out of range.
  SizeI PageSize(int index) const;
  // The page's file; empty for replacement pictures and pages that failed to load.
  std::filesystem::path PageFile(int index) const;
  // The page's pixels, decoded afresh from its file (a replacement picture is held in
  // memory and copied). nullopt with error set when it cannot be read.
  std::optional<Image> DecodePage(int index, std::string* error = nullptr) const;
  // The page's pixels handed to `take` a strip of rows at a time from the top (see
  // PageStrips), so the page is never whole in memory beside its texture. Stops when
  // `take` returns false. False with error set when the page cannot be read whole.
  // `share` below AtlasShare::STEPS reads the page as baked at that share (HasShare).
  bool ReadPage(int index, const std::function<bool(int top, const Image& strip)>& take, std::string* error = nullptr,
                int share = AtlasShare::STEPS) const;
  // Whether the page was baked at `share` twelfths beside its file, at the size that
  // share gives and no older than the page.
  bool HasShare(int index, int share) const;
  // Decodes the pages on a worker thread ahead of the device that will want them: the
  // first page now, the first not uploaded yet each time the device says it uploaded
  // one (PageUploaded); two strips ahead of the device at most (AHEAD_BYTES; 4 MiB drew
  // the level no sooner and held 1.4 MiB more), never a whole page. Call after Load,
  // while the window starts.
  // `share`: the share the device will ask for (RenderDevice::AtlasScale), so a baked
  // share is decoded rather than the page.
  static constexpr std::size_t AHEAD_BYTES = 1u << 20;
  void StartDecoding(int share = AtlasShare::STEPS) const;
  void PageUploaded(int index) const;
  // Changes whenever pages change, and differs between atlases, so a device knows
  // when to upload pages again.
  std::uint64_t Revision() const { return revision_; }

 private:
  struct PageSource {
    std::filesystem::path file;
    SizeI size;
    // Replacement pictures only; baked pages stay in their files.
    std::optional<Image> pixels;
    // A decode started ahead of the upload (StartDecoding).
    mutable std::shared_ptr<PageStrips> ahead;
    mutable int aheadShare = AtlasShare::STEPS;
    mutable bool uploaded = false;
  };
  struct Entry {
    Sprite sprite;
    bool outlineGiven = false;
  };

  void Clear();
  void DecodeAhead(int index) const;
  bool ApplyOverride(Entry& entry, const std::filesystem::path& file, const std::string& shownName,
                     std::vector<std::string>& errors);

  std::vector<PageSource> pages_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::uint64_t revision_ = 0;
  std::uint64_t overrideBytes_ = 0;
  mutable bool decodingAhead_ = false;
  mutable int aheadShare_ = AtlasShare::STEPS;
};

}  // namespace platform

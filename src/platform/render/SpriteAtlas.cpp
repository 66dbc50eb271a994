/*
 * Reads an index of atlas pages and named sprites, lets pictures in the content's art folder
 * replace baked sprites, and hands out page pixels in strips. Loading reads only the headers of
 * baked pages; their pixels are decoded when ReadPage asks for them, or ahead of that once
 * StartDecoding has run. Each replacement picture is decoded at load and becomes a page of its own
 * after the baked ones. PageUploaded moves the decoding on to the next page not yet taken. Every
 * change to the contents draws a new revision number, by which a device can tell that its copies
 * are out of date.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/ConfinedPath.h"
#include "platform/core/JsonText.h"
#include "platform/core/RegularFile.h"
#include "platform/render/SpriteIndexReader.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Page names come from a file; keep them to plain names inside the atlas folder.
bool IsPlainFileName(const std::string& name) {
  // Backslash and colon are refused on every platform, so a name cannot carry a Windows folder or
  // drive either.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Unique across atlases, so a device can tell any two states apart by the number alone.
std::uint64_t NextRevision() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

void SpriteAtlas::Clear() {
  // Waits for any decode still running; it only reads its own copy of the file name.
  pages_.clear();
  // Decoding ahead does not carry over to the next index; StartDecoding has to be called again
  // after a load.
  decodingAhead_ = false;
  entries_.clear();
  overrideBytes_ = 0;
  revision_ = NextRevision();
}

std::vector<std::string> SpriteAtlas::Load(const fs::path& indexPath, const fs::path& contentDir) {
  RegularFile file = RegularFile::Open(indexPath, MAX_INDEX_BYTES);
  std::string text;
  if (!file.ok() || !file.ReadAll(text, MAX_INDEX_BYTES)) {
    // An index that cannot be read leaves the atlas empty, not holding the previous one's sprites.
    Clear();
    return {indexPath.string() + ": " + OpenFault(file, "cannot open the atlas index")};
  }
  std::vector<std::string> errors = LoadIndex(text, indexPath.parent_path(), indexPath.string());
  if (!contentDir.empty()) {
    // Replacements come after the index because they alter entries it has created.
    std::vector<std::string> more = ApplyOverrides(contentDir);
    errors.insert(errors.end(), more.begin(), more.end());
  }
  return errors;
}

// A fault in the overall structure ends the load, while a bad page or sprite is only reported and
// the rest still load. Faults come back as texts, each starting with sourceName.
std::vector<std::string> SpriteAtlas::LoadIndex(std::string_view jsonText, const fs::path& pagesDir,
                                                const std::string& sourceName) {
  Clear();
  std::vector<std::string> errors;
  auto fault = [&](const std::string& what) { errors.push_back(sourceName + ": " + what); };

  JsonText::Fault bad;
  const std::optional<json> parsed = JsonText::Parse(jsonText, &bad);
  if (!parsed) {
    fault("not valid JSON (" + bad.Text() + ")");
    return errors;
  }
  const json& root = *parsed;
  if (!root.is_object()) {
    fault("must be a JSON object with \"pages\" and \"sprites\"");
    return errors;
  }
  auto pages = root.find("pages");
  if (pages == root.end() || !pages->is_array() || pages->empty()) {
    fault("\"pages\" must be a non-empty list of PNG file names");
    return errors;
  }
  if (pages->size() > MAX_PAGES) {
    fault(std::to_string(pages->size()) + " pages, more than " + std::to_string(MAX_PAGES));
    return errors;
  }
  std::vector<SizeI> pageSizes;
  std::uint64_t pixelBytes = 0;
  for (std::size_t i = 0; i < pages->size(); ++i) {
    const json& page = (*pages)[i];
    // A page that fails is still added, with its size left unset, so later pages keep the numbers
    // sprites refer to them by: if page 1 of three is bad, the third is still page 2.
    PageSource source;
    if (!page.is_string() || !IsPlainFileName(page.get<std::string>())) {
      fault("page " + std::to_string(i) + " must be a file name next to the index");
    } else {
      // The baker already bled the edges; only the header is read now.
      std::string why;
      const fs::path file = pagesDir / page.get<std::string>();
      const auto size = Image::ReadPngSize(file, &why, MAX_PAGE_SIDE);
      // Four bytes a pixel, computed in 64 bits from the first factor on; a page of 4096 by 4096
      // counts as 67108864 bytes, or 64 MB.
      const std::uint64_t bytes = size ? std::uint64_t{4} * size->width * size->height : 0;
      if (size && pixelBytes + bytes > MAX_PAGE_PIXEL_BYTES) {
        fault("page " + std::to_string(i) + ": the pages together would hold more than " +
              std::to_string(MAX_PAGE_PIXEL_BYTES >> 20) + " MB of pixels");
      } else if (size) {
        // Only accepted pages count towards the limit, so a smaller page after a refused one can
        // still fit.
        pixelBytes += bytes;
        source.file = file;
        source.size = *size;
      } else {
        fault("page " + std::to_string(i) + ": " + why);
      }
    }
    pageSizes.push_back(source.size);
    pages_.push_back(std::move(source));
  }

  auto sprites = root.find("sprites");
  if (sprites == root.end() || !sprites->is_object()) {
    fault("\"sprites\" must be an object of sprites by name");
    return errors;
  }
  // The reader needs the size of every page, so the sprites can only be read after the page list.
  SpriteIndexReader reader(std::move(pageSizes));
  for (const auto& [name, value] : sprites->items()) {
    Entry entry;
    std::string why;
    if (reader.Read(name, value, entry.sprite, entry.outlineGiven, why))
      entries_.emplace(name, std::move(entry));
    else
      fault("sprite \"" + name + "\" " + why);
  }
  return errors;
}

// Replaces baked sprites by the PNG files under the art folder, matched by relative path. A
// missing folder is not a fault; a picture that cannot be used is reported and the baked sprite
// stays.
std::vector<std::string> SpriteAtlas::ApplyOverrides(const fs::path& contentDir) {
  std::vector<std::string> errors;
  fs::path artDir = contentDir / "art";
  std::error_code ec;
  if (!fs::is_directory(artDir, ec)) return errors;
  const ConfinedPath content(contentDir);
  std::string why;
  // The folder is resolved before it is listed, and each file again further down, since a link
  // inside it may lead elsewhere.
  if (!content.Resolve(artDir, why)) {
    errors.push_back("art: " + why + "; keeping every baked sprite");
    return errors;
  }

  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(artDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".png") continue;
    if (it->is_regular_file(ec)) {
      files.push_back(it->path());
      continue;
    }
    // A folder, FIFO or device named like a picture is one the artist meant, and can't be read.
    errors.push_back("art/" + it->path().lexically_relative(artDir).generic_string() +
                     ": not a regular file; keeping the baked sprite");
    // A folder whose name ends in .png is reported once and not searched.
    if (it->is_directory(ec)) it.disable_recursion_pending();
    // A failed check on one entry must not end the loop or be reported below as a failure to list
    // the folder.
    ec.clear();
  }
  if (ec) errors.push_back("art: cannot list (" + ec.message() + ")");
  // Directory order is arbitrary; keep page numbers the same from run to run.
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    const std::string shown = "art/" + file.lexically_relative(artDir).generic_string();
    // The sprite name is the path under art without its extension: art/ui/button.png replaces the
    // sprite "ui/button".
    std::string name = file.lexically_relative(artDir).replace_extension().generic_string();
    auto found = entries_.find(name);
    if (found == entries_.end()) {
      errors.push_back(shown + ": no sprite named \"" + name + "\" to replace");
      continue;
    }
    const auto real = content.Resolve(file, why);
    if (!real) {
      errors.push_back(shown + ": " + why + "; keeping the baked sprite");
      continue;
    }
    ApplyOverride(found->second, *real, shown, errors);
  }
  return errors;
}

// Puts one picture in place of a baked sprite. The entry is not touched until the picture has been
// decoded, so every refusal leaves the sprite as it was and adds one text to errors.
bool SpriteAtlas::ApplyOverride(Entry& entry, const fs::path& file, const std::string& shownName,
                                std::vector<std::string>& errors) {
  std::string why;
  auto refuse = [&] {
    // The readers name the file by its full path; the content name is enough.
    const std::string prefix = file.string() + ": ";
    if (why.rfind(prefix, 0) == 0) why.erase(0, prefix.size());
    errors.push_back(shownName + ": " + why + "; keeping the baked sprite");
    return false;
  };
  // The size first, so pictures that together would fill memory are never decoded.
  const auto size = Image::ReadPngSize(file, &why, MAX_OVERRIDE_SIDE);
  if (!size) return refuse();
  const std::uint64_t bytes = std::uint64_t{4} * size->width * size->height;
  if (overrideBytes_ + bytes > MAX_OVERRIDE_PIXEL_BYTES) {
    why = "the replacement pictures together would hold more than " + std::to_string(MAX_OVERRIDE_PIXEL_BYTES >> 20) +
          " MB of pixels";
    return refuse();
  }
  // Counted whether or not it decodes: what the pictures claim is what decoding may take.
  overrideBytes_ += bytes;
  auto image = Image::LoadPng(file, &why, MAX_OVERRIDE_SIDE);
  if (!image) return refuse();
  // Artists' pictures come as drawn; baked pages were bled by the baker.
  image->BleedTransparentEdges();
  Sprite& sprite = entry.sprite;
  // This is the number the page will get when it is appended below: with three baked pages, 0 to
  // 2, the first replacement becomes page 3.
  sprite.page = static_cast<int>(pages_.size());
  sprite.rect = image->Bounds();
  // Pixels per unit stays as baked, so the picture's pixel size sets its world size: 200 by 100
  // pixels at 100 per unit make 2 by 1 units.
  sprite.worldSize = {sprite.rect.w / sprite.pixelsPerUnit, sprite.rect.h / sprite.pixelsPerUnit};
  // Insets that no longer fit would fold the nine-slice over itself.
  SpriteBorder& b = sprite.border;
  // Left and right insets of 20 each do not fit a picture 32 wide, so all four insets are dropped
  // and the sprite has no border.
  if (b.left + b.right > sprite.rect.w || b.bottom + b.top > sprite.rect.h) b = {};
  // An outline given in the index is kept; otherwise the box is built from the new world size,
  // which is why that is set first.
  if (!entry.outlineGiven) sprite.outline = sprite.BoxOutline();
  PageSource source;
  source.size = image->Size();
  // The image is moved away here, so its bounds and size have to be read before this line.
  source.pixels = std::move(*image);
  pages_.push_back(std::move(source));
  revision_ = NextRevision();
  return true;
}

// The pointer leads into the atlas's own entry and must not be kept across Clear or another load.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
  auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second.sprite;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

SizeI SpriteAtlas::PageSize(int index) const {
  if (index < 0 || index >= PageCount()) return {};
  return pages_[static_cast<std::size_t>(index)].size;
}

// Empty for a replacement page as well, since it exists only as pixels in memory.
fs::path SpriteAtlas::PageFile(int index) const {
  if (index < 0 || index >= PageCount()) return {};
  return pages_[static_cast<std::size_t>(index)].file;
}

std::optional<Image> SpriteAtlas::DecodePage(int index, std::string* error) const {
  std::optional<Image> whole;
  const bool read = ReadPage(
      index,
      [&](int top, const Image& strip) {
        // A strip that is the entire page is taken as it is; otherwise a full-size image is made
        // at the first strip and each one is copied in at its row.
        if (top == 0 && strip.Height() == PageSize(index).height) {
          whole = strip;
        } else {
          if (!whole) whole.emplace(strip.Width(), PageSize(index).height);
          whole->Blit(strip, strip.Bounds(), 0, top);
        }
        return true;
      },
      error);
  if (!read) return std::nullopt;
  return whole;
}

// Tells whether a reduced copy of a page can stand in for it: the file must be no older than the
// page and have exactly the size expected for that share. Replacement pages, which have no file,
// never have one.
bool SpriteAtlas::HasShare(int index, int share) const {
  if (index < 0 || index >= PageCount() || share >= AtlasShare::STEPS) return false;
  const PageSource& page = pages_[static_cast<std::size_t>(index)];
  if (page.file.empty() || page.pixels) return false;
  const fs::path file = AtlasShare::File(page.file, share);
  std::error_code ec;
  const auto baked = fs::last_write_time(page.file, ec);
  if (ec) return false;
  const auto shared = fs::last_write_time(file, ec);
  // A page baked again after its share was made has moved on from it.
  if (ec || shared < baked) return false;
  const auto size = Image::ReadPngSize(file, nullptr, MAX_PAGE_SIDE);
  return size && *size == AtlasShare::PageSize(page.size, share);
}

// Passes a page to take strip by strip from the top. A share of AtlasShare::STEPS or more reads
// the page file itself. If take returns false, reading stops early and still counts as success.
bool SpriteAtlas::ReadPage(int index, const std::function<bool(int top, const Image& strip)>& take, std::string* error,
                           int share) const {
  if (index < 0 || index >= PageCount() || pages_[static_cast<std::size_t>(index)].size.width == 0) {
    if (error) *error = "atlas page " + std::to_string(index) + " did not load";
    return false;
  }
  const PageSource& page = pages_[static_cast<std::size_t>(index)];
  if (page.pixels) {
    take(0, *page.pixels);
    return true;
  }
  const bool shared = share < AtlasShare::STEPS;
  const fs::path file = shared ? AtlasShare::File(page.file, share) : page.file;
  const SizeI size = shared ? AtlasShare::PageSize(page.size, share) : page.size;
  // The decode ahead is moved out of the page, so it serves one read; another read of the same
  // page starts from the file.
  std::shared_ptr<PageStrips> strips = std::move(page.ahead);
  page.ahead.reset();
  // A decode ahead of another share than the one wanted is of no use.
  if (strips && page.aheadShare != share) strips.reset();
  if (!strips) strips = std::make_shared<PageStrips>(file, false, 0);
  int top = 0;
  std::string why;
  // Next returns nothing both at the end and on a fault; only a text in why tells them apart.
  while (std::optional<Image> strip = strips->Next(&why)) {
    // The file changed under the running game; its sprites' rectangles no longer fit it.
    if (strip->Width() != size.width || top + strip->Height() > size.height) {
      why = file.string() + ": size changed since the atlas was loaded";
      break;
    }
    if (!take(top, *strip)) return true;
    top += strip->Height();
  }
  // The rows must add up to the expected height: if a page of 1024 rows ends after 960 without a
  // fault, the read still fails.
  if (top == size.height && why.empty()) return true;
  if (why.empty()) why = file.string() + ": size changed since the atlas was loaded";
  if (error) *error = why;
  return false;
}

// Decodes every page to its end and throws the pixels away, so it costs as much as a full load and
// uses up a decode already running ahead.
std::vector<std::string> SpriteAtlas::CheckPages() const {
  std::vector<std::string> faults;
  for (int i = 0; i < PageCount(); ++i) {
    // Pages that failed to load were reported by Load.
    if (PageSize(i).width == 0) continue;
    std::string why;
    if (!ReadPage(
            i, [](int, const Image&) { return true; }, &why))
      faults.push_back(why);
  }
  return faults;
}

// Starts with page 0 and remembers the share; each PageUploaded call then starts the next page.
void SpriteAtlas::StartDecoding(int share) const {
  decodingAhead_ = true;
  aheadShare_ = share;
  DecodeAhead(0);
}

void SpriteAtlas::PageUploaded(int index) const {
  if (index < 0 || index >= PageCount()) return;
  pages_[static_cast<std::size_t>(index)].uploaded = true;
  if (!decodingAhead_) return;
  // Devices take pages in the order they are drawn from: the next to decode is the
  // first not taken yet.
  for (int i = 0; i < PageCount(); ++i) {
    // With pages 0 and 2 taken, the next to decode is page 1, not page 3.
    if (pages_[static_cast<std::size_t>(i)].uploaded) continue;
    DecodeAhead(i);
    return;
  }
}

void SpriteAtlas::DecodeAhead(int index) const {
  if (index < 0 || index >= PageCount()) return;
  const PageSource& page = pages_[static_cast<std::size_t>(index)];
  // A page that failed to load has no file, a replacement is already decoded, and a decode under
  // way must not be started twice.
  if (page.file.empty() || page.pixels || page.ahead) return;
  // Without a usable file for the wanted share the full page is decoded. The choice is recorded so
  // that ReadPage can tell whether the result fits what it was asked for.
  page.aheadShare = HasShare(index, aheadShare_) ? aheadShare_ : AtlasShare::STEPS;
  const fs::path file = page.aheadShare < AtlasShare::STEPS ? AtlasShare::File(page.file, aheadShare_) : page.file;
  page.ahead = std::make_shared<PageStrips>(file, true, AHEAD_BYTES);
}

}  // namespace platform

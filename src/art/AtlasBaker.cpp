/*
 * Bakes the registered sprites into atlas page PNGs and an index. Bake caps each sprite's density,
 * checks the descriptions, renders them on several threads, packs and copies them into pages, then
 * writes the pages, the index and, if asked, a contact sheet. Descriptions, baked sprites and
 * placements share one order, so entry i is the same sprite in all three. Baked sprites point into
 * the description list, which must outlive them and not be resized. Faults are thrown, and those
 * met before the output step leave the folder untouched.
 */
#include "art/AtlasBaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

#include "art/AtlasIndex.h"
#include "art/AtlasPacker.h"
#include "art/AtlasPage.h"
#include "art/BakedSprite.h"
#include "art/ContactSheet.h"
#include "art/PngWriter.h"
#include "art/SpriteDensity.h"
#include "art/SpriteOutline.h"

namespace game::art {

namespace {

[[noreturn]] void Fail(const SpriteDesc& desc, const std::string& what) {
  throw std::runtime_error("sprite \"" + desc.name + "\" (set \"" + desc.setName + "\"): " + what);
}

// Names double as file names for artist overrides, so keep them to a plain alphabet.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) {
    return false;
  }
  for (char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) {
      return false;
    }
  }
  return true;
}

void CheckDescs(const std::vector<SpriteDesc>& descs) {
  std::map<std::string, const SpriteDesc*> seen;
  // The packed box has padding on both sides, so a sprite as wide as the page itself would not
  // fit.
  const int maxSide = AtlasBaker::MAX_PAGE_SIZE - 2 * AtlasPage::PADDING;
  for (const SpriteDesc& desc : descs) {
    if (!IsPlainName(desc.name)) {
      Fail(desc, "name must be 1 to 64 letters, digits, '_' or '-'");
    }
    // A duplicate leaves the first entry in place, so the message can name the set that registered
    // the name first.
    const auto [it, inserted] = seen.emplace(desc.name, &desc);
    if (!inserted) {
      Fail(desc, "name already registered by set \"" + it->second->setName + "\"");
    }
    if (desc.width <= 0 || desc.height <= 0 || desc.width > maxSide || desc.height > maxSide) {
      Fail(desc, "size " + std::to_string(desc.width) + "x" + std::to_string(desc.height) +
                     " does not fit a page (1 to " + std::to_string(maxSide) + " pixels a side)");
    }
    // The finite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(desc.pixelsPerUnit) || desc.pixelsPerUnit <= 0) {
      Fail(desc, "pixelsPerUnit must be positive");
    }
    if (!std::isfinite(desc.pivot[0]) || !std::isfinite(desc.pivot[1])) {
      Fail(desc, "pivot must be finite");
    }
    const auto& b = desc.border;
    // Insets run left, bottom, right, top, so 0 and 2 share the width, 1 and 3 the height. Left 20
    // and right 20 just fit a width of 40, leaving no middle.
    if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > desc.width || b[1] + b[3] > desc.height) {
      Fail(desc, "nine-slice border does not fit inside the sprite");
    }
    if (!desc.draw) {
      Fail(desc, "has no draw function");
    }
  }
}

// Rendering dominates the bake and sprites are independent, so spread them over cores.
std::vector<BakedSprite> RenderAll(const std::vector<SpriteDesc>& descs) {
  std::vector<BakedSprite> baked(descs.size());
  std::vector<std::exception_ptr> errors(descs.size());
  std::atomic<size_t> next{0};
  auto work = [&]() {
    // The atomic counter hands each index to one thread, which writes only that index's slots.
    // Both vectors are sized beforehand and never grow here, so no lock is needed.
    for (size_t i = next++; i < descs.size(); i = next++) {
      try {
        baked[i].desc = &descs[i];
        baked[i].image = SpriteImage::Render(descs[i]);
        baked[i].outline = SpriteOutline::Compute(baked[i].image, descs[i]);
      } catch (...) {
        // An exception leaving a thread's function would end the program, so it is kept for the
        // caller to rethrow after the joins.
        errors[i] = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0, hence the floor of 1. The calling thread works too: 8
  // workers means 7 started threads.
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < workers; ++t) {
    threads.emplace_back(work);
  }
  work();
  for (std::thread& thread : threads) {
    thread.join();
  }
  // Report the first fault in registration order, whatever thread met it.
  for (const std::exception_ptr& error : errors) {
    if (error) {
      std::rethrow_exception(error);
    }
  }
  // Outlines are checked after the joins, since throwing with a thread still joinable would end
  // the program.
  for (const BakedSprite& sprite : baked) {
    if (sprite.outline.empty()) {
      Fail(*sprite.desc, "has no visible pixels, so no outline");
    }
    const std::string fault = SpriteOutline::Check(sprite.outline);
    if (!fault.empty()) {
      Fail(*sprite.desc, fault);
    }
  }
  return baked;
}

// Pages left from an earlier, larger bake would otherwise linger beside the new index.
void RemoveStalePages(const std::filesystem::path& dir, size_t pageCount) {
  // Paths are gathered first because removing files during the walk leaves it unspecified what the
  // iterator still sees.
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string file = entry.path().filename().string();
    // 11 is the shortest match: 6 characters of "atlas-", one digit and 4 of ".png".
    if (file.size() < 11 || file.rfind("atlas-", 0) != 0 || file.substr(file.size() - 4) != ".png") {
      continue;
    }
    // For "atlas-12.png", 12 characters long, this takes 2 characters from position 6: "12".
    const std::string number = file.substr(6, file.size() - 10);
    // At most six digits keeps stoul within range; other names are left alone.
    if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    // Pages count from 0, so a bake of 3 pages keeps 0 to 2 and removes 3 and up.
    if (std::stoul(number) >= pageCount) {
      stale.push_back(entry.path());
    }
  }
  for (const auto& path : stale) {
    std::filesystem::remove(path);
  }
}

// The first screen's sprites on the first pages, the rest after them.
PackResult PackFirstScreenFirst(const std::vector<SpriteDesc>& descs) {
  const std::vector<std::string>& first = AtlasBaker::FirstScreen();
  // A listed name without a sprite stops the bake here; the grouping below would pass over it
  // silently.
  for (const std::string& name : first) {
    if (std::none_of(descs.begin(), descs.end(), [&](const SpriteDesc& desc) { return desc.name == name; }))
      throw std::runtime_error("sprite \"" + name + "\" of the first screen is not registered");
  }
  PackResult packed;
  // Sized for all sprites up front, so each group can write its placements back at the original
  // indices.
  packed.placements.resize(descs.size());
  for (const bool onFirstScreen : {true, false}) {
    std::vector<size_t> group;
    std::vector<PackBox> boxes;
    std::vector<std::string> keys;
    for (size_t i = 0; i < descs.size(); ++i) {
      if ((std::find(first.begin(), first.end(), descs[i].name) != first.end()) != onFirstScreen) continue;
      group.push_back(i);
      boxes.push_back({descs[i].width + 2 * AtlasPage::PADDING, descs[i].height + 2 * AtlasPage::PADDING});
      keys.push_back(descs[i].name);
    }
    if (group.empty()) continue;
    // Each group is packed by itself, so no page mixes first-screen sprites with the rest.
    const PackResult part = AtlasPacker::Pack(boxes, keys, AtlasBaker::MAX_PAGE_SIZE);
    const int pagesBefore = static_cast<int>(packed.pageSizes.size());
    packed.pageSizes.insert(packed.pageSizes.end(), part.pageSizes.begin(), part.pageSizes.end());
    for (size_t j = 0; j < group.size(); ++j) {
      packed.placements[group[j]] = part.placements[j];
      // Each part numbers its pages from 0. If the first group filled 2 pages, page 0 of the
      // second becomes page 2.
      packed.placements[group[j]].page += pagesBefore;
    }
  }
  return packed;
}

}  // namespace

// Packing only tests whether a name is in this list, so its order has no effect there. Each name
// must match a registered sprite.
const std::vector<std::string>& AtlasBaker::FirstScreen() {
  static const std::vector<std::string> names = {
      // The sky and the landscape behind the start panel.
      "sky_gradient", "bg_mountains", "bg_hills", "bg_clouds", "cloud_1", "cloud_2",
      // The start panel.
      "ui_panel", "ui_panel_dark", "ui_title", "ui_button_normal", "ui_button_hover", "ui_button_focused",
      "portrait_hero", "icon_play", "icon_settings", "icon_levels", "icon_coin"};
  return names;
}

BakeSummary AtlasBaker::Bake(const ArtBook& book, const BakeOptions& options) {
  if (book.Sprites().empty()) {
    throw std::runtime_error("no sprites are registered");
  }
  std::vector<SpriteDesc> descs;
  for (const SpriteDesc& desc : book.Sprites()) {
    // Capped before the checks, so the size and border limits apply to the descriptions that are
    // rendered and packed.
    descs.push_back(SpriteDensity::AtMost(desc, MAX_PIXELS_PER_UNIT));
  }
  CheckDescs(descs);
  std::vector<BakedSprite> baked = RenderAll(descs);

  const PackResult packed = PackFirstScreenFirst(descs);

  std::vector<AtlasPage> pages;
  for (const PackBox& size : packed.pageSizes) {
    pages.emplace_back(size.width, size.height);
  }
  for (size_t i = 0; i < baked.size(); ++i) {
    const PackPlacement& at = packed.placements[i];
    baked[i].page = at.page;
    // The placement is the padded box's corner; the sprite itself starts one padding further in,
    // both ways.
    baked[i].x = at.x + AtlasPage::PADDING;
    baked[i].y = at.y + AtlasPage::PADDING;
    pages[static_cast<size_t>(at.page)].Blit(baked[i].image, baked[i].x, baked[i].y);
  }

  const std::filesystem::path dir(options.outDir);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    throw std::runtime_error("cannot create " + dir.string() + ": " + error.message());
  }
  std::vector<std::string> pageFiles;
  for (size_t p = 0; p < pages.size(); ++p) {
    pageFiles.push_back("atlas-" + std::to_string(p) + ".png");
  }
  std::vector<std::thread> writers;
  std::vector<std::exception_ptr> writeErrors(pages.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    // One thread per page, each reading its own page and writing its own error slot. p is captured
    // by value because the loop goes on changing it.
    writers.emplace_back([&, p]() {
      try {
        PngWriter::Write((dir / pageFiles[p]).string(), pages[p].Pixels(), pages[p].Width(), pages[p].Height());
      } catch (...) {
        writeErrors[p] = std::current_exception();
      }
    });
  }
  for (std::thread& writer : writers) {
    writer.join();
  }
  for (const std::exception_ptr& writeError : writeErrors) {
    if (writeError) {
      std::rethrow_exception(writeError);
    }
  }
  // Reached only once every page is written: a failed page throws above, before old pages are
  // removed or the index is replaced.
  RemoveStalePages(dir, pages.size());
  // The index goes last: a reader that finds it finds every page it names.
  AtlasIndex::Write((dir / "atlas.json").string(), AtlasIndex::Build(pageFiles, baked));

  // An empty path means no contact sheet.
  if (!options.sheetPath.empty()) {
    ContactSheet::Write(options.sheetPath, baked);
  }
  return {static_cast<int>(baked.size()), static_cast<int>(pages.size())};
}

}  // namespace game::art

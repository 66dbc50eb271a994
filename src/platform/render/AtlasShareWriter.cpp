/*
 * Writes scaled copies of the atlas pages next to the originals. Each page is read in strips that
 * pass through a scaler into one image, which is saved and then renamed into place. A failure
 * becomes a line in the result and the remaining shares are still tried.
 */
#include "platform/render/AtlasShareWriter.h"

#include <system_error>

#include "platform/render/StripScaler.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool WriteShare(const SpriteAtlas& atlas, int page, int share, std::string& why) {
  const SizeI size = atlas.PageSize(page);
  const SizeI shown = AtlasShare::PageSize(size, share);
  Image scaled(shown.width, shown.height);
  // Strips arrive with their top row in the scaled page, so each is copied straight to its place.
  StripScaler scaler(size, shown, [&](int top, const Image& strip) {
    scaled.Blit(strip, strip.Bounds(), 0, top);
    return true;
  });
  if (!atlas.ReadPage(
          page, [&](int, const Image& strip) { return scaler.Add(strip); }, &why))
    return false;
  // Reading the page without error is not enough: the scaler must also confirm that its output is
  // complete.
  if (!scaler.Finish()) {
    why = "the scaled rows did not all come";
    return false;
  }
  // Written whole under another name first, so a reader never finds half a share.
  const fs::path file = AtlasShare::File(atlas.PageFile(page), share);
  fs::path partial = file;
  partial += ".part";
  if (!scaled.SavePng(partial, &why)) return false;
  // With an error code the rename reports failure through `why` instead of throwing.
  std::error_code ec;
  fs::rename(partial, file, ec);
  if (ec) why = file.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

std::vector<std::string> AtlasShareWriter::Write(const SpriteAtlas& atlas) {
  std::vector<std::string> faults;
  for (int page = 0; page < atlas.PageCount(); ++page) {
    // A page without a file has nothing to lie beside, so it is skipped and not counted as a
    // fault.
    if (atlas.PageFile(page).empty()) continue;
    for (int share : AtlasShare::Baked()) {
      std::string why;
      if (!WriteShare(atlas, page, share, why))
        faults.push_back("page " + std::to_string(page) + " at " + std::to_string(share) + "/12: " + why);
    }
  }
  return faults;
}

}  // namespace platform

/*
 * Supplies the data tests with component types, throwaway content folders and ready-made JSON. A
 * test registers the types, writes files through a ContentFixture and points a loader at its
 * folder, which the destructor deletes. Map and SceneWithLevels only join text, so callers can
 * pass broken parts on purpose.
 */
#include "ContentFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "platform/data/PlatformTypes.h"

namespace cavekey::testing {

using namespace platform;

// The kind of registration decides the rule: an unset `target` is a fault, an unset `spare` is
// not, and content may not set `secret`.
void Probe::Describe(TypeBuilder<Probe>& t) {
  t.Field("count", &Probe::count);
  t.Field("speed", &Probe::speed);
  t.Field("label", &Probe::label);
  t.Field("flag", &Probe::flag);
  t.Field("offset", &Probe::offset);
  t.Field("tint", &Probe::tint);
  t.Field("mode", &Probe::mode);
  t.Field("target", &Probe::target);
  t.OptionalField("spare", &Probe::spare);
  t.Field("list", &Probe::list);
  t.Private("secret", &Probe::secret);
}

void Probe::Validate(Validator& validator) const {
  if (count < 0) validator.Fault(*this, "count", "must not be negative");
}

void RegisterDataTestTypes() {
  RegisterPlatformTypes();
  TypeRegistry::Instance().Add<Probe>("Probe");
  TypeRegistry::Instance().Add<Mover>("Mover");
}

ContentFixture::ContentFixture() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter separates fixtures within
  // one.
  dir_ = std::filesystem::temp_directory_path() /
         ("cavekey-data-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same id may have left files behind.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

ContentFixture::~ContentFixture() {
  // The error code overload does not throw, which would end the program from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void ContentFixture::Write(const std::string& name, const std::string& text) const {
  const auto path = dir_ / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ContentFixture::Map(int columns, int rows, const std::string& data, const std::string& objects,
                                const std::string& extraTop) {
  const std::string size = "\"width\": " + std::to_string(columns) + ", \"height\": " + std::to_string(rows);
  // `extraTop` must end in a comma. It follows "infinite": false, so a second "infinite" key
  // passed there replaces the first when parsed.
  return "{\"type\": \"map\", \"orientation\": \"orthogonal\", \"infinite\": false, " + size +
         ", \"tilewidth\": 64, \"tileheight\": 64, " + extraTop +
         "\"tilesets\": [{\"firstgid\": 1, \"name\": \"t\", \"tilecount\": 1, \"columns\": 0, "
         "\"tiles\": [{\"id\": 0, \"image\": \"../art/tile_stone.png\"}]}], "
         "\"layers\": [{\"type\": \"tilelayer\", \"name\": \"Ground\", " +
         size + ", \"data\": [" + data + "]}, {\"type\": \"objectgroup\", \"name\": \"Objects\", \"objects\": [" +
         objects + "]}]}";
}

std::string ContentFixture::SceneWithLevels(const std::vector<std::string>& files, const std::string& objects) {
  std::string list;
  for (const auto& f : files) list += (list.empty() ? "\"" : ", \"") + f + "\"";
  return "{\"objects\": [{\"name\": \"Levels\"}" + (objects.empty() ? "" : ", " + objects) +
         "], \"levels\": {\"parent\": \"/Levels\", \"files\": [" + list + "]}}";
}

}  // namespace cavekey::testing

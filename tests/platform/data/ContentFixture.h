#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumMembers.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Validator.h"

namespace cavekey::testing {

// With a gap between its members, as the rig's enumerations have.
enum class ProbeMode : int32_t { OFF = 0, ON = 1, BLINK = 4 };

}  // namespace cavekey::testing

template <>
struct platform::EnumMembers<cavekey::testing::ProbeMode> {
  using Mode = cavekey::testing::ProbeMode;
  static constexpr Mode VALUES[] = {Mode::OFF, Mode::ON, Mode::BLINK};
};

namespace cavekey::testing {

// A component with one field of each kind the loader handles.
class Probe : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<Probe>& t);
  void Validate(platform::Validator& validator) const override;
  void Awake() override { ++awakeCount; }

  int32_t count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  platform::Vec2 offset;
  platform::Color tint;
  ProbeMode mode = ProbeMode::OFF;
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::GameObject> spare;
  std::vector<platform::Ref<platform::GameObject>> list;
  int32_t secret = 0;
  int awakeCount = 0;
};

// Shares the field name "speed" with Probe.
class Mover : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<Mover>& t) { t.Field("speed", &Mover::speed); }
  float speed = 0;
};

void RegisterDataTestTypes();

// A content folder of its own under the temp folder, removed afterwards.
class ContentFixture {
 public:
  ContentFixture();
  ~ContentFixture();
  ContentFixture(const ContentFixture&) = delete;
  ContentFixture& operator=(const ContentFixture&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  void Write(const std::string& name, const std::string& text) const;

  // A small Tiled map: `rows` x `columns` tiles of 64 px, an embedded tileset whose
  // tile 0 is "tile_stone", one tile layer with `data` and one object layer.
  static std::string Map(int columns, int rows, const std::string& data, const std::string& objects,
                         const std::string& extraTop = "");
  // A scene with a Levels parent and the given level files.
  static std::string SceneWithLevels(const std::vector<std::string>& files, const std::string& objects = "");

 private:
  std::filesystem::path dir_;
};

}  // namespace cavekey::testing

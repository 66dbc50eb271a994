#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace cavekey::testing {

// A small flat Tiled map for runs of the real game: solid rows from the bottom (grass on
// earth on stone), point objects placed by class, side walls at both ends.
class ArenaMap {
 public:
  ArenaMap(int columns, int rows, int groundRows);

  static nlohmann::json Property(const std::string& name, const std::string& type, const nlohmann::json& value);
  // A point object at (x, y) in world units; returns its id.
  int Point(const std::string& type, const std::string& name, float x, float y,
            const nlohmann::json& properties = nlohmann::json::array());
  // Walls just outside both ends, which keep the hero in and stop arrows.
  void SideWalls();
  // The map as Tiled writes it.
  std::string Text() const;

  int columns() const { return columns_; }
  float groundTop() const { return static_cast<float>(groundRows_); }

 private:
  int columns_;
  int rows_;
  int groundRows_;
  int nextId_ = 1;
  nlohmann::json objects_ = nlohmann::json::array();
};

}  // namespace cavekey::testing

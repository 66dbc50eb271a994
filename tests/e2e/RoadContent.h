#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace cavekey::testing {

// Content copies for the road of a win (crates, coins, chest, key, cave door): the
// shipped content with extra levels in play order, and a short road level of its own.
class RoadContent {
 public:
  // Copies the shipped content into folder/content.
  explicit RoadContent(const std::filesystem::path& folder);
  const std::filesystem::path& dir() const { return dir_; }

  // Writes levels/<stem>.tmj over what is there.
  void WriteLevel(const std::string& stem, const nlohmann::json& map);
  // Writes levels/<stem>.tmj and puts it first or last in the play order.
  void AddLevel(const std::string& stem, const nlohmann::json& map, bool first = false);
  // The level as stored in the content now.
  nlohmann::json Level(const std::string& stem) const;
  // Drops the objects whose centre lies in the columns [first, last), so a run can cross
  // sections that other objects (enemies, hazards, levers) may fill.
  static void ClearColumns(nlohmann::json& map, int first, int last);
  // A flat road: a crate, two hanging coins, the chest with its key and the cave door
  // against the right wall.
  static nlohmann::json ShortRoad();

 private:
  std::filesystem::path dir_;
};

// A stop in the run: Right let go at `from` and held again at `to`. With a sweep, the
// stop ends by walking back for `sweep` frames and forward again for as long, over
// whatever a crate spilled behind the hero, so the run goes on from where it stopped.
struct Halt {
  int from;
  int to;
  int sweep = 0;
};

// Hold Right from `start` (but for the halts), swing every 12 frames, jump on the given
// frames, and click Next on the win panel at `next`.
std::string RoadScript(int start, const std::vector<int>& jumps, const std::vector<Halt>& halts, int next);

}  // namespace cavekey::testing

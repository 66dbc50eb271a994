#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObserver.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawKinds.h"

namespace platform {

class Camera;
class Component;
class DrawInterpolation;
class Drawable;
class GameObject;
class Scene;

// The draw pass's spatial index of one scene, so a frame's cost follows what is on
// screen. Drawables whose box stays put until their object notes a change (sprites,
// tile maps, on objects no body moves) are filed in a uniform grid of square chunks;
// the rest, and boxes too big for a few chunks, sit in a short loose list looked at
// every frame. The scene's change notices (SceneObserver) mark objects dirty; the next
// Update re-files each dirty object with its descendants, and places every object in
// hierarchy order again when that order changed. Objects inactive in the hierarchy (a
// level waiting its turn, a hidden panel) keep their entries but are filed nowhere, so
// they cost no query; disabled components stay filed: the pass checks them when it meets
// them.
class DrawIndex final : public SceneObserver {
 public:
  // Side of one chunk, in world units.
  static constexpr float CHUNK = 8.0f;

  struct Entry {
    GameObject* object = nullptr;
    const Component* component = nullptr;
    const Drawable* drawable = nullptr;
    uint32_t record = 0;
    // Place of the component among its object's components.
    uint32_t slot = 0;
    // The interpolation may move it between physics steps.
    bool mayShift = false;
  };
  struct CameraEntry {
    const Camera* camera = nullptr;
    GameObject* object = nullptr;
    uint32_t record = 0;
    uint32_t slot = 0;
  };

  DrawIndex() = default;
  DrawIndex(const DrawIndex&) = delete;
  DrawIndex& operator=(const DrawIndex&) = delete;
  ~DrawIndex() override;

  // Follows the scene's changes since the last call; the first call (and a new scene or
  // interpolation) files everything.
  void Update(const Scene& scene, const DrawInterpolation* interpolation);
  // Every drawable that may overlap the area, each once, in no particular order.
  template <class Visit>
  void ForEachNear(const Bounds& area, Visit visit);
  const std::vector<CameraEntry>& cameras() const { return cameras_; }
  // Depth-first place of the entry's object among all the scene's objects.
  uint32_t OrderOf(uint32_t record) const { return records_[record].order; }

  void ObjectChanged(GameObject& object) override;
  void ObjectDestroyed(GameObject& object) override;
  void SceneDestroyed(Scene& scene) override;

 private:
  struct Cells {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool operator==(const Cells&) const = default;
  };
  struct Placement {
    bool loose = false;
    // Filed nowhere: the object is inactive in the hierarchy.
    bool away = false;
    Cells cells;
  };
  struct Slot {
    Entry entry;
    Cells cells;
    bool loose = false;
    bool away = false;
    bool live = false;
    uint32_t looseIndex = 0;
    uint32_t seen = 0;
  };
  struct Record {
    GameObject* object = nullptr;
    HandleId handle;
    std::vector<uint32_t> entries;
    uint32_t order = 0;
    uint32_t filedStamp = 0;
    bool dirty = false;
    bool live = false;
  };

  void Detach();
  void Forget();
  void RebuildAll();
  uint32_t RecordOf(GameObject& object);
  void MarkDirty(uint32_t record);
  void RefileTree(GameObject& root);
  // Returns whether the object may shift; parentMayShift is its parent's, when known.
  bool Refile(uint32_t record, std::optional<bool> parentMayShift);
  void RemoveEntries(Record& record);
  void RemoveCameras(uint32_t record);
  uint32_t NewEntry(const Entry& entry);
  static Placement PlacementOf(const Entry& entry);
  void File(uint32_t entry);
  void Place(uint32_t entry, const Placement& placement);
  void Unfile(uint32_t entry);
  void PlaceInOrder();
  static Cells CellsOf(const Bounds& box);
  static uint64_t Key(int32_t x, int32_t y);

  Scene* scene_ = nullptr;
  const DrawInterpolation* interpolation_ = nullptr;
  uint64_t orderVersion_ = 0;
  uint32_t stamp_ = 0;
  uint32_t queryStamp_ = 0;
  DrawKinds kinds_;
  std::vector<Record> records_;
  std::vector<uint32_t> freeRecords_;
  // Per handle slot (HandleId::index): record + 1, 0 for none.
  std::vector<uint32_t> recordOfHandle_;
  std::vector<uint32_t> dirty_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> loose_;
  std::unordered_map<uint64_t, std::vector<uint32_t>> chunks_;
  std::vector<CameraEntry> cameras_;
  struct Pending {
    GameObject* object = nullptr;
    std::optional<bool> parentMayShift;
  };
  std::vector<Pending> treeStack_;
};

template <class Visit>
void DrawIndex::ForEachNear(const Bounds& area, Visit visit) {
  const uint32_t stamp = ++queryStamp_;
  for (uint32_t id : loose_) visit(slots_[id].entry);
  const Cells range = CellsOf(area);
  const uint64_t wanted = static_cast<uint64_t>(static_cast<int64_t>(range.x1) - range.x0 + 1) *
                          static_cast<uint64_t>(static_cast<int64_t>(range.y1) - range.y0 + 1);
  auto visitChunk = [&](const std::vector<uint32_t>& ids) {
    for (uint32_t id : ids) {
      Slot& slot = slots_[id];
      if (slot.seen == stamp) continue;
      slot.seen = stamp;
      visit(slot.entry);
    }
  };
  if (range.x1 < range.x0 || range.y1 < range.y0) return;
  if (wanted > chunks_.size()) {
    // A view wider than the filled chunks: walk those, keeping the ones it overlaps.
    for (const auto& [key, ids] : chunks_) {
      const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
      const auto y = static_cast<int32_t>(static_cast<uint32_t>(key));
      if (x >= range.x0 && x <= range.x1 && y >= range.y0 && y <= range.y1) visitChunk(ids);
    }
    return;
  }
  for (int32_t y = range.y0; y <= range.y1; ++y) {
    for (int32_t x = range.x0; x <= range.x1; ++x) {
      const auto found = chunks_.find(Key(x, y));
      if (found != chunks_.end()) visitChunk(found->second);
    }
  }
}

}  // namespace platform

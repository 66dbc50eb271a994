/*
 * Files a scene's drawables by the grid chunks their boxes touch, so that a query for an area
 * looks only at nearby ones. Change notices from the scene merely queue records as dirty; the next
 * Update renumbers the hierarchy if it changed, then refiles each queued object with its
 * descendants. A record stands for one object and lists its entries, and the chunks and the loose
 * list hold indices of those entries' slots. Queries, cameras() and OrderOf therefore reflect
 * changes only once Update has run.
 */
#include "platform/render/DrawIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FreeSlots.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawInterpolation.h"
#include "platform/render/Drawable.h"

namespace platform {

namespace {

// Chunks far enough out to hold any level; boxes beyond clamp onto the edge chunks,
// which keeps the filing conservative.
constexpr float CHUNK_LIMIT = 1 << 20;
// A box over more chunks than this sits in the loose list (a tile layer, a backdrop).
constexpr int64_t MOST_CHUNKS = 64;

// Floor, not truncation, keeps negative positions apart from positive ones: with 8-unit chunks, 20
// gives 2 and -0.5 gives -1. The clamp comes before the cast because converting a float beyond
// int32_t's range is undefined.
int32_t ChunkOf(float v) {
  return static_cast<int32_t>(std::clamp(std::floor(v / DrawIndex::CHUNK), -CHUNK_LIMIT, CHUNK_LIMIT));
}

// A NaN would pass through the clamp in ChunkOf and reach the integer cast, so PlacementOf sends
// boxes that fail this test to the loose list.
bool Finite(const Bounds& box) {
  return std::isfinite(box.center.x) && std::isfinite(box.center.y) && std::isfinite(box.size.x) &&
         std::isfinite(box.size.y);
}

}  // namespace

// The scene still refers to this observer, so it has to be unregistered before the memory goes.
DrawIndex::~DrawIndex() { Detach(); }

// Packs x into the high half and y into the low half. The casts through uint32_t stop a negative y
// from spreading its sign bits over x; ForEachNear unpacks keys the same way.
uint64_t DrawIndex::Key(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

// Both ends are inclusive: a box from x = 7 to x = 9 covers chunks 0 and 1, and one ending exactly
// at 8 also counts chunk 1.
DrawIndex::Cells DrawIndex::CellsOf(const Bounds& box) {
  const Vec3 min = box.min();
  const Vec3 max = box.max();
  return {ChunkOf(min.x), ChunkOf(min.y), ChunkOf(max.x), ChunkOf(max.y)};
}

// Unregisters first, because Forget drops the scene pointer.
void DrawIndex::Detach() {
  if (scene_) scene_->RemoveObserver(*this);
  Forget();
}

// Leaves the two stamps running. Fresh records and slots start at stamp 0 while both counters are
// raised before use, so new ones don't look already handled.
void DrawIndex::Forget() {
  scene_ = nullptr;
  records_.clear();
  freeRecords_.clear();
  recordOfHandle_.clear();
  dirty_.clear();
  slots_.clear();
  freeSlots_.clear();
  loose_.clear();
  chunks_.clear();
  cameras_.clear();
}

// The dying scene needs no RemoveObserver call; clearing the pointer keeps a later Detach from
// touching it.
void DrawIndex::SceneDestroyed(Scene& scene) {
  if (&scene == scene_) Forget();
}

void DrawIndex::Update(const Scene& scene, const DrawInterpolation* interpolation) {
  auto& target = const_cast<Scene&>(scene);
  if (&target != scene_) {
    Detach();
    scene_ = &target;
    scene_->AddObserver(*this);
    interpolation_ = interpolation;
    RebuildAll();
  } else if (interpolation != interpolation_) {
    interpolation_ = interpolation;
    RebuildAll();
  }
  // Runs after any rebuild, which leaves orderVersion_ stale on purpose, so that every object gets
  // its place before drawing.
  if (scene_->hierarchyVersion() != orderVersion_) PlaceInOrder();
  ++stamp_;
  // Re-filing never notes changes, so the list is stable while we walk it.
  for (size_t i = 0; i < dirty_.size(); ++i) {
    Record& record = records_[dirty_[i]];
    // A queued id can outlive its object, or have been refiled already under a changed ancestor;
    // the two flags skip both cases.
    if (record.live && record.dirty) RefileTree(*record.object);
  }
  dirty_.clear();
}

// Forget also clears the scene pointer, so it is put back afterwards; the observer registration is
// untouched. The version is set one behind to make Update number the objects.
void DrawIndex::RebuildAll() {
  Scene* scene = scene_;
  Forget();
  scene_ = scene;
  scene_->ForEachObject([&](GameObject& object) { MarkDirty(RecordOf(object)); });
  orderVersion_ = scene_->hierarchyVersion() - 1;
}

// Finds the object's record or makes one. The full handle is compared, not just its index, since a
// later object may take over the index of a destroyed one.
uint32_t DrawIndex::RecordOf(GameObject& object) {
  const HandleId handle = object.Handle();
  if (handle.index >= recordOfHandle_.size()) recordOfHandle_.resize(handle.index + 1, 0);
  uint32_t& place = recordOfHandle_[handle.index];
  if (place != 0 && records_[place - 1].handle == handle) return place - 1;
  const uint32_t id = TakeFreeSlot(records_, freeRecords_);
  Record& record = records_[id];
  record = Record{};
  record.object = &object;
  record.handle = handle;
  record.live = true;
  place = id + 1;
  // A new object is placed by the next walk over the hierarchy.
  orderVersion_ = scene_ ? scene_->hierarchyVersion() - 1 : 0;
  return id;
}

// The flag keeps a record from being queued again however many notices arrive before the next
// Update.
void DrawIndex::MarkDirty(uint32_t id) {
  Record& record = records_[id];
  if (record.dirty) return;
  record.dirty = true;
  dirty_.push_back(id);
}

void DrawIndex::ObjectChanged(GameObject& object) { MarkDirty(RecordOf(object)); }

// Looks the record up by hand because RecordOf would create one for an object the index has never
// met.
void DrawIndex::ObjectDestroyed(GameObject& object) {
  const HandleId handle = object.Handle();
  if (handle.index >= recordOfHandle_.size()) return;
  const uint32_t place = recordOfHandle_[handle.index];
  if (place == 0 || !(records_[place - 1].handle == handle)) return;
  const uint32_t id = place - 1;
  Record& record = records_[id];
  // Must precede the reset below, which wipes the list of entries to remove.
  RemoveEntries(record);
  RemoveCameras(id);
  record = Record{};
  recordOfHandle_[handle.index] = 0;
  freeRecords_.push_back(id);
}

void DrawIndex::PlaceInOrder() {
  uint32_t order = 0;
  scene_->ForEachObject([&](GameObject& object) { records_[RecordOf(object)].order = order++; });
  // Set after the walk, since RecordOf makes the version stale whenever it adds a record.
  orderVersion_ = scene_->hierarchyVersion();
}

void DrawIndex::RefileTree(GameObject& root) {
  // A member, so moving objects cost no allocation frame after frame.
  std::vector<Pending>& stack = treeStack_;
  // The starting object's parent was not visited here, so its answer is unknown and Refile asks
  // about the object itself.
  stack.assign(1, {&root, std::nullopt});
  while (!stack.empty()) {
    const Pending next = stack.back();
    stack.pop_back();
    GameObject& object = *next.object;
    const uint32_t id = RecordOf(object);
    // Already done as part of another changed object's subtree.
    if (records_[id].filedStamp == stamp_) continue;
    // Parents are refiled before their children, which lets each child reuse the parent's answer.
    const bool mayShift = Refile(id, next.parentMayShift);
    for (Transform* child : object.transform().children()) stack.push_back({&child->gameObject(), mayShift});
  }
}

// Keeps the existing entries when the object's drawables are unchanged and moves only those whose
// placement differs; otherwise it drops them all and files new ones. Cameras are listed afresh
// either way.
bool DrawIndex::Refile(uint32_t id, std::optional<bool> parentMayShift) {
  Record& record = records_[id];
  record.filedStamp = stamp_;
  record.dirty = false;
  GameObject& object = *record.object;
  const auto& components = object.components();
  // The same drawables in the same places: only their boxes may have moved.
  bool same = true;
  size_t drawables = 0;
  for (uint32_t slot = 0; slot < components.size(); ++slot) {
    const Drawable* drawable = kinds_.AsDrawable(*components[slot]);
    if (!drawable) continue;
    if (drawables >= record.entries.size()) {
      same = false;
      break;
    }
    const Entry& entry = slots_[record.entries[drawables]].entry;
    if (entry.drawable != drawable || entry.slot != slot) same = false;
    ++drawables;
  }
  if (drawables != record.entries.size()) same = false;

  const bool mayShift = interpolation_ && (parentMayShift ? interpolation_->MayShiftBelow(object, *parentMayShift)
                                                          : interpolation_->MayShift(object));
  if (same) {
    for (uint32_t e : record.entries) {
      Slot& slot = slots_[e];
      // The object may shift while this drawable ignores interpolation; such a drawable can still
      // go into the grid.
      slot.entry.mayShift = mayShift && slot.entry.drawable->followsInterpolation();
      const Placement placement = PlacementOf(slot.entry);
      // Cells matter only for entries in the grid. A sprite whose box moves from x 1..3 to x 4..6
      // stays in chunk 0, so no list is touched.
      if (placement.away == slot.away && placement.loose == slot.loose &&
          (placement.away || placement.loose || placement.cells == slot.cells)) {
        continue;
      }
      Unfile(e);
      Place(e, placement);
    }
  } else {
    RemoveEntries(record);
    for (uint32_t slot = 0; slot < components.size(); ++slot) {
      const Component& component = *components[slot];
      const Drawable* drawable = kinds_.AsDrawable(component);
      if (!drawable) continue;
      const uint32_t e =
          NewEntry({&object, &component, drawable, id, slot, mayShift && drawable->followsInterpolation()});
      records_[id].entries.push_back(e);
      File(e);
    }
  }
  RemoveCameras(id);
  for (uint32_t slot = 0; slot < components.size(); ++slot) {
    // Cameras are listed even when disabled or on inactive objects; the draw pass checks that each
    // frame.
    if (const Camera* camera = kinds_.AsCamera(*components[slot])) cameras_.push_back({camera, &object, id, slot});
  }
  return mayShift;
}

// Each entry is unfiled before its slot is wiped, as Unfile needs the slot's cells and loose
// index.
void DrawIndex::RemoveEntries(Record& record) {
  for (uint32_t e : record.entries) {
    Unfile(e);
    slots_[e] = Slot{};
    freeSlots_.push_back(e);
  }
  record.entries.clear();
}

void DrawIndex::RemoveCameras(uint32_t id) {
  cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [&](const CameraEntry& c) { return c.record == id; }),
                 cameras_.end());
}

// The entry returned is live but filed nowhere until File is called. Its default cells run from 0
// to -1, an empty range.
uint32_t DrawIndex::NewEntry(const Entry& entry) {
  const uint32_t e = TakeFreeSlot(slots_, freeSlots_);
  slots_[e] = Slot{};
  slots_[e].entry = entry;
  slots_[e].live = true;
  return e;
}

// Chooses between nowhere (inactive), the loose list (no settled or finite box, or too many
// chunks) and the grid.
DrawIndex::Placement DrawIndex::PlacementOf(const Entry& entry) {
  // Turning it on again notes the change, which files it then.
  if (!entry.object->activeInHierarchy()) return {false, true, {}};
  const std::optional<Bounds> settled = entry.mayShift ? std::nullopt : entry.drawable->settledBounds();
  if (!settled || !Finite(*settled)) return {true, false, {}};
  const Cells cells = CellsOf(*settled);
  // Counted in 64 bits because clamped corners can lie about two million chunks apart on each
  // axis. A box from 0 to 60 on both axes covers 8 by 8 = 64 chunks and is filed; one from 0 to 64
  // covers 81 and goes loose.
  const int64_t count =
      (static_cast<int64_t>(cells.x1) - cells.x0 + 1) * (static_cast<int64_t>(cells.y1) - cells.y0 + 1);
  if (count > MOST_CHUNKS) return {true, false, {}};
  return {false, false, cells};
}

void DrawIndex::File(uint32_t e) { Place(e, PlacementOf(slots_[e].entry)); }

// Expects an entry that is not filed at present: it overwrites the flags and cells without
// removing old references.
void DrawIndex::Place(uint32_t e, const Placement& placement) {
  Slot& slot = slots_[e];
  slot.away = placement.away;
  slot.loose = placement.loose;
  if (placement.away) return;
  if (placement.loose) {
    // Remembering the position lets Unfile remove the entry without searching the list.
    slot.looseIndex = static_cast<uint32_t>(loose_.size());
    loose_.push_back(e);
    return;
  }
  slot.cells = placement.cells;
  for (int32_t y = slot.cells.y0; y <= slot.cells.y1; ++y) {
    for (int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) chunks_[Key(x, y)].push_back(e);
  }
}

void DrawIndex::Unfile(uint32_t e) {
  Slot& slot = slots_[e];
  if (!slot.live) return;
  if (slot.away) {
    slot.away = false;
    return;
  }
  if (slot.loose) {
    // The last entry fills the gap and learns its new position. When the entry is itself the last,
    // this changes nothing before the pop.
    const uint32_t last = loose_.back();
    loose_[slot.looseIndex] = last;
    slots_[last].looseIndex = slot.looseIndex;
    loose_.pop_back();
    slot.loose = false;
    return;
  }
  for (int32_t y = slot.cells.y0; y <= slot.cells.y1; ++y) {
    for (int32_t x = slot.cells.x0; x <= slot.cells.x1; ++x) {
      const auto found = chunks_.find(Key(x, y));
      if (found == chunks_.end()) continue;
      auto& ids = found->second;
      const auto at = std::find(ids.begin(), ids.end(), e);
      // Order within a chunk carries no meaning, so the last id can take the freed place.
      if (at != ids.end()) {
        *at = ids.back();
        ids.pop_back();
      }
      // Dropping empty chunks keeps the map's size equal to the number of filled ones, which
      // ForEachNear weighs against the size of its query.
      if (ids.empty()) chunks_.erase(found);
    }
  }
  slot.cells = Cells{};
}

}  // namespace platform

#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;

// Two colliders, by their registration serials (smaller first), so the order of
// events never depends on memory addresses.
using PairKey = std::pair<uint64_t, uint64_t>;

struct ContactPair {
  Collider* a = nullptr;
  Collider* b = nullptr;
  // Box2D contacts touching between their fixtures (capsules and chains have several).
  int touching = 0;
  // An enter was delivered and its exit not yet; of which kind.
  bool reported = false;
  bool reportedTrigger = false;
  bool changed = false;
  uint64_t enteredStep = 0;
  // First touch, for the Collision handed to behaviours. The normal points from a to b.
  std::vector<Vec2> points;
  Vec2 normal;
  Vec2 velocityA;
  Vec2 velocityB;
};

// Counts touching fixture contacts per collider pair as Box2D reports them. Fixtures
// rebuilt between steps only dip the count; events come from comparing what is
// touching with what was reported, so a rebuild sends nothing.
class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  static PairKey KeyOf(const Collider& x, const Collider& y);
  ContactPair* Find(PairKey key);
  const ContactPair* Find(PairKey key) const;
  void MarkChanged(PairKey key);
  // Marks every pair of this collider (its trigger flag changed).
  void MarkChanged(const Collider& collider);
  std::vector<PairKey> TakeChanged();
  void Erase(PairKey key);
  // Removes every pair of the collider and returns them, in key order.
  std::vector<ContactPair> Forget(const Collider& collider);
  // An enter of that kind was delivered (reported), or its exit queued (not).
  void SetReported(PairKey key, ContactPair& pair, bool reported, bool trigger);
  // The pairs with a trigger enter delivered and no exit yet, in key order: the ones a
  // step may owe a stay.
  const std::set<PairKey>& reportedTriggers() const { return reportedTriggers_; }
  void Clear();

 private:
  // The keys of the collider's pairs, in key order.
  std::vector<PairKey> KeysOf(const Collider& collider) const;

  std::map<PairKey, ContactPair> pairs_;
  std::vector<PairKey> changed_;
  // Each collider's partners by serial, so forgetting one never walks every pair.
  std::unordered_map<uint64_t, std::vector<uint64_t>> partners_;
  std::set<PairKey> reportedTriggers_;
};

}  // namespace platform

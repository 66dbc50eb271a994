/*
 * Turns Box2D's begin and end callbacks into one record per collider pair, with a count of
 * touching contacts and a snapshot of the first touch. Each callback also puts the pair on a
 * change list, which TakeChanged hands over in the order the changes came. A pair whose count
 * falls to zero stays stored, keeping what was reported about it, until Erase, Forget or Clear
 * removes it. The partner lists and the reported trigger set are indexes over the pairs and must
 * change together with them.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace platform {
namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// Also drops a list that becomes empty, so the map keeps no entry for serials without pairs.
void DropPartner(std::unordered_map<uint64_t, std::vector<uint64_t>>& partners, uint64_t of, uint64_t partner) {
  const auto found = partners.find(of);
  if (found == partners.end()) return;
  auto& list = found->second;
  list.erase(std::remove(list.begin(), list.end(), partner), list.end());
  if (list.empty()) partners.erase(found);
}

}  // namespace

// Either argument order gives the same key: serials 7 and 3 make {3, 7}.
PairKey ContactTracker::KeyOf(const Collider& x, const Collider& y) {
  return x.serial_ < y.serial_ ? PairKey{x.serial_, y.serial_} : PairKey{y.serial_, x.serial_};
}

ContactPair* ContactTracker::Find(PairKey key) {
  const auto it = pairs_.find(key);
  return it == pairs_.end() ? nullptr : &it->second;
}

const ContactPair* ContactTracker::Find(PairKey key) const {
  const auto it = pairs_.find(key);
  return it == pairs_.end() ? nullptr : &it->second;
}

// The flag keeps a pair from being queued twice before the next TakeChanged.
void ContactTracker::MarkChanged(PairKey key) {
  ContactPair* pair = Find(key);
  if (!pair || pair->changed) return;
  pair->changed = true;
  changed_.push_back(key);
}

void ContactTracker::MarkChanged(const Collider& collider) {
  for (const PairKey& key : KeysOf(collider)) MarkChanged(key);
}

// Returns a copy, so Forget can erase pairs while walking it.
std::vector<PairKey> ContactTracker::KeysOf(const Collider& collider) const {
  std::vector<PairKey> keys;
  const auto found = partners_.find(collider.serial_);
  if (found == partners_.end()) return keys;
  for (const uint64_t partner : found->second) {
    const PairKey key =
        collider.serial_ < partner ? PairKey{collider.serial_, partner} : PairKey{partner, collider.serial_};
    const auto pair = pairs_.find(key);
    // Serials are never reused, but a pair is only the collider's while it points at it.
    if (pair != pairs_.end() && (pair->second.a == &collider || pair->second.b == &collider)) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider* x = ColliderOf(contact->GetFixtureA());
  Collider* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y) return;
  const PairKey key = KeyOf(*x, *y);
  ContactPair& pair = pairs_[key];
  // A null a means the lookup above has just created the pair.
  if (!pair.a) {
    pair.a = x->serial_ < y->serial_ ? x : y;
    pair.b = pair.a == x ? y : x;
    partners_[key.first].push_back(key.second);
    partners_[key.second].push_back(key.first);
  }
  // Only the step from 0 to 1 records the touch; a second fixture contact raises the count to 2
  // and leaves the snapshot alone.
  if (pair.touching++ == 0) {
    const bool flipped = pair.a != x;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    pair.points.clear();
    for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i) pair.points.push_back(ToVec(manifold.points[i]));
    // With no manifold points Box2D leaves the world normal unset, so zero is stored instead.
    pair.normal = contact->GetManifold()->pointCount > 0 ? ToVec(manifold.normal) : Vec2{};
    // Box2D's normal runs from fixture A to fixture B, so it is negated when b owns fixture A.
    if (flipped) pair.normal = -pair.normal;
    const Vec2 vx = ToVec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    const Vec2 vy = ToVec(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    pair.velocityA = flipped ? vy : vx;
    pair.velocityB = flipped ? vx : vy;
  }
  MarkChanged(key);
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider* x = ColliderOf(contact->GetFixtureA());
  Collider* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y) return;
  const PairKey key = KeyOf(*x, *y);
  ContactPair* pair = Find(key);
  if (!pair) return;
  if (pair->touching > 0) --pair->touching;
  MarkChanged(key);
}

std::vector<PairKey> ContactTracker::TakeChanged() {
  std::vector<PairKey> taken;
  taken.swap(changed_);
  for (const PairKey& key : taken) {
    // The key's pair may have been erased since it was queued. Clearing the flag lets later
    // changes queue it again.
    if (ContactPair* pair = Find(key)) pair->changed = false;
  }
  return taken;
}

void ContactTracker::Erase(PairKey key) {
  if (pairs_.erase(key) == 0) return;
  DropPartner(partners_, key.first, key.second);
  DropPartner(partners_, key.second, key.first);
  reportedTriggers_.erase(key);
}

std::vector<ContactPair> ContactTracker::Forget(const Collider& collider) {
  std::vector<ContactPair> removed;
  for (const PairKey& key : KeysOf(collider)) {
    // Moved out first, because Erase destroys the stored pair.
    removed.push_back(std::move(pairs_.at(key)));
    Erase(key);
  }
  return removed;
}

// The pair must be the one stored under the key, or the set and its flags would disagree.
void ContactTracker::SetReported(PairKey key, ContactPair& pair, bool reported, bool trigger) {
  pair.reported = reported;
  pair.reportedTrigger = trigger;
  if (reported && trigger) {
    reportedTriggers_.insert(key);
  } else {
    reportedTriggers_.erase(key);
  }
}

void ContactTracker::Clear() {
  pairs_.clear();
  changed_.clear();
  partners_.clear();
  reportedTriggers_.clear();
}

}  // namespace platform

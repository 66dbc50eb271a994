/*
 * Turns Box2D's begin and end callbacks per fixture contact into one record per collider pair.
 * Each callback adjusts the pair's count and queues its key once; TakeChanged hands over the queue
 * and lets the pairs be queued again. Records outlive their last contact until Erase, Forget or
 * Clear removes them.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/Collider.h"

namespace platform {
namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

// Gives the same key for either argument order: serials 7 and 3 make {3, 7} both ways. This relies
// on every registered collider having a distinct serial.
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

void ContactTracker::MarkChanged(PairKey key) {
  ContactPair* pair = Find(key);
  // The flag mirrors presence in the queue, so several contacts in one step queue the pair once.
  if (!pair || pair->changed) return;
  pair->changed = true;
  changed_.push_back(key);
}

void ContactTracker::MarkChanged(const Collider& collider) {
  // Marking touches only the flag and the queue, never the map's structure, so the iteration stays
  // valid.
  for (auto& [key, pair] : pairs_) {
    if (pair.a == &collider || pair.b == &collider) MarkChanged(key);
  }
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider* x = ColliderOf(contact->GetFixtureA());
  Collider* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y) return;
  const PairKey key = KeyOf(*x, *y);
  ContactPair& pair = pairs_[key];
  if (!pair.a) {
    // a is the collider with the smaller serial, matching the key's first half, whichever fixture
    // Box2D lists first.
    pair.a = x->serial_ < y->serial_ ? x : y;
    pair.b = pair.a == x ? y : x;
  }
  // Only the contact that raises the count from 0 records the touch data; further fixtures of the
  // same pair leave it alone.
  if (pair.touching++ == 0) {
    const bool flipped = pair.a != x;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    pair.points.clear();
    for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i) pair.points.push_back(ToVec(manifold.points[i]));
    // Sensor contacts carry no manifold points, so a trigger pair gets a zero normal.
    pair.normal = contact->GetManifold()->pointCount > 0 ? ToVec(manifold.normal) : Vec2{};
    // Box2D's normal points from fixture A to fixture B; it is negated when fixture A belongs to
    // b, so that it runs from a to b.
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
  // The pair may already have been removed, for instance by Forget.
  if (!pair) return;
  if (pair->touching > 0) --pair->touching;
  MarkChanged(key);
}

std::vector<PairKey> ContactTracker::TakeChanged() {
  std::vector<PairKey> taken;
  taken.swap(changed_);
  for (const PairKey& key : taken) {
    // A queued key can outlive its pair, so callers must also expect Find to return null for a
    // taken key.
    if (ContactPair* pair = Find(key)) pair->changed = false;
  }
  return taken;
}

std::vector<ContactPair> ContactTracker::Forget(const Collider& collider) {
  std::vector<ContactPair> removed;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == &collider || it->second.b == &collider) {
      removed.push_back(std::move(it->second));
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  return removed;
}

void ContactTracker::Clear() {
  pairs_.clear();
  changed_.clear();
}

}  // namespace platform

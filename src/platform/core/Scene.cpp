/*
 * Owns a tree of game objects and drives its life: objects are created, woken, started, updated
 * every frame and destroyed at set points. Creation between BeginBuild and EndBuild holds back the
 * hooks until the whole tree stands. Destroy only queues; FlushDestroys carries the requests out
 * between the phases of Frame, when no walk over the behaviours is under way. Behaviours sit in
 * one flat list with a bit for each that is live, so a phase skips the idle ones quickly. A
 * destroyed behaviour leaves a null gap there until the end of the frame.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
namespace {

// Enough for the capped frame time at double speed; beyond that the game slows down
// rather than spiralling.
constexpr int MAX_STEPS_PER_FRAME = 40;
// Summed frame times can end a hair below a whole step; without this slack that step would slip to
// the next frame.
constexpr double STEP_EPSILON = 1e-7;

// Parents come before their children in out. DestroyNow needs this order: forwards for the hooks,
// backwards for the deletion.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}

// Where the object sits in a depth-first walk: its sibling places from the root down.
std::vector<const Transform*> ChainOf(const GameObject& object) {
  std::vector<const Transform*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(t);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

// Depth-first order: an ancestor before its descendants, else the sibling order where
// their branches part.
bool ComesBefore(const std::vector<Transform*>& roots, const GameObject& a, const GameObject& b) {
  const auto chainA = ChainOf(a);
  const auto chainB = ChainOf(b);
  size_t i = 0;
  while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i]) ++i;
  // One chain is the start of the other, so the shorter one belongs to the ancestor. An object
  // compared with itself gives false, as std::sort requires.
  if (i == chainA.size() || i == chainB.size()) return chainA.size() < chainB.size();
  // The chains part at place i, so both entries there are children of the last shared transform,
  // or roots when nothing is shared.
  const std::vector<Transform*>& siblings = i == 0 ? roots : chainA[i - 1]->children();
  for (const Transform* t : siblings) {
    if (t == chainA[i]) return true;
    if (t == chainB[i]) return false;
  }
  return false;
}

}  // namespace

Scene::Scene() : Scene(Context{}) {}

// Whatever the context leaves null is made here and owned by the scene; what it does supply is
// only pointed to and must outlive the scene.
Scene::Scene(Context context) {
  if (!context.log) {
    ownLog_ = std::make_unique<Log>();
    context.log = ownLog_.get();
  }
  if (!context.settings) {
    ownSettings_ = std::make_unique<Settings>();
    context.settings = ownSettings_.get();
  }
  if (!context.random) {
    ownRandom_ = std::make_unique<Random>();
    context.random = ownRandom_.get();
  }
  if (!context.services) {
    ownServices_ = std::make_unique<Services>();
    context.services = ownServices_.get();
  }
  log_ = context.log;
  settings_ = context.settings;
  random_ = context.random;
  services_ = context.services;
}

// Clear runs while the observers and the physics world still exist, since destroying objects
// reaches both. The observers are called from a copy, so one that removes itself in SceneDestroyed
// doesn't disturb the loop.
Scene::~Scene() {
  Clear();
  physics_.reset();
  const auto observers = observers_;
  observers_.clear();
  for (SceneObserver* observer : observers) observer->SceneDestroyed(*this);
}

void Scene::AddObserver(SceneObserver& observer) {
  if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
}

void Scene::RemoveObserver(SceneObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void Scene::SetPhysics(std::unique_ptr<PhysicsWorld> physics) { physics_ = std::move(physics); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.storageIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  ref.transform_.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&ref.transform_);
  } else {
    roots_.push_back(&ref.transform_);
  }
  ref.activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy();
  // During a build the object stays unattached: it gets no hooks and its behaviours don't count as
  // live until EndBuild.
  if (buildDepth_ > 0) {
    builtObjects_.push_back(&ref);
  } else {
    ref.attached_ = true;
  }
  NoteHierarchyChanged();
  NoteChanged(ref);
  return ref;
}

void Scene::BeginBuild() { ++buildDepth_; }

// Only the outermost EndBuild wakes anything. The list is swapped out first, because a hook may
// begin a build of its own. Every object is attached before the first hook runs, so a hook sees
// the finished tree.
void Scene::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<GameObject*> built;
  built.swap(builtObjects_);
  const std::unordered_set<GameObject*> members(built.begin(), built.end());
  for (GameObject* object : built) object->attached_ = true;
  for (GameObject* object : built) {
    const Transform* parent = object->transform().parent();
    // Only the tops of the built trees are woken here, as WakeTree goes down to their children. A
    // parent from before the build isn't a member, so an object built under it counts as a top.
    if (!parent || !members.count(&parent->gameObject())) WakeTree(*object);
  }
}

void Scene::WakeTree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  OnBecameActive(object);
  // A copy, since hooks run on the way down may add or move children.
  const auto children = object.transform().children();
  for (Transform* child : children) WakeTree(child->gameObject());
}

// Every Awake on the object runs before the first OnEnable, so OnEnable can rely on its sibling
// components being awake. The loops go by index because a hook may add a component and make the
// vector reallocate.
void Scene::OnBecameActive(GameObject& object) {
  auto& components = object.components_;
  // First, so that a hook turning the object off again leaves them off.
  for (size_t i = 0; i < components.size(); ++i) NoteLive(*components[i]);
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
  }
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    // An earlier OnEnable may have turned the object off; the remaining components then must not
    // be told they are enabled.
    if (!object.activeInHierarchy()) return;
    if (c.enabled_ && !c.enableNotified_ && !c.destroyRequested_) EnableComponent(c);
  }
}

// The live bits go first, so a walk in progress already skips these behaviours. Routines waiting
// on the object are dropped, not paused: they don't come back when it is activated again.
void Scene::OnBecameInactive(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) NoteLive(*object.components_[i]);
  for (size_t i = 0; i < object.components_.size(); ++i) DisableComponent(*object.components_[i]);
  if (object.routineCount_ > 0) routines_.CancelOwnedBy(object);
}

// enableNotified_ pairs the hooks: OnEnable and OnDisable alternate, however often the two methods
// are called. It is set before the hook, so a nested call returns at once. A behaviour that hasn't
// started is queued at most once.
void Scene::EnableComponent(Component& component) {
  if (component.enableNotified_) return;
  component.enableNotified_ = true;
  component.OnEnable();
  if (component.IsBehaviour()) {
    auto& b = static_cast<Behaviour&>(component);
    if (!b.started_ && !b.queuedForStart_) {
      b.queuedForStart_ = true;
      pendingStart_.emplace_back(&b);
    }
  }
}

void Scene::DisableComponent(Component& component) {
  if (!component.enableNotified_) return;
  component.enableNotified_ = false;
  component.OnDisable();
}

void Scene::RegisterComponent(Component& component) {
  if (!component.IsBehaviour()) return;
  auto& b = static_cast<Behaviour&>(component);
  b.listIndex_ = behaviours_.size();
  behaviours_.push_back(&b);
  // One word holds 64 bits, so a new one is added with the 1st, 65th, 129th behaviour: at 65
  // entries, 1 * 64 < 65 adds the second word.
  if (liveBehaviours_.size() * 64 < behaviours_.size()) liveBehaviours_.push_back(0);
  NoteLive(b);
}

// Works the bit out afresh from the current state, so it must be called after a change to any of
// the conditions below. Index 70, for example, is bit 6 of word 1.
void Scene::NoteLive(Component& component) {
  if (!component.IsBehaviour()) return;
  const auto& b = static_cast<const Behaviour&>(component);
  const size_t i = b.listIndex_;
  if (i >= behaviours_.size()) return;
  const GameObject* owner = component.owner_;
  const bool live =
      behaviours_[i] == &b && component.enabled_ && owner && owner->activeInHierarchy() && owner->attached_;
  const uint64_t bit = uint64_t{1} << (i % 64);
  if (live) {
    liveBehaviours_[i / 64] |= bit;
  } else {
    liveBehaviours_[i / 64] &= ~bit;
  }
}

// Finds the first live index at or after from, or count if there is none. From 70, word 1 is
// masked to bits 6 and up; if bit 9 is the lowest left, the result is 64 + 9 = 73. The min keeps
// out behaviours added past count that share the last word.
size_t Scene::NextLive(size_t from, size_t count) const {
  for (size_t word = from / 64; word * 64 < count; ++word) {
    uint64_t bits = liveBehaviours_[word];
    if (word == from / 64) bits &= ~uint64_t{0} << (from % 64);
    if (bits) return std::min(count, word * 64 + static_cast<size_t>(std::countr_zero(bits)));
  }
  return count;
}

// The build keeps the copy asleep until its name and place are set, so Awake and OnEnable see the
// final values. Inside an outer build it wakes only when that one ends.
GameObject* Scene::Instantiate(const GameObject& original, Vec3 position) {
  BeginBuild();
  GameObject* copy = TypeRegistry::Instance().CloneTree(*this, original);
  copy->name += "(Clone)";
  copy->transform().SetLocalRotation(0);
  copy->transform().SetLocalPosition(position);
  EndBuild();
  return copy;
}

// The object stays whole until the next FlushDestroys, so code that still holds it in this phase
// can go on. The flag keeps it from being queued twice.
void Scene::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingDestroy_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  // A transform can't be removed by itself, since the object's place in the tree depends on it.
  if (component.destroyRequested_ || &component == &component.gameObject().transform()) return;
  component.destroyRequested_ = true;
  pendingComponentDestroy_.emplace_back(&component);
}

// Hooks run here may ask for more destroys, so both lists are swapped out and the loop goes on
// until nothing is queued. A Ref whose target already went, say with its parent, reads as null and
// is skipped.
void Scene::FlushDestroys() {
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(pendingComponentDestroy_);
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingDestroy_);
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
  }
}

void Scene::DestroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (owner.attached_) {
    DisableComponent(component);
    if (component.awoken_) component.OnDestroy();
  }
  if (component.IsBehaviour()) {
    // The slot is emptied rather than erased, so the listIndex_ of the others stays right. It must
    // happen before NoteLive, which clears the bit because the slot no longer names this
    // behaviour.
    behaviours_[static_cast<Behaviour&>(component).listIndex_] = nullptr;
    NoteLive(component);
    behavioursHaveGaps_ = true;
  }
  auto& list = owner.components_;
  std::unique_ptr<Component> doomed;
  if (const auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
      it != list.end()) {
    // Taken out of the list before it is deleted, so its destructor never finds itself among the
    // object's components.
    doomed = std::move(*it);
    list.erase(it);
  }
  // Its destructor may look at the object, which must no longer name it.
  owner.ForgetLookups();
  doomed.reset();
  NoteChanged(owner);
}

// Runs in two passes: first the hooks, parents before children, while the whole subtree still
// exists; then the deletion, children before parents, so a node's parent is still there when it
// goes.
void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* node : subtree) node->dying_ = true;
  for (GameObject* node : subtree) {
    // A node still being built was never woken, so it gets no farewell hooks either.
    if (!node->attached_) continue;
    for (auto& c : node->components_) {
      DisableComponent(*c);
      if (c->awoken_) c->OnDestroy();
    }
    if (node->routineCount_ > 0) routines_.CancelOwnedBy(*node);
  }
  auto& siblings = object.transform().SiblingList();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform()), siblings.end());
  object.transform().parent_ = nullptr;
  NoteHierarchyChanged();
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* node = *it;
    for (SceneObserver* observer : observers_) observer->ObjectDestroyed(*node);
    if (!node->tag.empty()) Untag(*node, node->tag);
    for (auto& c : node->components_) {
      if (c->IsBehaviour()) {
        behaviours_[static_cast<Behaviour&>(*c).listIndex_] = nullptr;
        NoteLive(*c);
        behavioursHaveGaps_ = true;
      }
    }
    // The last object fills the gap, so removal takes constant time. Of five objects, removing
    // index 1 moves the one at 4 there and sets its storageIndex_ to 1. The node itself is deleted
    // last, when the list is consistent again.
    const size_t index = node->storageIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->storageIndex_ = index;
    }
    objects_.pop_back();
    owned.reset();
  }
}

void Scene::Clear() {
  // Drop the bodies first: a cleared scene sends no contact exits to half-destroyed objects.
  if (physics_) physics_->Clear();
  while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
  objects_.clear();
  behaviours_.clear();
  liveBehaviours_.clear();
  behavioursHaveGaps_ = false;
  pendingStart_.clear();
  pendingDestroy_.clear();
  pendingComponentDestroy_.clear();
  builtObjects_.clear();
  buildDepth_ = 0;
  routines_.Clear();
  tagged_.clear();
  // Hooks have run since the first call, so whatever bodies they added are dropped as well.
  if (physics_) physics_->Clear();
}

// Called once object.tag holds the new value, with the old one passed in. The old entry must go
// first: Untag finds it through tagSlot_, which is overwritten below.
void Scene::TagChanged(GameObject& object, const Tag& before) {
  if (!before.empty()) Untag(object, before);
  if (object.tag.empty()) return;
  const uint32_t id = object.tag.value().id();
  if (id >= tagged_.size()) tagged_.resize(id + 1);
  object.tagSlot_ = tagged_[id].size();
  tagged_[id].push_back(&object);
}

void Scene::Untag(GameObject& object, const Tag& tag) {
  if (tag.id() >= tagged_.size()) return;
  auto& list = tagged_[tag.id()];
  const size_t slot = object.tagSlot_;
  if (slot >= list.size() || list[slot] != &object) return;
  // The last entry takes the freed slot: removing B from A, B, C, D leaves A, D, C. The lists are
  // therefore in no particular order, and the finders have to restore it.
  list[slot] = list.back();
  list[slot]->tagSlot_ = slot;
  list.pop_back();
}

GameObject* Scene::FindWithTag(const Tag& tag) const {
  // Untagged objects are in no list, so this case walks the whole scene.
  if (tag.empty()) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy() && o.tag.empty()) found = &o;
    });
    return found;
  }
  if (tag.id() >= tagged_.size()) return nullptr;
  GameObject* found = nullptr;
  for (GameObject* o : tagged_[tag.id()]) {
    // Keeps the match that comes first in the hierarchy, the same one a depth-first walk would
    // meet.
    if (o->activeInHierarchy() && (!found || ComesBefore(roots_, *o, *found))) found = o;
  }
  return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(const Tag& tag) const {
  std::vector<GameObject*> found;
  if (tag.empty()) {
    ForEachObject([&](GameObject& o) {
      if (o.activeInHierarchy() && o.tag.empty()) found.push_back(&o);
    });
    return found;
  }
  if (tag.id() >= tagged_.size()) return found;
  for (GameObject* o : tagged_[tag.id()]) {
    if (o->activeInHierarchy()) found.push_back(o);
  }
  std::sort(found.begin(), found.end(),
            [&](const GameObject* a, const GameObject* b) { return ComesBefore(roots_, *a, *b); });
  return found;
}

// Goes down one name at a time, skipping empty parts and ".", so "A//./B" finds the same as "A/B".
// Among siblings of the same name only the first is followed, even if the rest of the path exists
// just under a later one. An empty path gives the object of relativeTo, or null without one.
GameObject* Scene::FindByPath(std::string_view path, Transform* relativeTo) const {
  const std::vector<Transform*>* level = relativeTo ? &relativeTo->children() : &roots_;
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
    level = &roots_;
  }
  GameObject* current = relativeTo ? &relativeTo->gameObject() : nullptr;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    GameObject* next = nullptr;
    for (Transform* t : *level) {
      if (t->gameObject().name == part) {
        next = &t->gameObject();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    level = &next->transform().children();
  }
  return current;
}

// Names needn't be unique among siblings, so FindByPath may lead from this path to another object.
std::string Scene::PathOf(const GameObject& object) const {
  std::string path = "/" + object.name;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = "/" + t->gameObject().name + path;
  return path;
}

// Depth-first with its own stack, filled in reverse so the first sibling is popped first. With
// roots A and B, and C and D under A, the visits go A, C, D, B.
void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    visit(t->gameObject());
    const auto& children = t->children();
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

bool Scene::EnsureStarted(Behaviour& b) {
  if (!b.started_) {
    // Set before Start, so a call that comes back here from inside it doesn't start the behaviour
    // again.
    b.started_ = true;
    b.queuedForStart_ = false;
    b.Start();
  }
  return b.isActiveAndEnabled();
}

void Scene::StartPending() {
  // By index and with the size read anew, as a Start may enable further behaviours; those are
  // started in this same pass. One that is inactive now leaves the queue, and EnableComponent
  // queues it again later.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i].Get();
    if (!b) continue;
    b->queuedForStart_ = false;
    if (!b->started_ && b->isActiveAndEnabled() && b->gameObject().attached_) EnsureStarted(*b);
  }
  pendingStart_.clear();
}

template <class Hook>
void Scene::ForEachBehaviour(Hook hook) {
  // Fixed before the first hook: behaviours added during the walk wait for the next one.
  const size_t count = behaviours_.size();
  // The bits are read afresh after every hook: one may wake or stop those after it.
  for (size_t i = NextLive(0, count); i < count; i = NextLive(i + 1, count)) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->enabled_ || !b->owner_->activeInHierarchy_ || !b->owner_->attached_) continue;
    // A started one is live, as just seen; a new one may turn itself off in Start.
    if (b->started_ || EnsureStarted(*b)) hook(*b);
  }
}

// Moves behaviours to new indices, so it must not run while a walk holds one; Frame calls it after
// the last phase.
void Scene::CompactBehaviours() {
  if (!behavioursHaveGaps_) return;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  // Rounded up to whole words: 130 behaviours need (130 + 63) / 64 = 3. The bits start at zero and
  // NoteLive sets them again once listIndex_ is right.
  liveBehaviours_.assign((behaviours_.size() + 63) / 64, 0);
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    behaviours_[i]->listIndex_ = i;
    NoteLive(*behaviours_[i]);
  }
  behavioursHaveGaps_ = false;
}

void Scene::SendToBehaviours(GameObject& object, const std::function<void(Behaviour&)>& hook) {
  auto& components = object.components_;
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    // Checked anew for each component, since the hook before may have turned off the object or
    // asked for a destroy. EnsureStarted then makes sure no hook arrives before Start.
    if (!c.IsBehaviour() || c.destroyRequested_ || !c.isActiveAndEnabled() || !object.attached_) continue;
    auto& b = static_cast<Behaviour&>(c);
    if (EnsureStarted(b)) hook(b);
  }
}

void Scene::StartRoutine(GameObject& owner, float seconds, std::function<void()> step) {
  if (!owner.activeInHierarchy()) {
    log_->Write("Routine not started: object \"" + owner.name + "\" is inactive");
    return;
  }
  // The frame number keeps a routine from counting time in the frame that started it: Run skips
  // entries whose startFrame isn't below the current frame.
  routines_.Start(owner, seconds, std::move(step), time_.frameCount);
}

void Scene::Frame(float frameSeconds) {
  // A negative time counts as zero, and a long stall is cut to the maximum, which also limits how
  // many fixed steps can pile up.
  time_.unscaledDeltaTime = std::clamp(frameSeconds, 0.0f, Time::MAX_FRAME_TIME);
  const float scaled = time_.unscaledDeltaTime * time_.timeScale;
  ++time_.frameCount;
  time_.time += scaled;
  time_.deltaTime = scaled;

  StartPending();
  FlushDestroys();

  accumulator_ += scaled;
  // Runs as many whole steps as the gathered time holds. Were FIXED_STEP 0.02, a scaled time of
  // 0.05 on an empty accumulator would run two steps and leave 0.01, for a physicsAlpha of 0.5.
  for (int steps = 0; accumulator_ + STEP_EPSILON >= Time::FIXED_STEP && steps < MAX_STEPS_PER_FRAME; ++steps) {
    accumulator_ = std::max(0.0, accumulator_ - Time::FIXED_STEP);
    time_.inFixedStep = true;
    // Hooks inside a step see the step's length as deltaTime; the frame's own value is put back
    // after the loop.
    time_.deltaTime = Time::FIXED_STEP;
    StartPending();
    ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    if (physics_) physics_->Step(Time::FIXED_STEP);
    FlushDestroys();
    time_.inFixedStep = false;
  }
  // If the step limit ended the loop, time beyond one step is dropped instead of being owed to
  // later frames. This also keeps physicsAlpha at 1 or below.
  accumulator_ = std::min<double>(accumulator_, Time::FIXED_STEP);
  time_.deltaTime = scaled;
  // Known before Update and LateUpdate, so a camera can follow the drawn positions.
  time_.physicsAlpha = static_cast<float>(accumulator_ / Time::FIXED_STEP);

  StartPending();
  ForEachBehaviour([](Behaviour& b) { b.Update(); });
  FlushDestroys();

  // Routines run after Update and before LateUpdate, so LateUpdate sees what their steps changed.
  routines_.Run(scaled, time_.frameCount);
  FlushDestroys();

  ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
  FlushDestroys();
  CompactBehaviours();

  // Left to the very end, when nothing in this frame touches the scene any more and the handler
  // can replace its contents. The flag is cleared first, so a request made by the handler holds
  // for the next frame.
  if (reloadRequested_) {
    reloadRequested_ = false;
    if (reloadHandler_) reloadHandler_(*this);
  }
}

}  // namespace platform

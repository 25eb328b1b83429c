/*
 * Keeps the object tree consistent while objects are switched, moved, searched and given
 * components. Each object is owned by exactly one list, its parent's children_ or the engine's
 * roots_, and parent_ is the plain pointer back. Changes of the active state, whether from
 * setActive or setParent, go through propagateActive, which has the engine run the component
 * hooks. Both callers must record the old state before changing anything, since it cannot be
 * worked out afterwards.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

// Members are destroyed in reverse order of declaration: children first, then components, then the
// transform.
GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    log::warn("Layer {} of {} is outside 0-31; kept {}", layer, name_, layer_);
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_)
    if (c->alive()) c->onLayerChanged();
}

void GameObject::setLayerRecursive(int layer) {
  // An object already on this layer gets no onLayerChanged, but its children are still visited.
  setLayer(layer);
  for (auto& ch : children_) ch->setLayerRecursive(layer);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->active_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent this is false before and after the change, so only the flag is stored
  // and no hook runs.
  bool was = activeInHierarchy();
  active_ = active;
  propagateActive(was);
}

// Calls the enable / disable hooks of every component whose object changed its state.
void GameObject::propagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  // Snapshot: hooks may add or remove things.
  std::vector<Handle<Component>> comps;
  // Handles read empty once their target is destroyed, so a component removed by an earlier hook
  // is skipped.
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get()) {
      if (now) engine_.activate(*c);
      else engine_.deactivate(*c);
    }
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : children_) kids.emplace_back(ch.get());
  // A child whose own flag is off was inactive before and still is, so its subtree is skipped. For
  // the others the old state equals this object's, hence the same wasActive.
  for (auto& k : kids)
    if (GameObject* g = k.get())
      if (g->active_) g->propagateActive(wasActive);
  for (auto& c : components_)
    if (c->alive()) c->onLayerChanged();
}

GameObject& GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return *g;
}

// Takes the object out of its owner's list and hands ownership to the caller; dropping the result
// destroys the object.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = parent_ ? parent_->children_ : engine_.roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  // Moved out first, so that erase removes an empty slot and not the object itself.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

bool GameObject::isChildOf(const GameObject& other) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == &other) return true;
  return false;
}

void GameObject::setParent(GameObject* parent, bool worldStays) {
  if (parent == parent_) return;
  // Moving an object below itself would make a loop of owners, and the upward walks over parent_
  // would never end.
  if (parent && (parent == this || parent->isChildOf(*this))) {
    log::warn("Cannot move {} under its own child {}", name_, parent->name_);
    return;
  }
  // World values depend on the parent chain, so they are read before detach() clears parent_.
  Vec3 pos = transform_.position();
  float ang = transform_.angle();
  Vec2 scale = transform_.lossyScale();
  bool was = activeInHierarchy();
  std::unique_ptr<GameObject> self = detach();
  if (!self) return;
  parent_ = parent;
  (parent ? parent->children_ : engine_.roots_).push_back(std::move(self));
  if (worldStays) {
    transform_.setPosition(pos);
    transform_.setAngle(ang);
    if (parent) {
      Vec2 ps = parent->transform_.lossyScale();
      // World scale 6 under a parent of scale 2 becomes local 3. A zero parent scale cannot be
      // divided by, so the world value is used as it is.
      transform_.setLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                transform_.localScale().z});
    } else {
      transform_.setLocalScale({scale.x, scale.y, transform_.localScale().z});
    }
  }
  // An active object moved under an inactive parent gets its disable hooks here, and the reverse
  // move its enable hooks.
  propagateActive(was);
}

int GameObject::siblingIndex() const {
  auto& list = parent_ ? parent_->children_ : engine_.roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : engine_.roots_;
  int cur = siblingIndex();
  if (cur < 0) return;
  // The index is the final position, counted after removal: in A, B, C, D, moving A to 2 gives B,
  // C, A, D.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[cur]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const GameObject* next = nullptr;
    // The first live match is final: if the rest of the path is missing below it, a later sibling
    // of the same name is not tried.
    for (auto& ch : cur->children_)
      if (ch->alive() && ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(std::string_view name) {
  if (name_ == name) return this;
  for (auto& ch : children_)
    if (ch->alive())
      if (GameObject* g = ch->findDeep(name)) return g;
  return nullptr;
}

std::string GameObject::pathFromRoot() const {
  std::vector<const GameObject*> chain;
  // Collected from this object upwards and joined in reverse, leaving out the topmost: B under A
  // under the root gives "A/B".
  for (const GameObject* g = this; g->parent_; g = g->parent_) chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

Component& GameObject::attach(std::unique_ptr<Component> c) {
  // Owner and list entry are set before the engine is told, so it receives a component already in
  // place.
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_.componentAttached(ref);
  return ref;
}

}  // namespace engine

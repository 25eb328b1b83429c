#pragma once
// Game objects: a named tree with an active flag, a layer 0-31, a transform and components.
// Objects are owned by their parent (or by the engine for roots); keep Handles across frames.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/transform.h"

namespace engine {

class Engine;

class GameObject : public Trackable {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer);
  void setLayerRecursive(int layer);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  GameObject& root();
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Moves this object under another (nullptr: to the scene root). With worldStays the world
  // pose is kept, else the local values are.
  void setParent(GameObject* parent, bool worldStays = true);
  bool isChildOf(const GameObject& other) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);

  // Path below this object: "a/b/c" by names, first match at each level.
  GameObject* find(std::string_view path) const;
  // First object of this name in the subtree (depth first, this object included).
  GameObject* findDeep(std::string_view name);
  // Path from the topmost object to this one, without the topmost's own name ("" for it).
  std::string pathFromRoot() const;

  template <class T, class... A>
  T& addComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // Adds an already made component (factories of the template loader).
  Component& attach(std::unique_ptr<Component> c);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T> T* getComponent() const {
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->alive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T> T* getComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T> T* getComponentInParent() {
    for (GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->getComponent<T>()) return t;
    return nullptr;
  }

  bool destroyRequested() const { return !alive(); }

 private:
  friend class Engine;
  template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!alive() || (!includeInactive && !active_)) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
  }
  void propagateActive(bool wasActive);
  std::unique_ptr<GameObject> detach();

  Engine& engine_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine

#pragma once
// Copies of live interface subtrees: the copy gets the current state of every object (name,
// active flag, layer, pose) and of every component that can describe itself (Savable), written
// out the way layout files hold it and built again through the template loader. References
// between objects inside the subtree point at the copies; references that leave it are dropped.
// Listeners added from code are not copied. A component that cannot describe itself is left out
// of the copy (logged once per object name).
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

// What a component needs to write its references as paths.
class SaveContext {
 public:
  explicit SaveContext(const engine::GameObject& root) : root_(root) {}
  // The path that the loader resolves from `self` to `target` (below `self` when it is there,
  // else from the copy's root); empty when the target is outside the copied subtree.
  std::string pathTo(const engine::GameObject& self, const engine::GameObject* target) const;

 private:
  const engine::GameObject& root_;
};

class Savable {
 public:
  virtual ~Savable() = default;
  // The component's type name in the registry.
  virtual const char* typeName() const = 0;
  // Writes the template fields that rebuild the component's current state.
  virtual void save(nlohmann::json& fields, const SaveContext& ctx) const = 0;
};

// The subtree as a template object tree.
nlohmann::json describe(const engine::GameObject& object);
// A copy of the subtree under `parent` (nullptr: a root), named as the source; nullptr when the
// copy could not be built (logged).
engine::GameObject* cloneObject(engine::Engine& engine, const engine::GameObject& source, engine::GameObject* parent);

}  // namespace ui

/*
 * Makes components by type name and runs the callbacks queued while a template was being built.
 */
#include "engine/templates.h"

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::make(std::string_view type) const {
  auto it = factories_.find(type);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

GameObject* LoadContext::resolve(std::string_view path) const {
  GameObject* g = root_.find(path);
  if (!g) log::warn("Template {}: no object at path \"{}\"", root_.name(), path);
  return g;
}

void LoadContext::runLater() {
  // Resolvers may add more; run until none are left.
  for (size_t i = 0; i < later_.size(); ++i) {
    // Moved out before the call because fn may call later(), whose push_back can reallocate later_
    // while fn runs.
    auto fn = std::move(later_[i]);
    if (fn) fn();
  }
  later_.clear();
}

}  // namespace engine

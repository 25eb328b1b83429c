#pragma once
// Scene controllers (Game, Tools) name the scene's pieces by path in their template fields and
// find them once the scene stands.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace scene_refs {

// The object at a scene path named by the template field `key`; nullptr when the field is absent
// (the scene has no such piece) or leads nowhere (logged).
inline engine::GameObject* Object(engine::Engine& engine, const nlohmann::json& refs, const char* key,
                                  std::string_view owner) {
  std::string path;
  engine::read(refs, key, path);
  if (path.empty()) return nullptr;
  engine::GameObject* g = engine.find(path);
  if (!g) engine::log::warn("{}: the scene has no \"{}\" for \"{}\"", owner, path, key);
  return g;
}

// The component on that object, else the first below it (inactive ones included).
template <class T>
void Ref(engine::Engine& engine, const nlohmann::json& refs, const char* key, std::string_view owner,
         engine::Handle<T>& out) {
  engine::GameObject* g = Object(engine, refs, key, owner);
  if (!g) return;
  T* c = g->template getComponent<T>();
  if (!c) c = g->template getComponentInChildren<T>(true);
  if (!c) engine::log::warn("{}: \"{}\" for \"{}\" lacks the component it needs", owner, g->name(), key);
  out = c;
}

inline void Ref(engine::Engine& engine, const nlohmann::json& refs, const char* key, std::string_view owner,
                engine::Handle<engine::GameObject>& out) {
  out = Object(engine, refs, key, owner);
}

}  // namespace scene_refs

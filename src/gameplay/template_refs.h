#pragma once
// Template fields that name other objects of the same template by their path below its root
// ("" or "." for the root). They are resolved once the whole tree exists; a path that leads
// nowhere, or to an object without the wanted component, is logged and leaves the field empty.
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/templates.h"

namespace template_refs {

inline void ResolveObject(const nlohmann::json& fields, std::string_view key, engine::LoadContext& ctx,
                          engine::Handle<engine::GameObject>& out) {
  std::string path;
  engine::read(fields, key, path);
  if (path.empty()) return;
  ctx.later([&ctx, &out, path] { out = ctx.resolve(path); });
}

inline void ResolveObjects(const nlohmann::json& fields, std::string_view key, engine::LoadContext& ctx,
                           std::vector<engine::Handle<engine::GameObject>>& out) {
  std::vector<std::string> paths;
  engine::read(fields, key, paths);
  if (paths.empty()) return;
  ctx.later([&ctx, &out, paths] {
    out.clear();
    for (const std::string& p : paths)
      if (engine::GameObject* g = ctx.resolve(p)) out.emplace_back(g);
  });
}

template <class T>
void ResolveComponent(const nlohmann::json& fields, std::string_view key, engine::LoadContext& ctx,
                      engine::Handle<T>& out) {
  std::string path;
  engine::read(fields, key, path);
  if (path.empty()) return;
  ctx.later([&ctx, &out, path, k = std::string(key)] {
    engine::GameObject* g = ctx.resolve(path);
    if (!g) return;
    out = g->getComponent<T>();
    if (!out) engine::log::warn("Template field \"{}\": the object at \"{}\" lacks the component it needs", k, path);
  });
}

}  // namespace template_refs

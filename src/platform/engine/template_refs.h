#pragma once
// Template fields that name other objects of the same template by path: first below the asking
// component's own object when it is given, else from the template's root ("" or "." is the
// root). Paths resolve once the whole tree exists (inside LoadContext::later). An empty path is
// skipped; one that leads nowhere is logged by the loader; one that leads to an object without
// the wanted component leaves the handle empty and logs
// `<owner>: the object at "<path>" lacks the component it needs`.
//
//   engine::refs::ResolveComponent(fields, "button", ctx, _button);   // a field, resolved later
//   ctx.later([=, this, &ctx] {                                       // several at once
//     const engine::refs::Resolver resolveInto(ctx, "Dialog");
//     resolveInto(okPath, _okButton);
//   });
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/templates.h"

namespace engine::refs {

// The object `path` names; nullptr for an empty path or one that leads nowhere.
inline GameObject* Find(LoadContext& ctx, std::string_view path, const GameObject* self = nullptr) {
  if (path.empty()) return nullptr;
  if (self)
    if (GameObject* g = self->find(path); g && g != self) return g;
  return ctx.resolve(path);
}

// The component T of the object `path` names, into `out`.
template <class T>
void Into(LoadContext& ctx, std::string_view owner, std::string_view path, Handle<T>& out,
          const GameObject* self = nullptr) {
  GameObject* g = Find(ctx, path, self);
  if (!g) return;
  out = g->template getComponent<T>();
  if (!out) log::warn("{}: the object at \"{}\" lacks the component it needs", owner, path);
}

// Resolves several paths of one component's template into component handles.
class Resolver {
 public:
  Resolver(LoadContext& ctx, std::string_view owner) : ctx_(ctx), owner_(owner) {}

  template <class T>
  void operator()(const std::string& path, Handle<T>& out) const {
    Into(ctx_, owner_, path, out);
  }

 private:
  LoadContext& ctx_;
  std::string_view owner_;
};

// The field `key` as a path to an object, resolved later.
inline void ResolveObject(const nlohmann::json& fields, std::string_view key, LoadContext& ctx,
                          Handle<GameObject>& out) {
  std::string path;
  read(fields, key, path);
  if (path.empty()) return;
  ctx.later([&ctx, &out, path] { out = ctx.resolve(path); });
}

// The field `key` as a list of paths to objects, resolved later; those that lead nowhere are left out.
inline void ResolveObjects(const nlohmann::json& fields, std::string_view key, LoadContext& ctx,
                           std::vector<Handle<GameObject>>& out) {
  std::vector<std::string> paths;
  read(fields, key, paths);
  if (paths.empty()) return;
  ctx.later([&ctx, &out, paths] {
    out.clear();
    for (const std::string& p : paths)
      if (GameObject* g = ctx.resolve(p)) out.emplace_back(g);
  });
}

// The field `key` as a path to an object with the component T, resolved later.
template <class T>
void ResolveComponent(const nlohmann::json& fields, std::string_view key, LoadContext& ctx, Handle<T>& out) {
  std::string path;
  read(fields, key, path);
  if (path.empty()) return;
  ctx.later([&ctx, &out, path, owner = fmt::format("Template field \"{}\"", key)] { Into(ctx, owner, path, out); });
}

// The field `key` as a list of paths to objects with the component T, resolved later, in order;
// those that lead nowhere or lack T are left out (and logged).
template <class T>
void ResolveComponents(const nlohmann::json& fields, std::string_view key, LoadContext& ctx, std::vector<Handle<T>>& out) {
  std::vector<std::string> paths;
  read(fields, key, paths);
  if (paths.empty()) return;
  ctx.later([&ctx, &out, paths, owner = fmt::format("Template field \"{}\"", key)] {
    out.clear();
    for (const std::string& p : paths) {
      Handle<T> h;
      Into(ctx, owner, p, h);
      if (h) out.push_back(h);
    }
  });
}

}  // namespace engine::refs

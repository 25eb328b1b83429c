/*
 * Copies a live subtree by writing it as a JSON tree and letting the engine build new objects from
 * that. One SaveContext, made for the subtree's root, travels through the recursion, so each
 * component's save() can turn its object references into paths. The source is only read.
 */
#include "ui/clone.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace ui {

namespace {

// Collects objects from `to` upwards, then joins their names in reverse: Row inside List, seen
// from List's parent, gives "List/Row". `from` must be an ancestor of `to`, or the path starts at
// the topmost object instead.
std::string relPath(const engine::GameObject& from, const engine::GameObject& to) {
  std::vector<const engine::GameObject*> chain;
  for (const engine::GameObject* g = &to; g && g != &from; g = g->parent()) chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name();
  }
  return out;
}

// Active state, layer 0, an empty tag, angle 0 and scale 1 are not written, so the loader has to
// assume the same values when a key is absent.
nlohmann::json describeObject(const engine::GameObject& g, const SaveContext& ctx) {
  nlohmann::json j;
  j["name"] = g.name();
  if (!g.activeSelf()) j["active"] = false;
  if (g.layer() != 0) j["layer"] = g.layer();
  if (!g.tag().empty()) j["tag"] = g.tag();
  const engine::Transform& t = g.transform();
  engine::Vec3 p = t.localPosition(), s = t.localScale();
  j["position"] = {p.x, p.y, p.z};
  if (t.localAngle() != 0) j["angle"] = t.localAngle();
  if (!(s == engine::Vec3{1, 1, 1})) j["scale"] = {s.x, s.y, s.z};
  nlohmann::json comps = nlohmann::json::array();
  for (auto& c : g.components()) {
    if (!c->alive()) continue;
    auto* sv = dynamic_cast<const Savable*>(c.get());
    if (!sv) {
      engine::log::warnOnce("clone-skip:" + g.name(),
                            fmt::format("Copy of {}: a component that cannot describe itself is left out", g.name()));
      continue;
    }
    nlohmann::json f = nlohmann::json::object();
    f["type"] = sv->typeName();
    if (!c->enabled()) f["enabled"] = false;
    // save() writes into the object that already holds "type" and perhaps "enabled", so a
    // component must not use these keys for fields of its own.
    sv->save(f, ctx);
    comps.push_back(std::move(f));
  }
  j["components"] = std::move(comps);
  nlohmann::json kids = nlohmann::json::array();
  for (auto& ch : g.children())
    if (ch->alive()) kids.push_back(describeObject(*ch, ctx));
  if (!kids.empty()) j["children"] = std::move(kids);
  return j;
}

}  // namespace

std::string SaveContext::pathTo(const engine::GameObject& self, const engine::GameObject* target) const {
  if (!target) return {};
  if (target == &self) return {};  // a reference to itself is every such field's default
  // Below `self` is tried before the root. With A and C under the root and B under A, a component
  // on A gets "B" for B and "C" for C.
  if (target->isChildOf(self)) return relPath(self, *target);
  if (target == &root_) return ".";
  if (target->isChildOf(root_)) return relPath(root_, *target);
  return {};
}

nlohmann::json describe(const engine::GameObject& object) {
  SaveContext ctx(object);
  return describeObject(object, ctx);
}

engine::GameObject* cloneObject(engine::Engine& engine, const engine::GameObject& source, engine::GameObject* parent) {
  nlohmann::json tree = describe(source);
  engine::GameObject* copy = engine.instantiateJson(tree, parent);
  if (!copy) engine::log::error("The copy of {} could not be built", source.name());
  return copy;
}

}  // namespace ui

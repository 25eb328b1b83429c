#pragma once
// Template fields of the front end's components that name objects below the template's root by
// path, resolved into component handles once the whole tree exists (inside LoadContext::later):
//
//   ctx.later([=, this, &ctx] {
//     const template_paths::Resolver resolveInto(ctx, "Dialog");
//     resolveInto(okPath, _okButton);
//   });
//
// An empty path is skipped; one that leads nowhere, or to an object without the component,
// leaves the handle empty and logs "<owner> template: "<path>" lacks the expected component".
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/templates.h"

namespace template_paths {

class Resolver {
 public:
  Resolver(engine::LoadContext& ctx, std::string_view owner) : ctx_(ctx), owner_(owner) {}

  template <class T>
  void operator()(const std::string& path, engine::Handle<T>& out) const {
    if (path.empty()) return;
    if (engine::GameObject* g = ctx_.resolve(path)) out = g->getComponent<T>();
    if (!out) engine::log::warn("{} template: \"{}\" lacks the expected component", owner_, path);
  }

 private:
  engine::LoadContext& ctx_;
  std::string_view owner_;
};

}  // namespace template_paths

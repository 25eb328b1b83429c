#pragma once
// References between interface objects in layout files are paths: first below the component's
// own object ("Caption", "Viewport/Content"), then from the layout's root. A path that names
// nothing is logged and leaves the reference empty.
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"

namespace ui {

inline engine::GameObject* resolveRef(engine::LoadContext& ctx, engine::GameObject& self, const std::string& path) {
  if (path.empty()) return nullptr;
  if (engine::GameObject* g = self.find(path); g && g != &self) return g;
  return ctx.resolve(path);
}

}  // namespace ui

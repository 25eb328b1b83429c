#pragma once
// Registers the animation module's components for templates ("Animation").
#include "engine/templates.h"

namespace anim {

void registerComponents(engine::ComponentRegistry& registry);

}  // namespace anim

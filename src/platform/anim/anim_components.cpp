/*
 * Adds Animation to the registry the caller passes, keeping no state.
 */
#include "anim/anim_components.h"

#include "anim/animation.h"

namespace anim {

void registerComponents(engine::ComponentRegistry& registry) { registry.add<Animation>("Animation"); }

}  // namespace anim

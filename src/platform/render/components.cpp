/*
 * Ties the type names used in templates to component classes; a template must spell them as given
 * here.
 */
#include "render/components.h"

#include "engine/templates.h"
#include "render/camera.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

namespace render {

void registerComponents(engine::ComponentRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace render

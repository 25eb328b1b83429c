#pragma once
// Template types of the render module: "Camera", "SpriteRenderer", "ParticleEmitter".
namespace engine {
class ComponentRegistry;
}

namespace render {

void registerComponents(engine::ComponentRegistry& registry);

}  // namespace render

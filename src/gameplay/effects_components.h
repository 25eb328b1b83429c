#pragma once
// Registers the scene effects' component types and replay-callable methods.
namespace engine {
class Engine;
}

void RegisterEffectsComponents(engine::Engine& engine);

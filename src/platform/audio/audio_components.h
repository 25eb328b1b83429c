#pragma once
// Registers the audio layer's components with the template loader.
namespace engine {
class ComponentRegistry;
}

namespace audio {

// Adds "AudioSource".
void registerComponents(engine::ComponentRegistry& registry);

}  // namespace audio

/*
 * Ties the template name "AudioSource" to its component type in the registry.
 */
#include "audio/audio_components.h"

#include "audio/audio_source.h"
#include "engine/templates.h"

namespace audio {

void registerComponents(engine::ComponentRegistry& registry) { registry.add<AudioSource>("AudioSource"); }

}  // namespace audio

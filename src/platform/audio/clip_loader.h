#pragma once
// Clips by resource name ("Sounds/saw_whine" -> resources/Sounds/saw_whine.wav), looked up in
// the resource index and cached for the process. A missing or damaged clip logs once and
// yields nullptr; playing nullptr plays nothing.
#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "audio/audio_clip.h"

namespace engine {
class Resources;
}

namespace audio {

ClipRef loadClip(const engine::Resources& resources, std::string_view name);

// A clip decoded from WAV bytes; nullptr (logged with the reason) when they are damaged.
ClipRef clipFromWav(std::string_view name, std::span<const uint8_t> bytes);

// Template fields: a clip name, or a list of clip names (missing clips are left out).
void readClip(const nlohmann::json& fields, std::string_view key, const engine::Resources& resources, ClipRef& out);
void readClips(const nlohmann::json& fields, std::string_view key, const engine::Resources& resources,
               std::vector<ClipRef>& out);

// Forgets every cached clip (tests; clips still held elsewhere stay valid).
void clearClipCache();

}  // namespace audio

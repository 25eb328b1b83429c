#pragma once
// Tuning of the scene effects: follow camera, parallax backdrop, particle bursts.
#include <string_view>

namespace effects_tuning {

// The follow camera's vignette keeps its template scale on a 16:9 screen and stretches on wider.
constexpr float kReferenceAspect = 1.7777778f;

// Back generator: elements of strength 0 are scaled by kNearScale, of strength 1 by
// kNearScale - kScaleDrop; their sprite object by kSpriteScale on top.
constexpr float kNearScale = 4.0f;
constexpr float kScaleDrop = 3.9f;
constexpr float kSpriteScale = 3.0f;
// Colour of an element of strength 0, as a fraction of the background colour (1 at strength 1).
constexpr float kNearShade = 0.5f;
// The sprite folder of the backdrop sets, named "0", "1", ... after UserData.ParallaxElement.
constexpr std::string_view kParallaxSpriteFolder = "ParallaxElementsRuvo/";

// Parallax strengths are kept within this range.
constexpr float kMaxParallaxStrength = 1.0f;

}  // namespace effects_tuning

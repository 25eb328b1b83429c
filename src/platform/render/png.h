#pragma once
// PNG encoding and decoding in memory (SDL2_image). Callers write the bytes themselves, so every
// file write stays atomic.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "render/image.h"

namespace render::png {

// Largest picture accepted when decoding, per side (bigger ones are refused, not allocated).
constexpr int kMaxSide = 8192;

// PNG bytes of the picture (8-bit RGBA); empty (logged) on failure or an empty picture.
std::vector<uint8_t> encode(const Image& image);

// The picture in the bytes; nullopt (logged) for damaged, non-PNG or oversized data.
std::optional<Image> decode(std::span<const uint8_t> bytes);

}  // namespace render::png

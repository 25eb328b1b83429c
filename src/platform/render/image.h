#pragma once
// A picture in memory: rows top to bottom, four bytes a pixel in the order R, G, B, A.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The four bytes of a pixel; the caller keeps (x, y) inside the picture.
  const uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  engine::Color color(int x, int y) const {
    const uint8_t* p = pixel(x, y);
    return engine::Color::rgb255(p[0], p[1], p[2], p[3]);
  }
};

}  // namespace render

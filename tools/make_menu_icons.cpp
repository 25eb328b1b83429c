// Draws the coin picture of the level list's gift pop-up, a stack of gold coins with a starred
// coin in front, in colour with anti-aliased edges (4 x 4 samples a pixel):
//   make_menu_icons [resources folder]        (default: the game's resources)
// writes <resources>/Icons/Menu/CoinGift.png. The same file comes out every time.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "backdrop_art/sdf_canvas.h"
#include "engine/math.h"
#include "io/atomic_file.h"
#include "render/image.h"
#include "render/png.h"

namespace {

using backdrop::Sdf;
using engine::Color;
using engine::Vec2;

constexpr int kSize = 220;    // pixels of the picture
constexpr float kDesign = 300;  // the units the shapes are drawn in
constexpr int kSamples = 4;

struct Layer {
  Sdf shape;
  Color fill;
  Color rim;
  float rimWidth;  // pixels
};

// A five-pointed star around `c`.
Sdf star(Vec2 c, float outer, float inner) {
  std::vector<Vec2> v;
  for (int i = 0; i < 10; ++i) {
    float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
    float r = i % 2 ? inner : outer;
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return backdrop::polygon(v);
}

// An ellipse by scaling a circle's distance (good enough at these proportions).
Sdf ellipse(Vec2 c, float rx, float ry) {
  return [=](Vec2 p) {
    Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    return (q.length() - 1) * std::min(rx, ry);
  };
}

std::vector<Layer> coinStack() {
  const Color gold = Color::rgb255(255, 200, 61), deep = Color::rgb255(199, 144, 26), light = Color::rgb255(255, 226, 138);
  std::vector<Layer> layers;
  // Two stacks of flat coins behind, each coin an edge band under an oval face.
  auto stack = [&](float x, int count) {
    for (int i = 0; i < count; ++i) {
      float y = 40 + i * 22.0f;
      layers.push_back({backdrop::unite({ellipse({x, y}, 62, 22), backdrop::box({x, y + 6}, {62, 8})}), deep, deep, 0});
      layers.push_back({ellipse({x, y + 14}, 62, 22), gold, deep, 4});
    }
  };
  stack(86, 4);
  stack(212, 3);
  // The coin standing in front with its star.
  const Vec2 c{150, 128};
  layers.push_back({backdrop::circle(c, 96), deep, deep, 0});
  layers.push_back({backdrop::circle({c.x - 4, c.y + 4}, 90), gold, deep, 6});
  layers.push_back({backdrop::circle({c.x - 4, c.y + 4}, 66), light, deep, 4});
  layers.push_back({star({c.x - 4, c.y + 4}, 48, 20), deep, deep, 0});
  return layers;
}

render::Image paint(const std::vector<Layer>& layers) {
  render::Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float r = 0, g = 0, b = 0, a = 0;  // premultiplied, averaged over the samples
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          Vec2 p = Vec2{x + (sx + 0.5f) / kSamples, (kSize - 1 - y) + (sy + 0.5f) / kSamples} * (kDesign / kSize);
          Color c = Color::clear();
          bool hit = false;
          for (const Layer& l : layers) {
            float d = l.shape(p);
            if (d > 0) continue;
            c = d > -l.rimWidth * (kDesign / kSize) ? l.rim : l.fill;
            hit = true;
          }
          if (!hit) continue;
          r += c.r;
          g += c.g;
          b += c.b;
          a += 1;
        }
      const float n = kSamples * kSamples;
      uint8_t* px = img.pixel(x, y);
      auto byte = [](float v) { return static_cast<uint8_t>(std::lround(backdrop::clampf(v, 0, 1) * 255)); };
      px[0] = byte(a > 0 ? r / a : 0);
      px[1] = byte(a > 0 ? g / a : 0);
      px[2] = byte(a > 0 ? b / a : 0);
      px[3] = byte(a / n);
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : "resources";
  std::filesystem::path file = root / "Icons" / "Menu" / "CoinGift.png";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::vector<uint8_t> bytes = render::png::encode(paint(coinStack()));
  if (bytes.empty() || !io::writeFileAtomic(file, bytes)) {
    std::fprintf(stderr, "failed: %s\n", file.string().c_str());
    return 1;
  }
  std::printf("%s %d x %d, %zu bytes\n", file.string().c_str(), kSize, kSize, bytes.size());
  return 0;
}

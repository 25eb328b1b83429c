// Draws the parallax backdrop sets and the camera vignette as PNG files:
//   make_backdrop_sprites [resources folder]   (default: resources)
// writes ParallaxElementsRuvo/0.png .. 5.png (hills, clouds, city blocks, trees, mountains, dunes)
// and Effects/vignette.png. The sets are grey silhouettes that the game tints with the
// background colour; each draws its details from a fixed seed, so every run writes the same files.
// Every set shares one layout: the silhouette stands on a baseline a quarter of the way up, and
// the quarter below is its foot carried down (clouds float and leave it clear), so the element
// template can pivot every set at 0.25.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backdrop_art/sdf_canvas.h"
#include "engine/random.h"
#include "io/atomic_file.h"
#include "render/png.h"

using namespace backdrop;

namespace {

float bump(float x, float centre, float width, float height) {
  float t = (x - centre) / width;
  return height * std::exp(-t * t);
}

constexpr float kRim = 3.0f;  // outline width in pixels

// Paints `detail` only where it lies inside `body`, leaving the body's outline as it is.
void shade(Canvas& c, const Sdf& body, const Sdf& detail, float grey) {
  Sdf inner = [body](Vec2 p) { return body(p) + kRim; };
  c.paint(intersect(inner, detail), Paint{grey, grey, 0});
}

// 0 at the picture's side edges, 1 from `edge` pixels in: silhouettes slope down to nothing
// instead of ending in a wall.
float taper(float x, float width, float edge) {
  float t = clampf(std::min(x, width - x) / edge, 0, 1);
  return t * t * (3 - 2 * t);
}

Canvas hills() {
  Canvas c(640, 256);
  auto h = [](float x) {
    float top = std::max({bump(x, 140, 95, 150), bump(x, 360, 115, 205), bump(x, 540, 80, 125)});
    return (14 + top) * taper(x, 640, 70);
  };
  Sdf body = unite({underCurve(h, 0, 640), circle({326, 206}, 22), circle({352, 212}, 18), circle({524, 126}, 16)});
  c.paint(body, Paint{0.94f, 0.72f, kRim});
  // Lower slopes in shade, and a darker band like a field at the foot.
  shade(c, body, underCurve([&](float x) { return h(x) * 0.45f; }, 0, 640), 0.88f);
  shade(c, body, underCurve([](float) { return 16.0f; }, 0, 640), 0.82f);
  c.extendSkirt();
  return c;
}

Canvas clouds() {
  Canvas c(512, 448);
  std::vector<Sdf> puffs{box({256, 318}, {170, 22}, 22)};
  const Vec2 centres[] = {{120, 338}, {180, 370}, {250, 392}, {318, 372}, {380, 342}, {215, 352}, {300, 350}};
  const float radii[] = {42, 56, 70, 58, 40, 50, 52};
  for (int i = 0; i < 7; ++i) puffs.push_back(circle(centres[i], radii[i]));
  Sdf body = unite(std::move(puffs));
  c.paint(body, Paint{1.0f, 0.80f, kRim});
  shade(c, body, box({256, 300}, {260, 30}), 0.90f);
  return c;
}

Canvas city() {
  Canvas c(640, 320);
  engine::Random random(2);
  std::vector<Sdf> blocks;
  struct Block {
    float x0, x1, top;
  };
  std::vector<Block> list;
  float x = 8;
  while (x < 600) {
    float w = random.range(50.0f, 96.0f);
    float top = random.range(90.0f, 290.0f);
    if (x + w > 632) w = 632 - x;
    list.push_back({x, x + w, top});
    blocks.push_back(box({x + w / 2, top / 2}, {w / 2, top / 2}));
    // Roofs: an antenna, a pointed top or a small tower.
    int roof = random.range(0, 4);
    if (roof == 0) blocks.push_back(box({x + w / 2, top + 22}, {2.5f, 22}));
    if (roof == 1) blocks.push_back(polygon({{x + 6, top}, {x + w - 6, top}, {x + w / 2, top + 34}}));
    if (roof == 2) blocks.push_back(box({x + w * 0.3f, top + 14}, {w * 0.14f, 14}));
    x += w - random.range(0.0f, 10.0f);
  }
  Sdf body = unite(blocks);
  c.paint(body, Paint{0.92f, 0.70f, kRim});
  // Windows: a grid per block, some lit.
  for (const Block& b : list) {
    for (float wy = 24; wy < b.top - 18; wy += 26)
      for (float wx = b.x0 + 14; wx < b.x1 - 12; wx += 20) {
        float g = random.value() < 0.25f ? 1.0f : 0.80f;
        shade(c, body, box({wx + 4, wy + 6}, {4.5f, 7}), g);
      }
  }
  c.extendSkirt();
  return c;
}

Canvas trees() {
  Canvas c(512, 320);
  engine::Random random(3);
  std::vector<Sdf> crowns, trunks;
  for (float x = 44; x < 470; x += random.range(62.0f, 88.0f)) {
    float h = random.range(150.0f, 300.0f);
    if (random.value() < 0.7f) {
      // A pine: three stacked triangles on a short trunk.
      float w = h * 0.30f;
      trunks.push_back(box({x, 14}, {6, 14}));
      for (int k = 0; k < 3; ++k) {
        float base = 22 + k * h * 0.25f;
        float half = w * (1.0f - 0.24f * k);
        crowns.push_back(polygon({{x - half, base}, {x + half, base}, {x, base + h * 0.40f}}));
      }
    } else {
      // A round tree: a trunk under a crown of three circles.
      float r = h * 0.20f;
      trunks.push_back(box({x, h * 0.3f}, {7, h * 0.3f}));
      crowns.push_back(circle({x, h * 0.66f}, r));
      crowns.push_back(circle({x - r * 0.65f, h * 0.54f}, r * 0.72f));
      crowns.push_back(circle({x + r * 0.65f, h * 0.56f}, r * 0.68f));
    }
  }
  Sdf body = unite({unite(std::move(crowns)), unite(std::move(trunks))});
  c.paint(body, Paint{0.90f, 0.68f, kRim});
  c.extendSkirt();
  return c;
}

Canvas mountains() {
  Canvas c(640, 320);
  struct Peak {
    float left, top, right, height;
  };
  // Back to front: the tall one behind, the two smaller ones before it.
  const Peak peaks[] = {{170, 380, 600, 305}, {10, 190, 370, 240}, {420, 545, 634, 185}};
  for (const Peak& p : peaks) {
    Sdf body = polygon({{p.left, 0}, {p.top, p.height}, {p.right, 0}});
    c.paint(body, Paint{0.90f, 0.68f, kRim});
    // The side away from the light in shade, the top under snow with a ragged edge.
    shade(c, body, polygon({{p.top, p.height}, {p.right, 0}, {p.top + (p.right - p.top) * 0.15f, 0}}), 0.82f);
    float snow = p.height * 0.72f;
    float l = p.left + (p.top - p.left) * 0.72f, r = p.right - (p.right - p.top) * 0.72f;
    float step = (r - l) / 4;
    shade(c, body,
          polygon({{p.top, p.height + 2}, {r, snow}, {r - step, snow - 14}, {r - 2 * step, snow + 2},
                   {r - 3 * step, snow - 12}, {l, snow}}),
          1.0f);
  }
  c.extendSkirt();
  return c;
}

Canvas dunes() {
  Canvas c(640, 200);
  auto back = [](float x) {
    return (80 + 60 * std::sin(x * 0.011f + 0.6f) + 26 * std::sin(x * 0.027f)) * taper(x, 640, 90);
  };
  auto front = [](float x) {
    return (50 + 46 * std::sin(x * 0.014f + 2.2f) + 14 * std::sin(x * 0.037f + 1.0f)) * taper(x, 640, 60);
  };
  c.paint(underCurve(back, 0, 640), Paint{0.86f, 0.68f, kRim});
  Sdf near = underCurve(front, 0, 640);
  c.paint(near, Paint{0.96f, 0.72f, kRim});
  // Wind ripples across the near dune.
  for (int k = 1; k <= 3; ++k) {
    float off = 10.0f * k;
    shade(c, near, [&, off](Vec2 p) { return std::fabs(p.y - (front(p.x) - off - 4 * std::sin(p.x * 0.05f))) - 1.2f; },
          0.84f);
  }
  c.extendSkirt();
  return c;
}

// A dark rim that fades in toward the edges of the view.
Canvas vignette() {
  Canvas c(320, 180, false);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      float u = (x + 0.5f) / c.width() * 2 - 1, v = (y + 0.5f) / c.height() * 2 - 1;
      float r = std::sqrt(u * u * 0.85f + v * v);
      float t = clampf((r - 0.55f) / 0.85f, 0, 1);
      c.set(x, y, 0.0f, 0.42f * t * t * (3 - 2 * t));
    }
  return c;
}

bool write(const std::filesystem::path& file, const Canvas& canvas) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::vector<uint8_t> bytes = render::png::encode(canvas.image());
  if (bytes.empty() || !io::writeFileAtomic(file, bytes)) {
    std::fprintf(stderr, "failed: %s\n", file.string().c_str());
    return false;
  }
  std::printf("%-40s %4d x %3d  %6zu bytes\n", file.string().c_str(), canvas.width(), canvas.height(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : "resources";
  const std::function<Canvas()> sets[] = {hills, clouds, city, trees, mountains, dunes};
  int failures = 0;
  for (size_t i = 0; i < std::size(sets); ++i)
    if (!write(root / "ParallaxElementsRuvo" / (std::to_string(i) + ".png"), sets[i]())) ++failures;
  if (!write(root / "Effects" / "vignette.png", vignette())) ++failures;
  return failures ? 1 : 0;
}

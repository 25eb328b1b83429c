// Draws the pictures of the spells: the three round spell buttons of the game HUD and the three
// outcome pictures of the mystery-spell panel, as anti-aliased shapes (4 x 4 samples a pixel):
//   make_spell_icons [resources folder]        (default: the game's resources)
// writes <resources>/Icons/Spells/{thunder,fire,hole,tornado,tnt,rain_trap}.png. The same files
// come out every time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "io/atomic_file.h"
#include "render/image.h"
#include "render/png.h"

namespace {

using engine::Color;
using engine::Vec2;

// Output is square, kSize by kSize pixels. Shapes are given in [-1, 1] units, so one unit spans
// 128 pixels and a new size needs no change to any picture.
constexpr int kSize = 256;
// Samples along each side of a pixel, so the cost grows with the square: 4 gives 16 samples, and
// every one of them runs through all the layers.
constexpr int kSamples = 4;

// A picture is layers painted in order; each layer says, for a point in [-1, 1]^2 (y up),
// whether it covers it and in which colour.
using Layer = std::function<bool(Vec2 p, Color& c)>;

// Even-odd test: a ray from p towards +x flips `in` at each edge it crosses, so the winding
// direction doesn't matter and concave outlines work. An empty polygon skips the loop and contains
// nothing.
bool InPolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // Comparing both ends with the same strict > counts a vertex shared by two edges consistently,
    // and it rejects horizontal edges before the division by b.y - a.y could be by zero.
    const Vec2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Layer Disc(Vec2 centre, float radius, Color color) {
  // Captured by value, because the layer is called long after the factory's arguments are gone. A
  // layer sets c only when it returns true, so callers must not read it after false.
  return [=](Vec2 p, Color& c) {
    if (Length(p - centre) > radius) return false;
    c = color;
    return true;
  };
}

Layer Ring(Vec2 centre, float inner, float outer, Color color) {
  return [=](Vec2 p, Color& c) {
    float d = Length(p - centre);
    if (d < inner || d > outer) return false;
    c = color;
    return true;
  };
}

Layer Polygon(std::vector<Vec2> poly, Color color) {
  return [poly = std::move(poly), color](Vec2 p, Color& c) {
    if (!InPolygon(poly, p)) return false;
    c = color;
    return true;
  };
}

// An axis-aligned ellipse.
Layer Ellipse(Vec2 centre, Vec2 radii, Color color) {
  return [=](Vec2 p, Color& c) {
    Vec2 d = p - centre;
    if ((d.x * d.x) / (radii.x * radii.x) + (d.y * d.y) / (radii.y * radii.y) > 1) return false;
    c = color;
    return true;
  };
}

Layer Box(Vec2 min, Vec2 max, Color color) {
  return [=](Vec2 p, Color& c) {
    if (p.x < min.x || p.y < min.y || p.x > max.x || p.y > max.y) return false;
    c = color;
    return true;
  };
}

// A spiral arm band of a vortex: points whose angle, wound by their radius, falls in the band.
Layer Spiral(float inner, float outer, int arms, float winding, Color color) {
  return [=](Vec2 p, Color& c) {
    float r = Length(p);
    if (r < inner || r > outer) return false;
    // Adding an angle proportional to the radius bends straight spokes into a spiral; winding is
    // in radians per unit of radius.
    float a = std::atan2(p.y, p.x) + winding * r;
    // fmod keeps the sign of its dividend and atan2 can be negative, so 100 whole turns are added
    // to keep the phase in [0, 1) without shifting it. arms must be whole, or a seam would show
    // where atan2 jumps from pi to -pi.
    float phase = std::fmod(a * arms / (2 * 3.14159265f) + 100.0f, 1.0f);
    // Each arm fills 45% of its sector. With 3 arms and winding 5, the point (0.2, 0) gives a = 1,
    // a phase of about 0.477, and so falls in the gap.
    if (phase > 0.45f) return false;
    c = color;
    return true;
  };
}

Color Hex(unsigned rgb, float a = 1) {
  return Color::rgb255((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, static_cast<uint8_t>(a * 255));
}

// The round button base: a rim and a face.
std::vector<Layer> Button(unsigned rim, unsigned face) {
  return {Disc({0, 0}, 0.98f, Hex(rim)), Disc({0, 0}, 0.86f, Hex(face))};
}

// A saw blade with `teeth` teeth.
std::vector<Layer> Saw(Vec2 at, float radius) {
  std::vector<Vec2> star;
  const int teeth = 10;
  for (int i = 0; i < teeth * 2; ++i) {
    float a = 3.14159265f * i / teeth;
    // Even points are tips and odd ones notches, 18 degrees apart. The notches at 0.78 of the
    // radius stay outside the 0.6 disc laid on top, so the teeth remain visible.
    float r = (i % 2 == 0) ? radius : radius * 0.78f;
    star.push_back(at + Vec2{std::cos(a) * r, std::sin(a) * r});
  }
  return {Polygon(star, Hex(0xB8C2CC)), Disc(at, radius * 0.6f, Hex(0xDDE3E8)), Disc(at, radius * 0.15f, Hex(0x5C6B8A))};
}

// Composites the layers separately for each sample and only then averages the samples, so edges
// between two shapes blend as smoothly as those against the transparent background.
render::Image Paint(const std::vector<Layer>& layers) {
  render::Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of their sub-cells, which keeps the picture symmetric: x
          // runs from about -0.999 to 0.999. y is flipped because rows count downwards while
          // shapes have y up.
          Vec2 p{((x + (sx + 0.5f) / kSamples) / kSize) * 2 - 1, 1 - ((y + (sy + 0.5f) / kSamples) / kSize) * 2};
          Color out = Color::clear();
          for (const Layer& layer : layers) {
            Color c;
            if (!layer(p, c)) continue;
            // Painter's order: "over" compositing of straight colours.
            float na = c.a + out.a * (1 - c.a);
            // Two fully transparent colours give na = 0; the guard avoids dividing by it and
            // leaves the colour as it was.
            if (na > 0) {
              out.r = (c.r * c.a + out.r * out.a * (1 - c.a)) / na;
              out.g = (c.g * c.a + out.g * out.a * (1 - c.a)) / na;
              out.b = (c.b * c.a + out.b * out.a * (1 - c.a)) / na;
            }
            out.a = na;
          }
          // Colours are summed weighted by alpha, so that empty samples don't darken the edges. If
          // opaque red covers 4 of 16 samples, r / a is still full red while alpha is 4 / 16,
          // stored as 64.
          r += out.r * out.a;
          g += out.g * out.a;
          b += out.b * out.a;
          a += out.a;
        }
      uint8_t* px = image.pixel(x, y);
      const float n = kSamples * kSamples;
      // Clamping comes first because rounding errors may push a value slightly past 1, which would
      // not fit the byte; adding 0.5 rounds to nearest.
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
      px[3] = byte(a / n);
      px[0] = a > 0 ? byte(r / a) : 0;
      px[1] = a > 0 ? byte(g / a) : 0;
      px[2] = a > 0 ? byte(b / a) : 0;
    }
  return image;
}

std::vector<Layer> Thunder() {
  auto l = Button(0x1D3A6B, 0x3D6FD1);
  l.push_back(Ellipse({0, 0.28f}, {0.55f, 0.22f}, Hex(0xDDE6F5)));
  l.push_back(Ellipse({-0.25f, 0.2f}, {0.3f, 0.2f}, Hex(0xC5D2EA)));
  // Pushed after the clouds so that the bolt's top, at y = 0.3, lies over them.
  l.push_back(Polygon({{0.08f, 0.3f}, {-0.22f, -0.12f}, {-0.02f, -0.1f}, {-0.16f, -0.62f}, {0.26f, 0.0f}, {0.04f, 0.0f}, {0.2f, 0.3f}},
                      Hex(0xFFD23F)));
  return l;
}

std::vector<Layer> Fire() {
  auto l = Button(0x7A2410, 0xE0562B);
  l.push_back(Polygon({{0, 0.68f}, {0.2f, 0.3f}, {0.42f, 0.05f}, {0.4f, -0.3f}, {0.2f, -0.56f}, {-0.2f, -0.56f}, {-0.4f, -0.3f},
                       {-0.42f, 0.02f}, {-0.26f, 0.26f}, {-0.2f, 0.04f}, {-0.1f, 0.3f}},
                      Hex(0xFFB13B)));
  l.push_back(Polygon({{0.02f, 0.22f}, {0.22f, -0.12f}, {0.18f, -0.4f}, {0, -0.52f}, {-0.18f, -0.4f}, {-0.22f, -0.14f}, {-0.08f, 0.0f}},
                      Hex(0xFFE9A0)));
  return l;
}

std::vector<Layer> Hole() {
  auto l = Button(0x2A1448, 0x6A3FB5);
  l.push_back(Disc({0, 0}, 0.66f, Hex(0x3B1F6B)));
  // The arms start at 0.14, inside the 0.2 disc pushed next, so their inner ends are hidden; the
  // ring then outlines that disc.
  l.push_back(Spiral(0.14f, 0.66f, 3, 5.0f, Hex(0xC9A8FF)));
  l.push_back(Disc({0, 0}, 0.2f, Hex(0x0B0614)));
  l.push_back(Ring({0, 0}, 0.2f, 0.25f, Hex(0xF2E6FF)));
  return l;
}

// Outcome pictures: square cards.
std::vector<Layer> Card(unsigned back) {
  // Stopping at 0.96 leaves a transparent margin of about 5 pixels on each side.
  return {Polygon({{-0.96f, -0.96f}, {0.96f, -0.96f}, {0.96f, 0.96f}, {-0.96f, 0.96f}}, Hex(back))};
}

std::vector<Layer> Tornado() {
  auto l = Card(0x8FB8D8);
  const float ys[] = {0.62f, 0.4f, 0.18f, -0.04f, -0.26f, -0.46f, -0.64f};
  for (int i = 0; i < 7; ++i) {
    // Half-widths shrink from 0.62 at the top to 0.17 at the bottom, while the sine shifts each
    // band sideways by at most 0.08. ys must hold an entry for each pass of the loop.
    float w = 0.62f - i * 0.075f;
    float x = std::sin(i * 0.9f) * 0.08f;
    l.push_back(Ellipse({x, ys[i]}, {w, 0.12f}, Hex(i % 2 ? 0x5D6F80 : 0x7C8FA1)));
  }
  l.push_back(Ellipse({0.02f, -0.78f}, {0.3f, 0.07f}, Hex(0x4E5B68, 0.7f)));
  return l;
}

std::vector<Layer> Tnt() {
  auto l = Card(0xE8D9B5);
  for (int i = 0; i < 3; ++i) {
    // Sticks are centred at -0.42, 0 and 0.42 with a half-width of 0.17, which leaves gaps of 0.08
    // between them.
    float x = -0.42f + i * 0.42f;
    l.push_back(Box({x - 0.17f, -0.6f}, {x + 0.17f, 0.36f}, Hex(0xD62828)));
    l.push_back(Box({x - 0.17f, 0.2f}, {x + 0.17f, 0.26f}, Hex(0x8C1C13)));
    l.push_back(Box({x - 0.02f, 0.36f}, {x + 0.02f, 0.55f}, Hex(0x3A3A3A)));
    l.push_back(Disc({x + 0.02f, 0.6f}, 0.07f, Hex(0xFFC83D)));
  }
  // Added after the loop so that it crosses all three sticks; it reaches past their outer edges at
  // 0.59 on both sides.
  l.push_back(Box({-0.7f, -0.28f}, {0.7f, -0.1f}, Hex(0x2B2B2B)));
  return l;
}

std::vector<Layer> RainTrap() {
  auto l = Card(0xBFD7C9);
  l.push_back(Box({-0.9f, 0.62f}, {0.9f, 0.78f}, Hex(0x5C6B8A)));
  const Vec2 saws[] = {{-0.55f, 0.28f}, {0.0f, -0.12f}, {0.55f, -0.5f}};
  for (Vec2 s : saws)
    for (auto& layer : Saw(s, 0.27f)) l.push_back(layer);
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // The first argument replaces the default root; STICKFALL_RESOURCES must be defined as a path
  // when compiling.
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(STICKFALL_RESOURCES);
  const fs::path dir = root / "Icons" / "Spells";
  fs::create_directories(dir);
  // The names become the file names, so renaming one changes the output path. Storing functions
  // rather than layers means each picture is built only when its turn comes.
  const std::pair<const char*, std::vector<Layer> (*)()> pictures[] = {
      {"thunder", Thunder}, {"fire", Fire}, {"hole", Hole}, {"tornado", Tornado}, {"tnt", Tnt}, {"rain_trap", RainTrap}};
  for (auto [name, make] : pictures) {
    std::vector<uint8_t> bytes = render::png::encode(Paint(make()));
    const fs::path file = dir / (std::string(name) + ".png");
    // An empty encoding counts as a failure too. The first failure ends the run with exit code 1,
    // leaving the pictures already written in place.
    if (bytes.empty() || !io::writeFileAtomic(file, bytes)) {
      std::fprintf(stderr, "could not write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}

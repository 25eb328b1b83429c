#pragma once
// A small painter for flat grey-scale sprites: shapes are signed distance functions (negative
// inside, in pixels), painted in order over a transparent picture with a thin darker outline and
// anti-aliased edges. Grey pictures are meant to be tinted by the game (the sprite colour
// multiplies them), so 1 is the full tint and lower values shade it.
//
// Coordinates are pixels with y upward from the baseline, so silhouettes stand on y = 0. Below
// the baseline the picture has a skirt (a third of the height above it): extendSkirt() carries the
// baseline row down through it, so a silhouette that rises a little above the ground line
// shows more of itself instead of its cut-off foot.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/math.h"
#include "render/image.h"

namespace backdrop {

using engine::Vec2;
using Sdf = std::function<float(Vec2)>;

inline float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// ---- shapes ------------------------------------------------------------------------------------

inline Sdf circle(Vec2 c, float r) {
  return [=](Vec2 p) { return (p - c).length() - r; };
}

inline Sdf box(Vec2 centre, Vec2 half, float round = 0) {
  return [=](Vec2 p) {
    Vec2 d{std::fabs(p.x - centre.x) - half.x + round, std::fabs(p.y - centre.y) - half.y + round};
    Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - round;
  };
}

// Exact distance to a simple polygon (any winding).
inline Sdf polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    float d = engine::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      Vec2 b = w - e * clampf(engine::dot(w, e) / engine::dot(e, e), 0, 1);
      d = std::min(d, engine::dot(b, b));
      bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

// The area under the curve y = h(x) for x in [x0, x1], above y = 0. The distance is a first
// order estimate (good for gentle curves, which is all a skyline needs).
inline Sdf underCurve(std::function<float(float)> h, float x0, float x1) {
  return [=](Vec2 p) {
    const float e = 0.5f;
    float slope = (h(p.x + e) - h(p.x - e)) / (2 * e);
    float top = (p.y - h(p.x)) / std::sqrt(1 + slope * slope);
    return std::max({top, -p.y, x0 - p.x, p.x - x1});
  };
}

inline Sdf unite(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    float d = 1e9f;
    for (const Sdf& s : parts) d = std::min(d, s(p));
    return d;
  };
}

inline Sdf intersect(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

// ---- painting ----------------------------------------------------------------------------------

struct Paint {
  float fill = 0.93f;     // grey of the inside
  float outline = 0.70f;  // grey of the rim
  float width = 4.0f;     // rim width in pixels; 0: no rim
};

class Canvas {
 public:
  // `height` pixels above the baseline, and with `withSkirt` a skirt of height / 3 below it.
  Canvas(int width, int height, bool withSkirt = true)
      : w_(width),
        skirt_(withSkirt ? height / 3 : 0),
        h_(height + skirt_),
        grey_(size_t(w_) * h_, 0),
        alpha_(grey_.size(), 0) {}

  int width() const { return w_; }
  int height() const { return h_; }  // with the skirt

  // Copies the row just above the baseline down to the bottom of the picture.
  void extendSkirt() {
    for (int y = 0; y < skirt_; ++y)
      for (int x = 0; x < w_; ++x) {
        size_t from = size_t(skirt_) * w_ + x, to = size_t(y) * w_ + x;
        grey_[to] = grey_[from];
        alpha_[to] = alpha_[from];
      }
  }

  // Paints a shape over what is there.
  void paint(const Sdf& shape, Paint paint) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        float d = shape(Vec2{x + 0.5f, y - skirt_ + 0.5f});
        float cover = clampf(0.5f - d, 0, 1);
        if (cover <= 0) continue;
        float rim = paint.width > 0 ? clampf(d + paint.width + 0.5f, 0, 1) : 0;
        float g = paint.fill + (paint.outline - paint.fill) * rim;
        over(x, y, g, cover);
      }
  }

  render::Image image() const {
    render::Image img(w_, h_);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        size_t i = size_t(y) * w_ + x;
        float a = alpha_[i];
        float g = a > 0 ? grey_[i] / a : 0;  // un-premultiply
        uint8_t* px = img.pixel(x, h_ - 1 - y);
        uint8_t v = static_cast<uint8_t>(std::lround(clampf(g, 0, 1) * 255));
        px[0] = px[1] = px[2] = v;
        px[3] = static_cast<uint8_t>(std::lround(clampf(a, 0, 1) * 255));
      }
    return img;
  }

  // A pixel with any alpha, for overlays such as the vignette (picture rows from the bottom,
  // skirt included).
  void set(int x, int y, float grey, float alpha) {
    size_t i = size_t(y) * w_ + x;
    grey_[i] = grey * alpha;
    alpha_[i] = alpha;
  }

 private:
  void over(int x, int y, float g, float a) {
    size_t i = size_t(y) * w_ + x;
    grey_[i] = g * a + grey_[i] * (1 - a);  // premultiplied
    alpha_[i] = a + alpha_[i] * (1 - a);
  }

  int w_, skirt_, h_;
  std::vector<float> grey_, alpha_;
};

}  // namespace backdrop

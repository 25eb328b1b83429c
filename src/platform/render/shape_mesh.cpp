/*
 * Builds point contours for simple shapes and turns them into coloured triangles for SDL. A
 * contour is made first, then triangulated, and a Mesh grows it and appends vertices and indices.
 * Contours are implicitly closed: the last point joins the first and is not repeated. Offsetting
 * keeps the number and order of points, which lets one triangle list serve every grown copy and
 * lets two rings be joined index by index.
 */
#include "render/shape_mesh.h"

#include <algorithm>
#include <cmath>

namespace render {

using engine::Color;
using engine::Vec2;

int circleSegments(float radiusPx) {
  if (!std::isfinite(radiusPx) || radiusPx <= 0) return mesh_tuning::kMinSegments;
  // Circumference divided by arc length per segment: radius 10 gives 20.9, so 21 segments; radius
  // 4 gives 9, raised to 12; radius 100 gives 210, cut to 128.
  float n = 2.0f * std::numbers::pi_v<float> * radiusPx / mesh_tuning::kPixelsPerSegment;
  return std::clamp(static_cast<int>(std::ceil(n)), mesh_tuning::kMinSegments, mesh_tuning::kMaxSegments);
}

std::vector<Vec2> boxContour(Vec2 min, Vec2 max) { return {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}; }

std::vector<Vec2> circleContour(Vec2 center, float radius, int segments) {
  segments = std::max(segments, 3);
  std::vector<Vec2> out;
  out.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> segmentCapsule(Vec2 a, Vec2 b, float radius, int segments) {
  Vec2 axis = (b - a).normalized();
  // Without a direction there are no ends to round, so coinciding points give a plain circle.
  if (axis.sqrLength() == 0) return circleContour(a, radius, segments);
  float base = std::atan2(axis.y, axis.x);
  // Each end has half + 1 points, both extremes included: 12 segments give 6 steps per end and 14
  // points in all. The straight sides are simply the edges between the two ends.
  int half = std::max(segments / 2, 2);
  std::vector<Vec2> out;
  out.reserve(2 * (half + 1));
  // Round end at b from -90 to +90 degrees about the axis, then at a from +90 to +270.
  for (int i = 0; i <= half; ++i) {
    float t = base - std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / half;
    out.push_back({b.x + radius * std::cos(t), b.y + radius * std::sin(t)});
  }
  for (int i = 0; i <= half; ++i) {
    float t = base + std::numbers::pi_v<float> * 0.5f + std::numbers::pi_v<float> * static_cast<float>(i) / half;
    out.push_back({a.x + radius * std::cos(t), a.y + radius * std::sin(t)});
  }
  return out;
}

std::vector<Vec2> capsuleContour(Vec2 min, Vec2 max, int segments) {
  float w = max.x - min.x, h = max.y - min.y;
  // A box from (0, 0) to (2, 6) gives radius 1 and a segment from (1, 1) to (1, 5); the round ends
  // then touch the box. A square shrinks the segment to a point, which yields a circle.
  float r = std::min(w, h) * 0.5f;
  Vec2 c = (min + max) * 0.5f;
  if (h >= w) return segmentCapsule({c.x, min.y + r}, {c.x, max.y - r}, r, segments);
  return segmentCapsule({min.x + r, c.y}, {max.x - r, c.y}, r, segments);
}

float signedArea2(std::span<const Vec2> contour) {
  float a = 0;
  for (size_t i = 0, n = contour.size(); i < n; ++i) a += engine::cross(contour[i], contour[(i + 1) % n]);
  return a;
}

bool isConvex(std::span<const Vec2> contour) {
  size_t n = contour.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = contour[i], b = contour[(i + 1) % n], c = contour[(i + 2) % n];
    float z = engine::cross(b - a, c - b);
    // Nearly straight corners and repeated points have no clear turn and must not decide the sign.
    // If every corner is like that, the sign stays 0 and the contour is not convex.
    if (std::fabs(z) < 1e-9f) continue;
    int s = z > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<Vec2> offsetContour(std::span<const Vec2> contour, float d) {
  size_t n = contour.size();
  std::vector<Vec2> out(contour.begin(), contour.end());
  if (n < 3 || d == 0) return out;
  // With a positive area the inside lies left of each edge, so the outward normal points right.
  float side = signedArea2(contour) >= 0 ? 1.0f : -1.0f;
  std::vector<Vec2> normals(n);
  // Marks edges with a usable normal. Two passes are needed below because a run of repeated points
  // can wrap past the end: edge 0 may depend on edge n - 1, which is only filled later in the
  // first pass.
  std::vector<bool> valid(n, false);
  for (size_t i = 0; i < n; ++i) {
    Vec2 e = contour[(i + 1) % n] - contour[i];
    // On a counter-clockwise square the bottom edge (1, 0) gives (0, -1), which points out; side
    // flips this for the other winding.
    Vec2 nrm = Vec2{e.y, -e.x}.normalized() * side;
    normals[i] = nrm;
    valid[i] = nrm.sqrLength() > 0;
  }
  // A repeated point has no edge direction: it borrows the normal of the edge before it.
  for (size_t pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i)
      if (!valid[i] && valid[(i + n - 1) % n]) {
        normals[i] = normals[(i + n - 1) % n];
        valid[i] = true;
      }
  for (size_t i = 0; i < n; ++i) {
    Vec2 n1 = normals[(i + n - 1) % n], n2 = normals[i];
    float denom = 1.0f + engine::dot(n1, n2);
    // This scale moves both adjoining edges by exactly d: normals (1, 0) and (0, 1) give (1, 1),
    // while equal normals give the normal itself. When the edges fold back on each other the
    // divisor nears 0, so one normal is used alone.
    Vec2 v = denom > 1e-4f ? (n1 + n2) / denom : n2;
    // The offset grows without bound as a corner sharpens; the limit of 2.5 takes effect below
    // about 47 degrees.
    if (v.length() > mesh_tuning::kMiterLimit) v = v.normalized() * mesh_tuning::kMiterLimit;
    out[i] = contour[i] + v * d;
  }
  return out;
}

namespace {

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = engine::cross(b - a, p - a), d2 = engine::cross(c - b, p - b), d3 = engine::cross(a - c, p - c);
  // A point on an edge gives a zero, which sets neither flag, so it counts as inside. Testing for
  // mixed signs makes the result independent of the winding.
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

std::vector<int> triangulate(std::span<const Vec2> contour, bool convex) {
  std::vector<int> tris;
  int n = static_cast<int>(contour.size());
  if (n < 3) return tris;
  if (convex) {
    // Four points give (0, 1, 2) and (0, 2, 3); n points give n - 2 triangles.
    for (int i = 1; i + 1 < n; ++i) tris.insert(tris.end(), {0, i, i + 1});
    return tris;
  }
  float side = signedArea2(contour) >= 0 ? 1.0f : -1.0f;
  std::vector<int> left(n);
  for (int i = 0; i < n; ++i) left[i] = i;
  int guard = 0;
  while (left.size() > 3 && guard < 2 * n * n) {
    bool clipped = false;
    int m = static_cast<int>(left.size());
    for (int i = 0; i < m; ++i) {
      int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
      Vec2 a = contour[ia], b = contour[ib], c = contour[ic];
      // Multiplying by side makes convex corners positive in either winding. Straight corners are
      // skipped too, since their triangle has no area.
      if (engine::cross(b - a, c - b) * side <= 0) continue;  // reflex corner
      bool blocked = false;
      for (int j : left)
        if (j != ia && j != ib && j != ic && insideTriangle(contour[j], a, b, c)) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      tris.insert(tris.end(), {ia, ib, ic});
      left.erase(left.begin() + i);
      clipped = true;
      // Removing a corner changes its neighbours, so the search starts again on the shortened
      // list. Each round removes one index or ends the loop.
      break;
    }
    ++guard;
    if (!clipped) break;  // not a simple polygon: the rest becomes a fan
  }
  // Normally three indices remain and this adds the last triangle.
  for (size_t i = 1; i + 1 < left.size(); ++i) tris.insert(tris.end(), {left[0], left[i], left[i + 1]});
  return tris;
}

SDL_Color toSdl(Color c) {
  // Non-finite channels become 0, since clamping would not remove a NaN. Rounding turns 0.5 into
  // 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(engine::clamp01(std::isfinite(v) ? v : 0) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int Mesh::addVertex(Vec2 p, SDL_Color c, Vec2 uv) {
  vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::addShape(std::span<const Vec2> contour, std::span<const int> triangles, Color color, float grow,
                    bool softEdge) {
  if (contour.size() < 3 || triangles.empty() || color.a <= 0) return;
  float rim = softEdge ? mesh_tuning::kSoftEdgePx : 0.0f;
  // The rim straddles the grown edge: with grow 2 the solid part ends at 1.5 pixels and the fade
  // reaches zero at 2.5, so the apparent size stays the same.
  std::vector<Vec2> inner = offsetContour(contour, grow - rim * 0.5f);
  SDL_Color solid = toSdl(color);
  // Triangle indices count from the contour's first point, so they are shifted by the vertices
  // already in the mesh.
  int base = static_cast<int>(vertices_.size());
  for (Vec2 p : inner) addVertex(p, solid);
  for (int t : triangles) indices_.push_back(base + t);
  if (!softEdge) return;
  std::vector<Vec2> outer = offsetContour(contour, grow + rim * 0.5f);
  SDL_Color faded = solid;
  // Only alpha drops to 0; keeping the colour stops the rim from darkening as it fades.
  faded.a = 0;
  int ob = static_cast<int>(vertices_.size());
  for (Vec2 p : outer) addVertex(p, faded);
  joinRings(base, ob, static_cast<int>(contour.size()));
}

void Mesh::joinRings(int inner, int outer, int n) {
  for (int i = 0; i < n; ++i) {
    // The wrap closes the ring: with n = 4 the last step joins points 3 and 0. Each step fills the
    // gap between two neighbouring points with two triangles.
    int j = (i + 1) % n;
    indices_.insert(indices_.end(), {inner + i, outer + i, inner + j, inner + j, outer + i, outer + j});
  }
}

void Mesh::addBand(std::span<const Vec2> contour, Color color, float width) {
  // The negated test also rejects a NaN width.
  if (contour.size() < 3 || color.a <= 0 || !(width > 0)) return;
  std::vector<Vec2> outer = offsetContour(contour, width);
  SDL_Color c = toSdl(color);
  int base = static_cast<int>(vertices_.size());
  for (Vec2 p : contour) addVertex(p, c);
  int ob = static_cast<int>(vertices_.size());
  for (Vec2 p : outer) addVertex(p, c);
  joinRings(base, ob, static_cast<int>(contour.size()));
}

void Mesh::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  SDL_Color s = toSdl(color);
  int i = addVertex(a, s);
  addVertex(b, s);
  addVertex(c, s);
  indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void Mesh::addQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  SDL_Color s = toSdl(color);
  int i = static_cast<int>(vertices_.size());
  for (int k = 0; k < 4; ++k) addVertex(corners[k], s, uvs[k]);
  // Split along the diagonal from corner 0 to corner 2, so the corners must go round the quad in
  // sequence.
  indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

}  // namespace render

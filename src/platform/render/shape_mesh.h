#pragma once
// Triangle meshes for flat shapes in pixel space: a filled contour with a soft one-pixel edge, so
// shapes look smooth without multisampling, and outlines drawn as the same contour grown outward
// behind the fill. Contours are closed loops of points in either winding; a concave contour is
// triangulated by ear clipping.
#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

#include "engine/math.h"

namespace render {

namespace mesh_tuning {
constexpr float kSoftEdgePx = 1.0f;        // width of the fading rim that smooths edges
constexpr float kMiterLimit = 2.5f;        // longest corner offset, in offset distances
constexpr float kPixelsPerSegment = 3.0f;  // arc length of one segment of a round shape
constexpr int kMinSegments = 12;           // for a full circle
constexpr int kMaxSegments = 128;
}  // namespace mesh_tuning

// Segments for a full circle of this radius in pixels.
int circleSegments(float radiusPx);

// Contours in local units (before any transform).
std::vector<engine::Vec2> boxContour(engine::Vec2 min, engine::Vec2 max);
std::vector<engine::Vec2> circleContour(engine::Vec2 center, float radius, int segments);
// A stadium in the box: round ends of radius min(w, h) / 2 along the longer side.
std::vector<engine::Vec2> capsuleContour(engine::Vec2 min, engine::Vec2 max, int segments);
// A capsule around the segment a-b with the given radius (a line piece with round ends).
std::vector<engine::Vec2> segmentCapsule(engine::Vec2 a, engine::Vec2 b, float radius, int segments);

// Twice the signed area (positive counter-clockwise in a y-up frame).
float signedArea2(std::span<const engine::Vec2> contour);
// True when every corner turns the same way (collinear corners allowed).
bool isConvex(std::span<const engine::Vec2> contour);
// The contour moved outward by d (inward for a negative d), corners mitred and capped.
std::vector<engine::Vec2> offsetContour(std::span<const engine::Vec2> contour, float d);
// Triangle indices into the contour; a fan for a convex one. Empty for fewer than 3 points.
std::vector<int> triangulate(std::span<const engine::Vec2> contour, bool convex);

SDL_Color toSdl(engine::Color c);

class Mesh {
 public:
  // A filled contour (pixels) grown by `grow` pixels, with a soft rim. `triangles` are the
  // contour's indices from triangulate(); offsets keep the vertex order, so they still fit.
  void addShape(std::span<const engine::Vec2> contour, std::span<const int> triangles, engine::Color color,
                float grow = 0.0f, bool softEdge = true);
  // The band between a contour and the contour grown by `width` pixels: an outline with no fill.
  void addBand(std::span<const engine::Vec2> contour, engine::Color color, float width);
  void addTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color color);
  // A quad with texture coordinates; corners in order top-left, top-right, bottom-right, bottom-left.
  void addQuad(const engine::Vec2 corners[4], const engine::Vec2 uvs[4], engine::Color color);

  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  bool empty() const { return indices_.empty(); }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  // Two rings of n vertices each, from `inner` and `outer` on, joined by triangles.
  void joinRings(int inner, int outer, int n);
  int addVertex(engine::Vec2 p, SDL_Color c, engine::Vec2 uv = {});
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace render

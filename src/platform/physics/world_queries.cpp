// The world's overlap and ray queries.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/fixture_lookup.h"
#include "physics/world.h"

namespace physics {
namespace {

// The filter shared by all three queries. Layer and life are checked on the collider, but the
// trigger test reads the fixture's sensor flag.
bool passes(b2Fixture* f, const Collider* c, uint32_t mask, QueryTriggers triggers) {
  if (!c || !c->alive()) return false;
  if (!Layers::inMask(mask, c->layer())) return false;
  return triggers == QueryTriggers::Include || !f->IsSensor();
}

// Box2D reports fixtures in the order of its internal tree, which shifts as things move; sorting
// by serial makes equal scenes give equal lists.
void sortBySerial(std::vector<Collider*>& out) {
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
}

}  // namespace

std::vector<Collider*> World::overlapCircle(engine::Vec2 centre, float radius, uint32_t layerMask, QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!engine::isFinite(centre) || !std::isfinite(radius)) {
    engine::log::warnOnce("overlap-nan", "An overlap query with a position or radius that is not a number found nothing");
    return out;
  }
  syncTransforms();
  // A radius of -2 would put the lower corner of the box above the upper one; it is treated as 0
  // instead.
  radius = std::max(radius, 0.0f);
  CollectFixtures query;
  b2AABB box;
  box.lowerBound = toB2(centre - engine::Vec2{radius, radius});
  box.upperBound = toB2(centre + engine::Vec2{radius, radius});
  // This finds candidates by bounding box only. A shape whose nearest corner is at (0.9, 0.9) from
  // the centre passes for radius 1, yet is about 1.27 away, so the exact test below is needed.
  world_->QueryAABB(&query, box);
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at(toB2(centre), b2Rot(0.0f));
  for (b2Fixture* f : query.found) {
    Collider* c = colliderOf(f);
    if (!passes(f, c, layerMask, triggers)) continue;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) out.push_back(c);
  }
  sortBySerial(out);
  return out;
}

std::vector<Collider*> World::overlapPoint(engine::Vec2 point, uint32_t layerMask, QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!engine::isFinite(point)) {
    engine::log::warnOnce("overlap-nan", "An overlap query with a position or radius that is not a number found nothing");
    return out;
  }
  syncTransforms();
  CollectFixtures query;
  b2AABB box;
  box.lowerBound = toB2(point);
  // A box of zero size still finds every fixture whose bounding box contains the point; TestPoint
  // then decides on the real shape.
  box.upperBound = toB2(point);
  world_->QueryAABB(&query, box);
  for (b2Fixture* f : query.found) {
    Collider* c = colliderOf(f);
    if (passes(f, c, layerMask, triggers) && f->TestPoint(toB2(point))) out.push_back(c);
  }
  sortBySerial(out);
  return out;
}

std::optional<RaycastHit> World::raycast(engine::Vec2 origin, engine::Vec2 direction, float maxDistance,
                                         uint32_t layerMask, QueryTriggers triggers) {
  engine::Vec2 dir = direction.normalized();
  if (!engine::isFinite(origin) || !std::isfinite(maxDistance)) {
    engine::log::warnOnce("raycast-nan", "A ray cast with a value that is not a number hit nothing");
    return std::nullopt;
  }
  // The negated comparison refuses zero and negative lengths. Box2D needs a ray with some length,
  // so this must come before the cast.
  if (dir == engine::Vec2{} || !(maxDistance > 0.0f)) return std::nullopt;
  syncTransforms();

  struct Closest : b2RayCastCallback {
    uint32_t mask;
    QueryTriggers triggers;
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      // Returning -1 makes Box2D skip this fixture and carry on with the ray unchanged; 0 would
      // end the cast, and a filtered collider would then hide those behind it.
      if (!passes(f, colliderOf(f), mask, triggers)) return -1.0f;
      // Fixtures are not reported in order of distance. Each accepted one shortens the ray, so the
      // last one stored is the closest.
      fixture = f;
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // clip: only closer hits from now on
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = triggers;
  world_->RayCast(&cb, toB2(origin), toB2(origin + dir * maxDistance));
  if (!cb.fixture) return std::nullopt;

  RaycastHit hit;
  hit.collider = colliderOf(cb.fixture);
  hit.body = hit.collider->attachedBody();
  hit.point = toVec(cb.point);
  hit.normal = toVec(cb.normal);
  // The fraction is relative to the full ray, and dir has unit length: 0.25 of a 20 unit ray is 5
  // units.
  hit.distance = cb.fraction * maxDistance;
  hit.isTrigger = cb.fixture->IsSensor();
  return hit;
}

}  // namespace physics

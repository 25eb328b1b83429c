#pragma once
// Private: from Box2D fixtures back to our colliders, and an AABB query that gathers fixtures.
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include "physics/collider.h"

namespace physics {

// The collider a fixture was made for (its user data).
inline Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Every fixture whose box overlaps the query's, in the order Box2D reports them.
class CollectFixtures : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace physics

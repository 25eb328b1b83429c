/*
 * Checks overlap queries and raycasts against one small scene in a row along x: a kinematic box on
 * the left, a dynamic circle at the origin and a trigger box without a body on the right. Overlap
 * results are turned into object names before they are compared, so a failure prints something
 * readable and a wrong order fails too. Gravity is off, which keeps the places below valid for the
 * whole test.
 */
#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;
using physics::Layers;
using physics::QueryTriggers;

namespace {

class QueriesTest : public PhysicsTest {
 protected:
  void SetUp() override {
    world.setGravity({0, 0});
    // The objects are made in the order in which the expected lists name them. Along x the circle
    // covers -0.5 to 0.5, the zone 2 to 4 and the limb -3.5 to -2.5.
    solid = &circle("solid", {0, 0}, 0.5f);
    zone = &box("zone", {3, 0}, {2, 2}, std::nullopt);
    zone->getComponent<physics::BoxCollider>()->setTrigger(true);
    zone->setLayer(4);
    limb = &box("limb", {-3, 0}, {1, 1}, BodyType::Kinematic);
    limb->setLayer(9);
  }
  std::vector<std::string> names(const std::vector<physics::Collider*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->gameObject().name());
    return out;
  }
  GameObject* solid = nullptr;
  GameObject* zone = nullptr;
  GameObject* limb = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(QueriesTest, OverlapCircleFiltersByMaskAndTriggersInAFixedOrder) {
  struct Case {
    const char* what;
    Vec2 centre;
    float radius;
    uint32_t mask;
    QueryTriggers triggers;
    Names expected;
  } cases[] = {
      {"everything", {0, 0}, 3, Layers::kAll, QueryTriggers::Include, {"solid", "zone", "limb"}},
      {"no triggers", {0, 0}, 3, Layers::kAll, QueryTriggers::Ignore, {"solid", "limb"}},
      {"doll layers only", {0, 0}, 3, Layers::mask({9, 10}), QueryTriggers::Include, {"limb"}},
      {"too far", {0, 0}, 1.9f, Layers::kAll, QueryTriggers::Include, {"solid"}},
      {"radius 0 inside a shape", {3.5f, 0.5f}, 0, Layers::kAll, QueryTriggers::Include, {"zone"}},
      {"radius 0 in the open", {1.5f, 1.5f}, 0, Layers::kAll, QueryTriggers::Include, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Radius 1.9 ends just short of the zone's edge at 2, while radius 3 reaches both neighbours.
    // Radius 0 works as a point test.
    EXPECT_EQ(names(world.overlapCircle(c.centre, c.radius, c.mask, c.triggers)), c.expected);
  }
}

TEST_F(QueriesTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  // No step follows the move, so the query itself has to take the new place into account, and the
  // old place must be empty as well.
  solid->transform().setPosition(Vec2{20, 0});
  EXPECT_EQ(names(world.overlapCircle({20, 0}, 0.1f)), Names{"solid"});
  EXPECT_EQ(names(world.overlapPoint({20.2f, 0})), Names{"solid"});
  EXPECT_TRUE(world.overlapPoint({0, 0}).empty());
}

TEST_F(QueriesTest, RaycastReturnsTheClosestHitWithItsKind) {
  auto hit = world.raycast({10, 0}, {-1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "zone");
  EXPECT_TRUE(hit->isTrigger);
  EXPECT_EQ(hit->body, nullptr);  // fixed in the world
  // The ray starts at 10 and meets the zone's right edge at 4, a distance of 6. The normal points
  // back towards the start.
  EXPECT_NEAR(hit->point.x, 4.0f, 0.02f);
  EXPECT_NEAR(hit->distance, 6.0f, 0.02f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-4f);

  hit = world.raycast({10, 0}, {-1, 0}, 20, Layers::kAll, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "solid");
  EXPECT_FALSE(hit->isTrigger);
  EXPECT_EQ(hit->body, solid->getComponent<physics::Body>());
  // With triggers ignored the ray goes through the zone to the circle's edge at 0.5.
  EXPECT_NEAR(hit->distance, 9.5f, 0.02f);

  // 5.9 units end at x = 4.1, just before the zone.
  EXPECT_FALSE(world.raycast({10, 0}, {-1, 0}, 5.9f));      // too short
  EXPECT_FALSE(world.raycast({10, 0}, {0, 0}, 20));         // no direction
  EXPECT_FALSE(world.raycast({10, 0}, {1, 0}, 20));         // nothing that way
  // The mask lets the ray pass the zone and the circle, which are both nearer than the limb.
  hit = world.raycast({10, 0}, {-1, 0}, 20, Layers::mask({9}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "limb");
}

TEST_F(QueriesTest, DisabledCollidersAreNotFound) {
  // One collider is switched off by itself, the other along with its whole object; both must drop
  // out.
  solid->getComponent<physics::CircleCollider>()->setEnabled(false);
  limb->setActive(false);
  EXPECT_EQ(names(world.overlapCircle({0, 0}, 5)), Names{"zone"});
  solid->getComponent<physics::CircleCollider>()->setEnabled(true);
  limb->setActive(true);
  // Only the number is compared, not the place in the list of colliders that left and came back.
  EXPECT_EQ(names(world.overlapCircle({0, 0}, 5)).size(), 3u);
}

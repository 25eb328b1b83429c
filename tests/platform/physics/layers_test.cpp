/*
 * Checks the layer matrix first as a plain value and then through a live world, where a box
 * dropped on a ground without a body either lands or falls through. Matrix and layer changes are
 * made both before the colliders exist and after they have touched, since a late change has to
 * reach contacts that are already there.
 */
#include "physics_fixture.h"

using namespace physics_test;
using physics::BodyType;
using physics::Layers;

TEST(Layers, MatrixIsSymmetricAndStartsAllColliding) {
  Layers l;
  EXPECT_TRUE(l.collides(0, 31));
  l.setCollides(9, 13, false);
  EXPECT_FALSE(l.collides(9, 13));
  EXPECT_FALSE(l.collides(13, 9));
  EXPECT_TRUE(l.collides(9, 9));
  // Only bit 13 goes missing from the mask of layer 9; the mirrored half of the change belongs to
  // the mask of 13.
  EXPECT_EQ(l.collisionMask(9), Layers::kAll & ~(1u << 13));
  l.setCollides(13, 9, true);
  EXPECT_TRUE(l.collides(9, 13));
}

TEST(Layers, InvalidLayersNeverCollideAndLeaveTheMatrixAlone) {
  Layers l;
  l.setCollides(-1, 3, false);
  // Layers run from 0 to 31, so 32 is one too many, and the whole pair is ignored.
  l.setCollides(3, 32, false);
  EXPECT_TRUE(l.collides(3, 3));
  EXPECT_FALSE(l.collides(32, 0));
  // 40 and -2 add no bit. Wrapped round at 32, 40 would have set bit 8.
  EXPECT_EQ(Layers::mask({0, 9, 10, 40, -2}), (1u << 0) | (1u << 9) | (1u << 10));
  EXPECT_TRUE(Layers::inMask(Layers::mask({31}), 31));
  EXPECT_FALSE(Layers::inMask(Layers::kAll, 32));
}

// A box dropped onto a ground: it lands exactly when the matrix lets the two layers meet.
TEST_F(PhysicsTest, LayerMatrixDecidesWhatCollides) {
  struct Case {
    int boxLayer, groundLayer;
    bool collide;
  } cases[] = {{0, 0, true}, {9, 8, false}, {9, 9, true}, {10, 8, true}};
  world.setLayerCollision(9, 8, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boxLayer << " on " << c.groundLayer);
    GameObject& ground = box("ground", {0, 0}, {20, 1}, std::nullopt);
    ground.setLayer(c.groundLayer);
    GameObject& b = box("b", {0, 2}, {1, 1});
    b.setLayer(c.boxLayer);
    steps(60);
    // The ground's top is at 0.5 and the box is 0.5 from centre to edge, so it rests at 1.
    // Unstopped, 1.2 s of fall takes it from 2 to about -5.
    if (c.collide) EXPECT_NEAR(b.transform().position().y, 1.0f, 0.05f);
    else EXPECT_LT(b.transform().position().y, -2.0f);
    engine.destroy(&ground);
    engine.destroy(&b);
    steps(1);
  }
}

TEST_F(PhysicsTest, ChangingALayerRefiltersAtOnce) {
  world.setLayerCollision(5, 0, false);
  GameObject& ground = box("ground", {0, 0}, {20, 1}, std::nullopt);
  GameObject& b = box("b", {0, 1}, {1, 1});
  auto& rec = b.addComponent<Recorder>();
  steps(30);
  ASSERT_NEAR(b.transform().position().y, 1.0f, 0.05f);  // resting
  ASSERT_EQ(rec.enter, 1);
  b.setLayer(5);
  steps(30);
  EXPECT_LT(b.transform().position().y, 0.0f);  // fell through
  // A contact ended by the new filter still sends its exit, once, naming the ground.
  EXPECT_EQ(rec.exit, 1);
  EXPECT_EQ(rec.exits.back().gameObject.get(), &ground);

  // The matrix itself changed later refilters the colliders already there.
  world.setLayerCollision(5, 0, true);
  // The box is below the ground and still falling, so it needs a new place and a velocity of zero
  // before it can land again.
  b.transform().setPosition(Vec2{0, 2});
  body(b).setVelocity({0, 0});
  steps(60);
  EXPECT_NEAR(b.transform().position().y, 1.0f, 0.05f);
}

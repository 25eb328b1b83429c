// Replay events of the hazards: what a run records (object path, method name, parameter) is what
// the replay player calls back by name, and the calls work without a game scene.
#include "hazard_fixture.h"
#include "hazards/arrow.h"
#include "hazards/bomb.h"
#include "hazards/saw.h"
#include "render/sprite_renderer.h"

namespace hazard_test {
namespace {

class ReplayEventsTest : public HazardTest {};

TEST_F(ReplayEventsTest, RecordedBlowIsPlayedBackByName) {
  auto& level = engine().createObject("Level");
  FakeGame& g = startGame();
  engine::GameObject* tnt = engine().instantiate("Hazards/TNT", &level);
  ASSERT_NE(tnt, nullptr);
  steps(1);
  tnt->getComponent<Bomb>()->Blow(0);
  ASSERT_EQ(g.count(Explosive::kBlowEvent), 1);
  EXPECT_EQ(g.events.front().path, "TNT(Clone)");
  EXPECT_TRUE(std::holds_alternative<float>(g.events.front().parameter));

  // The replay scene: no game, a fresh copy of the same object at the same path.
  GameHooks::Install(nullptr);
  engine::GameObject* copy = engine().instantiate("Hazards/TNT", &level);
  steps(1);
  EXPECT_TRUE(copy->getComponent<physics::Body>()->isKinematic()) << "sits still outside a run";
  EXPECT_EQ(engine().calls().send(*copy, g.events.front().method, g.events.front().parameter), 1);
  EXPECT_TRUE(copy->getComponent<Bomb>()->IsBlowed());
  EXPECT_FALSE(copy->getComponent<render::SpriteRenderer>()->enabled());
  steps(30);
  EXPECT_TRUE(engine::Handle<engine::GameObject>(copy)) << "no blast, so it is not destroyed";
}

TEST_F(ReplayEventsTest, SawAndArrowEventsAreCallable) {
  auto& saw = make("Hazards/Saw");
  auto& arrow = make("Hazards/Arrow", {5, 0});
  steps(1);
  for (const char* m : {SawBlade::kPlayActiveEvent, SawBlade::kPlayIdleEvent})
    EXPECT_EQ(engine().calls().send(saw, m, 1.5f), 1) << m;
  for (const char* m : {Arrow::kShootSoundEvent, Arrow::kHitSoundEvent})
    EXPECT_EQ(engine().calls().send(arrow, m, {}), 1) << m;
}

}  // namespace
}  // namespace hazard_test

// Launchers and turrets: the turret's magazine, its wait for the doll to come in range and its
// period; the launcher's single volley; the power wave's cycle; a cartridge case falling.
#include "hazard_fixture.h"
#include "hazards/arrow.h"
#include "hazards/arrows_launcher.h"
#include "hazards/bow_turrel.h"
#include "hazards/bullet_turret.h"
#include "hazards/cartouche.h"
#include "hazards/power_wave_turret.h"
#include "render/particle_emitter.h"

namespace hazard_test {
namespace {

// Builds launchers and turrets, lets a step run so that they load their arrows, then sets them off
// by event, trigger entry or elapsed time. Template names and counts are set before that step,
// since the magazine is made from them. Shots are followed through the turret's index, the arrows
// in flight and the recorded shoot sounds. A bow turret holds its fire outside a game scene even
// after the start event, while the power wave cycles with neither.
class TurretTest : public HazardTest {
 protected:
  int fired(const std::vector<engine::Handle<Arrow>>& arrows) {
    int n = 0;
    // An arrow that is gone leaves an empty handle, which is tested first and counts as 0.
    for (auto& a : arrows) n += a && a->IsFlying();
    return n;
  }
};

TEST_F(TurretTest, WaitsForTheDollInRangeThenFiresAtItsPeriod) {
  startGame();
  auto& parent = engine().createObject("level");
  Doll& d = doll({12, 0});
  auto& g = engine().createObject("bow", &parent);
  auto& turret = g.addComponent<BowTurrel>();
  turret._arrowTemplate = "Hazards/Arrow";
  steps(1);
  ASSERT_EQ(turret.Arrows().size(), 5u);
  EXPECT_EQ(parent.find("arrow1"), &turret.Arrows()[0]->gameObject()) << "under the turret's parent";
  EXPECT_NE(parent.find("arrow5"), nullptr);
  StartDismountEvent().emit();
  seconds(3);
  EXPECT_FALSE(turret.InRadius());
  EXPECT_EQ(turret.Index(), 0) << "the doll is 12 away";
  // The doll comes within 10: the first shot goes at once.
  for (auto& limb : d.Dolls) limb->transform().setPosition(limb->transform().position() - Vec3{4, 0, 0});
  steps(2);
  EXPECT_EQ(turret.Index(), 1);
  EXPECT_TRUE(turret.checkShot);
  // The rest follow every 2 s, even with the doll out of range again.
  for (auto& limb : d.Dolls) limb->transform().setPosition(limb->transform().position() + Vec3{20, 0, 0});
  seconds(1.9);
  EXPECT_EQ(turret.Index(), 1);
  seconds(0.2);
  EXPECT_EQ(turret.Index(), 2);
  // Counted from the first shot, 8.2 s will have passed: shots at 0, 2, 4, 6 and 8 s use up the
  // five arrows.
  seconds(6.1);
  EXPECT_EQ(turret.Index(), 5);
  EXPECT_EQ(game().count(Arrow::kShootSoundEvent), 5);
}

TEST_F(TurretTest, BowAimsAtTheDollWithItsOffset) {
  startGame();
  doll({0, 5});
  auto& turret = engine().createObject("bow").addComponent<BowTurrel>();
  turret._arrowTemplate = "Hazards/Arrow";
  // No start event is sent: the bow already aims before any shooting begins. The angle is wrapped
  // below so that a full turn counts as 0.
  steps(2);
  // atan2(0 - 5, 0 - 0) = -90, plus 90.
  EXPECT_NEAR(engine::wrapAngle(turret.transform().angle()), 0, 1e-3);
}

TEST_F(TurretTest, OutsideAGameSceneTheMagazineSitsStill) {
  auto& turret = engine().createObject("bow").addComponent<BowTurrel>();
  turret._arrowTemplate = "Hazards/Arrow";
  steps(1);
  ASSERT_EQ(turret.Arrows().size(), 5u);
  StartDismountEvent().emit();
  seconds(3);
  EXPECT_EQ(turret.Index(), 0);
  // An arrow's collider stays off in the magazine, so waiting arrows touch nothing.
  EXPECT_FALSE(turret.Arrows()[0]->gameObject().getComponent<physics::Collider>()->enabled());
}

TEST_F(TurretTest, LauncherFiresOneVolleyOnce) {
  startGame();
  auto& g = engine().createObject("launcher");
  g.addComponent<physics::BoxCollider>().setSize({4, 4});
  auto& launcher = g.addComponent<ArrowsLauncher>();
  launcher._arrowTemplate = "Hazards/Arrow";
  launcher._arrowsCount = 3;
  steps(1);
  ASSERT_EQ(launcher.Arrows().size(), 3u);
  EXPECT_NE(g.find("arrow3"), nullptr);
  EXPECT_TRUE(g.getComponent<physics::Collider>()->isTrigger());
  DollPart& part = limb("legLL", {0, 0});
  engine::TriggerContact enter;
  enter.gameObject = &part.gameObject();
  launcher.onTriggerEnter(enter);
  EXPECT_TRUE(launcher.Fired());
  EXPECT_FALSE(g.getComponent<physics::Collider>()->enabled());
  // A delay of 0 fires one arrow per frame.
  steps(1);
  EXPECT_EQ(fired(launcher.Arrows()), 1);
  steps(2);
  // An arrow that has struck the limb may no longer be flying, so hits are added to the flying
  // ones to reach three.
  EXPECT_EQ(fired(launcher.Arrows()) + static_cast<int>(hits.size()), 3);
  // The collider is already off, but a direct call gets past that, so this tests that the launcher
  // itself refuses a second volley.
  launcher.onTriggerEnter(enter);
  steps(3);
  EXPECT_EQ(game().count(Arrow::kShootSoundEvent), 3) << "a second entry fires nothing more";
}

TEST_F(TurretTest, LauncherIgnoresWhatIsNoLimb) {
  startGame();
  auto& g = engine().createObject("launcher");
  g.addComponent<physics::BoxCollider>();
  auto& launcher = g.addComponent<ArrowsLauncher>();
  launcher._arrowTemplate = "Hazards/Arrow";
  launcher._arrowsCount = 2;
  steps(1);
  engine::TriggerContact enter;
  enter.gameObject = &circleBody("crate", {0, 0});
  launcher.onTriggerEnter(enter);
  EXPECT_FALSE(launcher.Fired());
}

TEST_F(TurretTest, PowerWaveCyclesFromCreation) {
  // The component refers to its objects by name, so the tree is built from JSON, which links the
  // names to the children below.
  nlohmann::json tree = {
      {"name", "wave turret"},
      {"components", {{{"type", "PowerWaveTurret"}, {"power", "power"}, {"transRotate", "head"}}}},
      {"children",
       {{{"name", "head"}},
        {{"name", "power"},
         {"children", {{{"name", "shape"}}, {{"name", "fx"}, {"components", {{{"type", "ParticleEmitter"}}}}}}}}}}};
  engine::GameObject* g = engine().instantiateJson(tree);
  ASSERT_NE(g, nullptr);
  engine::GameObject* power = g->find("power");
  steps(1);
  EXPECT_FALSE(power->activeSelf());
  // The wave is off until 1.5 s and on until 2.5 s. The checks fall at about 1.4, 1.6, 2.4 and 2.6
  // s, on either side of both changes.
  seconds(1.4);
  EXPECT_FALSE(power->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(power->activeSelf());
  EXPECT_TRUE(power->find("fx")->getComponent<render::ParticleEmitter>()->isPlaying());
  seconds(0.8);
  EXPECT_TRUE(power->activeSelf());
  seconds(0.2);
  EXPECT_FALSE(power->activeSelf()) << "a new cycle began at 2.5 s";
}

TEST_F(TurretTest, PowerWaveWithoutItsObjectIsSkippedAndLogged) {
  // The capture opens before the turret exists, so a message logged while it is being set up is
  // caught too.
  engine::log::Capture log;
  engine().createObject("bare").addComponent<PowerWaveTurret>();
  seconds(2);
  EXPECT_TRUE(log.contains("no power-wave object"));
}

TEST_F(TurretTest, CartoucheFalls) {
  auto& g = circleBody("cartouche1", {0, 0}, 0.1f, 0, true);
  // The collider is switched off by hand so that Fall has something to undo: it must turn it on
  // and hand the body over to physics.
  g.getComponent<physics::Collider>()->setEnabled(false);
  auto& c = g.addComponent<Cartouche>();
  steps(1);
  c.Fall();
  EXPECT_FALSE(g.getComponent<physics::Body>()->isKinematic());
  EXPECT_TRUE(g.getComponent<physics::Collider>()->enabled());
}

}  // namespace
}  // namespace hazard_test

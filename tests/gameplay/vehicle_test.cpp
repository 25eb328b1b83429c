// The vehicle: wheel torques and the push with a seeded generator, the move body (spent once torn
// off), part breaks, manual pedals, the engine sound, and wheels at rest.
#include <cmath>

#include "core/rounding.h"
#include "gameplay/burst_params.h"
#include "gameplay/engine_audio.h"
#include "gameplay/random_audio.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

class VehicleTest : public RagdollTest {
 public:
  // Calls game() up front, so that each test has a game before it makes its vehicle.
  void SetUp() override { game(); }
  // Sums mass x velocity over all bodies of the vehicle. Forces between its own parts cancel out
  // in the sum, so a change in it shows what pushes the vehicle from outside.
  static Vec2 momentum(Vehicle& v) {
    Vec2 p{};
    for (auto* b : v.gameObject().getComponentsInChildren<physics::Body>()) p += b->velocity() * b->mass();
    return p;
  }
  void floor() { staticBox("floor", {0, -1}, {80, 2}); }
};

}  // namespace

TEST_F(VehicleTest, EachWheelGetsItsShareOfATorqueThatGrowsWithPower) {
  struct Case {
    float power;
    // The share is 0.25 + 0.75 x the power clamped to 0..1: power 0.5 gives 0.625, 2.5 gives 1 and
    // -1 gives 0.25.
    float share;  // of the full torque
  } cases[] = {{0, 0.25f}, {0.5f, 0.625f}, {1, 1}, {2.5f, 1}, {-1, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    Vehicle& v = makeVehicle({.wheels = {{.x = -1, .coefficient = 1}, {.x = 1, .coefficient = 0.5f}, {.x = 2, .coefficient = 0}},
                              .maxTorque = 20});
    engine().random().setSeed(7);
    // A copy taken before StartSimulate draws, so it yields the same numbers without moving the
    // engine's own generator on.
    engine::Random expected = engine().random();
    v.StartSimulate(c.power, false);
    ASSERT_EQ(v.Wheels().size(), 3u);
    for (const auto& w : v.Wheels()) {
      float r = expected.range(0.9f, 1.1f);  // one draw per wheel, in wheel order
      physics::JointMotor motor = w->HingeJoint()->motor();
      // At power 0.5 a wheel with coefficient 1 gets 20 x 0.625 x 300 = 3750, times its random
      // factor r.
      EXPECT_NEAR(motor.force, w->TorqueCoefficient() * r * 20 * c.share * 300, 1e-2f);
      EXPECT_FLOAT_EQ(motor.targetVelocity, -9000);
      EXPECT_TRUE(motor.freeSpin);
      EXPECT_TRUE(w->HingeJoint()->useMotor());
    }
    // Removes the vehicle and lets a step pass, so that the next case starts without it in the
    // world.
    engine().destroy(&v.gameObject());
    steps(1);
  }
}

TEST_F(VehicleTest, ThePushFadesOverTenStepsAndUsesThePowerUnclamped) {
  // Without gravity the push is all that changes the momentum, so each step's gain can be read off
  // directly.
  world().setGravity({0, 0});
  Vehicle& v = makeVehicle({.wheels = {{.x = -1}, {.x = 1}}, .pushForce = {1000, 0}});
  v.StartSimulate(1.5f, false);
  std::vector<float> gains;
  Vec2 before = momentum(v);
  // Two steps more than the push lasts, to see that it stays at zero afterwards.
  for (int i = 0; i < 12; ++i) {
    steps(1);
    Vec2 now = momentum(v);
    gains.push_back(now.x - before.x);
    before = now;
  }
  // The first step gains 1000 x 1.5 x 1 x 0.02 = 30 and the tenth 3. The power of 1.5 counts in
  // full here, while the wheel torque stops growing at 1.
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(gains[i], 1000 * 1.5f * (1 - i / 10.0f) * 0.02f, 0.05f) << "step " << i;
  EXPECT_NEAR(gains[10], 0, 0.05f);
  EXPECT_NEAR(gains[11], 0, 0.05f);
}

TEST_F(VehicleTest, TheMoveBodyIsPushedEveryStepOnlyWithAGame) {
  world().setGravity({0, 0});
  Vehicle& v = makeVehicle({.moveForce = {0, 500}});
  v.StartSimulate(2, false);
  steps(5);
  // The push turns the vehicle a little, and turns with it: within 2 %.
  EXPECT_NEAR(momentum(v).y, 5 * 2 * 500 * 0.02f, 2.0f);
  GameHooks::Install(nullptr);  // the menu and the replay scene: no game
  Vec2 before = momentum(v);
  steps(5);
  // With neither gravity nor push the momentum has to stay as it was.
  EXPECT_NEAR((momentum(v) - before).length(), 0, 0.1f);
}

TEST_F(VehicleTest, AMoveBodyTornOffTheVehicleIsSpentAndFallsSilent) {
  world().setGravity({0, 0});
  Vehicle& v = makeVehicle({.moveForce = {500, 0}, .moveSound = true});
  EngineAudio& sound = *v.MoveBodyAudio();
  v.StartSimulate(1, false);
  steps(10);
  EXPECT_GT(v._moveBodyAudioValue, 0);
  EXPECT_FALSE(sound.IsMuted());

  physics::Body& move = *v.gameObject().find("move")->getComponent<physics::Body>();
  // Weakened only after ten steps, so the checks above have already shown a working push and an
  // audible sound.
  move.gameObject().getComponent<physics::Joint>()->setBreakForce(0.001f);
  steps(1);  // its own push tears it off
  // The remaining checks mean nothing while the part is still attached, so the test stops here if
  // it is.
  ASSERT_TRUE(move.gameObject().getComponent<VehiclePart>()->IsBroken());
  // A free body without gravity keeps its velocity, so any later change would have to be a push.
  const Vec2 drift = move.velocity();
  steps(10);
  EXPECT_NEAR((move.velocity() - drift).length(), 0, 0.01f) << "a torn-off move body is pushed no more";
  EXPECT_FLOAT_EQ(v._moveBodyAudioValue, 0);
  EXPECT_TRUE(sound.IsMuted());
}

TEST_F(VehicleTest, BreakStrengthCountsOnlyTheForceAboveAThresholdPlusTheMass) {
  EXPECT_FLOAT_EQ(VehiclePart::BreakStrength(1.1e9f, 4), 1);  // scores 100
  // A weak force adds nothing; the mass of 4 alone gives 4 / 4 = 1. The line above gives the same,
  // so 1.1e9 is not above the threshold yet.
  EXPECT_FLOAT_EQ(VehiclePart::BreakStrength(1000, 4), 1);
  // The mass still gives 1, so the other 20 come from the force above the threshold.
  EXPECT_FLOAT_EQ(VehiclePart::BreakStrength(1.2e9f, 4), 21);
  EXPECT_FLOAT_EQ(VehiclePart::BreakStrength(0, 0), 0);
}

TEST_F(VehicleTest, ABrokenPartScoresDropsToLayerZeroAndRecordsItsCrash) {
  floor();
  // Break counts reach GoalValue through a goal of this type, so it has to be set before the part
  // breaks.
  game().goal.emplace(10, GoalType::VehicleParts, 5, false, "");
  App::UserData().GoalValue().Set(0);
  // This counter may already hold a value, so the test compares the difference and not the total.
  float counter = GameData::breakPartVehicle.Get();
  Vehicle& v = makeVehicle({.frameAt = {0, 1}, .wheels = {{.x = -1}, {.x = 1}},
                            .parts = {{"bumper", {2, 1}, 4, 0.001f}}});
  steps(1);  // first frames: replay paths
  GameObject& bumper = *v.gameObject().find("bumper");
  // Checked before the break, so that the later 0 is known to be a change.
  ASSERT_EQ(bumper.layer(), 11);
  v.StartSimulate(0, false);
  steps(3);  // its own weight breaks it off the frame

  VehiclePart& part = *bumper.getComponent<VehiclePart>();
  EXPECT_TRUE(part.IsBroken());
  EXPECT_EQ(bumper.layer(), 0);
  EXPECT_EQ(v.GetBrokenPartsCount(), 1);
  EXPECT_EQ(game().Score(ScoreType::VehicleBreak), 100);  // mass 4, a weak force: 100 x 4 / 4
  EXPECT_FLOAT_EQ(App::UserData().GoalValue().Value(), 1);
  EXPECT_FLOAT_EQ(GameData::breakPartVehicle.Get() - counter, 1);

  auto crashes = game().Events(VehiclePart::kShowCrashEvent);
  // Several steps have run since the start, yet the break must be reported once.
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_EQ(crashes[0].path, "bumper");
  // The event carries its burst as a string, which Parse turns back into strength and points.
  auto burst = burst_params::Parse(std::get<std::string>(crashes[0].arg));
  ASSERT_TRUE(burst);
  EXPECT_FLOAT_EQ(burst->strength, 1);
  ASSERT_EQ(burst->points.size(), 1u);
  EXPECT_NEAR(burst->points[0].x, 1.0f, 0.1f);  // halfway to the frame
  auto sounds = game().Events(RandomAudio::kPlayEvent);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_FLOAT_EQ(std::get<float>(sounds[0].arg), 0.125f);
}

TEST_F(VehicleTest, PartBreaksInTheSimulatedMatchGoToTheRidersTotals) {
  // Set before the vehicle and the doll are made, so the whole run takes place in this mode.
  GameData::mode = GameMode::OnlineFake;
  floor();
  Vehicle& v = makeVehicle({.frameAt = {0, 1}, .wheels = {{.x = -1}, {.x = 1}},
                            .parts = {{"bumper", {2, 1}, 8, 0.001f}}});
  // Placed far above the vehicle, so it cannot touch the parts within the three steps.
  Doll& doll = makeDoll({.at = {0, 20}, .sounds = false});
  float reported = 0;
  // Adds up the reports, so the check holds however many calls the total is split into.
  doll.OnActionTotalScore = [&](float a) { reported += a; };
  v.SetDoll(&doll);
  v.StartSimulate(0, false);
  steps(3);
  // A mass of 8 scores 100 x 8 / 4 = 200.
  EXPECT_EQ(v.scoreVehiclePartBreak, 200);
  EXPECT_FLOAT_EQ(doll.vehiclebreakScoreFake, 200);
  EXPECT_FLOAT_EQ(reported, 200);
  // The points go to the doll's totals and must not show up on the game's own panel as well.
  EXPECT_EQ(game().panel->Score(), 0);
}

TEST_F(VehicleTest, ManualPedalsDriveBrakeOrLetTheWheelsRoll) {
  floor();
  Vehicle& v = makeVehicle({.wheels = {{.x = -1}, {.x = 1}}});
  v.StartSimulate(1, true);
  struct Case {
    float pedal;
    // Motor and brake are never on together. The last case repeats the first to show that the
    // brake lets go and the motor comes back after braking.
    bool motor, brake;
  } cases[] = {{1, true, false}, {0, false, false}, {-1, false, true}, {1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pedal);
    v.DismountPower = c.pedal;
    // The pedal is read during a step, so the joints change only after one has run.
    steps(1);
    for (const auto& w : v.Wheels()) {
      EXPECT_EQ(w->HingeJoint()->useMotor(), c.motor);
      EXPECT_EQ(w->HingeJoint()->useSpring(), c.brake);
    }
  }
}

TEST_F(VehicleTest, TheEngineSoundFollowsTheFastestWheelAndIsMutedOnceTheLastWheelIsOff) {
  floor();
  Vehicle& v = makeVehicle({.wheels = {{.x = -1}, {.x = 1}}, .engineSound = true});
  EngineAudio& sound = *v.GetEngineAudio();
  v.StartSimulate(1, false);
  // Gives the wheels time to spin up, so that the value is clearly above zero.
  steps(30);
  EXPECT_GT(v._engineAudioValue, 0);
  EXPECT_FALSE(sound.IsMuted());
  // Value = the fastest wheel's spin x 60 / its motor's target (both negative forward).
  float fastest = 0;
  // Forward spin is negative, so the fastest wheel is the one with the lowest value.
  for (const auto& w : v.Wheels()) fastest = std::min(fastest, w->AngularSpeed());
  steps(1);
  // Speeds from both sides of the step go into the minimum, because the value is worked out
  // somewhere within it.
  for (const auto& w : v.Wheels()) fastest = std::min(fastest, w->AngularSpeed());
  // The two minus signs cancel: a spin of -75 would give -75 x 60 / -9000 = 0.5.
  EXPECT_NEAR(v._engineAudioValue, fastest * 60 / -9000.0f, 0.05f);

  for (const auto& w : v.Wheels()) w->HingeJoint()->setBreakForce(0.001f);
  steps(1);  // the wheels come off; this frame finds no wheel left
  EXPECT_TRUE(v.EngineBroken());
  EXPECT_FLOAT_EQ(v._engineAudioValue, 0);
  steps(1);  // muted from the next frame on, for good
  EXPECT_TRUE(sound.IsMuted());
  steps(20);
  EXPECT_TRUE(sound.IsMuted());
}

TEST_F(VehicleTest, AWheelAtRestGripsMakesNoDustAndNoNumberGoesBad) {
  // Same setup as in the test that does get dust, so an empty event list at the end says something
  // about the wheels.
  engine().instantiate("Effects/Particles");
  floor();
  Vehicle& v = makeVehicle({.wheels = {{.x = -1}, {.x = 1, .coefficient = 0}}, .engineSound = true});
  // Parts() can hold pieces that are not wheels, hence the cast. At rest the grip is a ratio of 0
  // to 0, which must count as full grip and not as NaN.
  for (const auto& w : v.Parts())
    if (auto* wheel = dynamic_cast<VehicleWheel*>(w.get())) EXPECT_FLOAT_EQ(wheel->Grip(), 1);  // 0 / 0
  v.StartSimulate(0, true);  // manual mode, no pedal: the wheels roll free and come to rest
  // 120 steps of 0.02 s are 2.4 s, long enough to pass from rolling to rest.
  steps(120);
  for (const auto& w : v.Wheels()) {
    EXPECT_TRUE(std::isfinite(w->Grip()));
    EXPECT_TRUE(std::isfinite(w->AngularSpeed()));
  }
  // The sound value is derived from wheel spin, so a NaN or infinity there would carry over into
  // it.
  EXPECT_TRUE(std::isfinite(v._engineAudioValue));
  EXPECT_TRUE(game().Events(VehicleWheel::kShowDustEvent).empty());
}

TEST_F(VehicleTest, ASpinningDrivenWheelKicksUpDustButAFreeOneNever) {
  engine().instantiate("Effects/Particles");
  floor();
  staticBox("block", {3.5f, 1}, {1, 2});  // holds the vehicle back: the wheel slides
  Vehicle& v = makeVehicle({.frameMass = 2000, .wheels = {{.x = -1}, {.x = 1, .coefficient = 0}}});
  // A step before the start lets the replay paths be set, which the events below are checked by.
  steps(1);
  v.StartSimulate(1, false);
  steps(60);
  auto dust = game().Events(VehicleWheel::kShowDustEvent);
  ASSERT_FALSE(dust.empty());
  // wheel0 is the first in the list, the driven one; the wheel with coefficient 0 must not appear
  // in any event.
  for (const auto& e : dust) EXPECT_EQ(e.path, "wheel0");
  auto burst = burst_params::Parse(std::get<std::string>(dust.back().arg));
  ASSERT_TRUE(burst);
  EXPECT_GT(burst->strength, 0);
  EXPECT_EQ(burst->points.size(), 1u);
}

// A limb's damage entry (sounds, bone, flash, blood, events), its tear and its springs.
#include <cmath>

#include "core/rounding.h"
#include "gameplay/burst_params.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/random_audio.h"
#include "physics/anti_tunnelling.h"
#include "ragdoll_fixture.h"
#include "render/particle_emitter.h"
#include "render/sprite_renderer.h"

using namespace ragdoll_test;

namespace {

// Sends damage, tears and spring settings straight to single limbs and observes the results
// through the game's recorded events, the limb's Hit and Tear callbacks, the sprite colour and the
// hinge. Damage needs no started doll, but a tear is only noticed while the doll simulates, so the
// tear tests call StartSimulate and then step. Timed effects such as the flash, the bone and the
// spring cycles are followed by counting steps of 0.02 s. The particle bursts are instantiated in
// the setup because playback looks up "Blood" by name.
class DollPartTest : public RagdollTest {
 protected:
  void SetUp() override {
    game();
    engine().instantiate("Effects/Particles");  // the scene's bursts, "Blood" among them
  }
  static float volumeOf(const RecordedEvent& e) { return std::get<float>(e.arg); }
  // Returns the volumes in the order they were played, so an empty result means that the sound was
  // never asked for.
  std::vector<float> volumes(std::string_view path) {
    std::vector<float> out;
    for (const auto& e : game().Events(RandomAudio::kPlayEvent))
      if (e.path == path) out.push_back(volumeOf(e));
    return out;
  }
};

// The volumes follow the raw damage: 0.006 per point for the hit and 0.004 per point for the bone,
// so 101 gives 0.606 and 0.404. The multiplier only enters the scaled value, which is rounded half
// to even. A negative number stands for an effect that must not happen.
struct DamageCase {
  int damage;
  float multiplier;
  float hitVolume;   // < 0: no hit sound
  float boneVolume;  // < 0: no bone sound, no bone
  int scaled;        // < 0: no Hit event
  bool blood;
};

}  // namespace

TEST_F(DollPartTest, DamageTable) {
  const DamageCase cases[] = {
      {16, 1, -1, -1, -1, false},       // v = 0.096: silent
      {19, 1, 0.114f, -1, -1, false},   // heard, but below the least damage
      {20, 1, 0.12f, -1, 20, false},
      {100, 1, 0.6f, -1, 100, false},   // exactly the break damage breaks nothing
      {101, 1, 0.606f, 0.404f, 101, true},
      {300, 1, 1.8f, 1.2f, 300, true},  // volumes above 1 are passed on
      {60, 2, 0.36f, -1, 120, true},    // scaled above the break damage: blood without a bone
      {21, 1.5f, 0.126f, -1, 32, false},  // 31.5 rounds to 32
      {23, 1.5f, 0.138f, -1, 34, false},  // 34.5 rounds to 34
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "damage " << c.damage << " x" << c.multiplier);
    // Events pile up in the game object, so without this the sounds and bones of earlier rows
    // would be counted again.
    game().events.clear();
    Doll& doll = makeDoll({.headMultiplier = c.multiplier});
    DollPart& head = *doll.Limb("head");
    std::vector<int> hits;
    head.Hit.add([&](DollPart&, int scaled) { hits.push_back(scaled); });
    auto* sprite = head.gameObject().getComponent<render::SpriteRenderer>();
    // Taken as a copy before the hit, because the flash overwrites the sprite's colour.
    const engine::Color before = sprite->color();

    const Vec3 at{1, 2, 0};
    head.Damage(c.damage, std::span<const Vec3>(&at, 1), 1, false);

    auto hitSounds = volumes("sounds/hit");
    if (c.hitVolume < 0) {
      EXPECT_TRUE(hitSounds.empty());
    } else {
      ASSERT_EQ(hitSounds.size(), 1u);
      EXPECT_NEAR(hitSounds[0], c.hitVolume, 1e-5f);
    }
    auto boneSounds = volumes("sounds/bone");
    // The bone appears on raw damage above 100, while blood goes by the scaled damage. That is why
    // 60 x2 = 120 bleeds without a bone event.
    EXPECT_EQ(game().Events(DollPart::kShowBoneEvent).size(), c.boneVolume < 0 ? 0u : 1u);
    if (c.boneVolume < 0) {
      EXPECT_TRUE(boneSounds.empty());
    } else {
      ASSERT_EQ(boneSounds.size(), 1u);
      EXPECT_NEAR(boneSounds[0], c.boneVolume, 1e-5f);
    }
    auto damages = game().Events(DollPart::kShowDamageEvent);
    if (c.scaled < 0) {
      EXPECT_TRUE(hits.empty());
      EXPECT_TRUE(damages.empty());
      EXPECT_EQ(sprite->color(), before);  // no flash
      continue;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], c.scaled);
    EXPECT_EQ(sprite->color(), doll.DamageColor);
    ASSERT_EQ(damages.size(), 1u);
    const std::string& text = std::get<std::string>(damages[0].arg);
    EXPECT_EQ(damages[0].path, "head");
    // A hit without blood still records its damage event, but with an empty text, so playback can
    // repeat the flash alone.
    if (!c.blood) {
      EXPECT_TRUE(text.empty());
    } else {
      auto burst = burst_params::Parse(text);
      ASSERT_TRUE(burst);
      // For 60 x2 this is 120 * (2 + 1) / 10000 = 0.036, and for 101 x1 it is 101 * 2 / 10000 =
      // 0.0202.
      EXPECT_NEAR(burst->strength, c.scaled * (c.multiplier + 1) / 10000.0f, 1e-6f);
      ASSERT_EQ(burst->points.size(), 1u);
      EXPECT_EQ(burst->points[0], at);
    }
    engine().destroy(&doll.gameObject());
    steps(1);
  }
}

TEST_F(DollPartTest, TheFlashFadesBackToTheLimbsColour) {
  Doll& doll = makeDoll();
  DollPart& arm = *doll.Limb("armLU");
  auto* sprite = arm.gameObject().getComponent<render::SpriteRenderer>();
  const engine::Color before = sprite->color();
  arm.Damage(50, {}, 1, false);
  // Stops two steps short of the blink time, so that the colour is read while it is still held.
  steps(static_cast<int>(doll.HitBlinkTime / 0.02f) - 2);
  EXPECT_EQ(sprite->color(), doll.DamageColor);  // held through the blink time
  // Two of the ten extra steps finish the blink time, and the other eight are slack after the
  // fade.
  steps(static_cast<int>(doll.HitFadeTime / 0.02f) + 10);
  EXPECT_EQ(sprite->color(), before);
}

TEST_F(DollPartTest, ABrokenBoneBlinksAndIsHiddenAgain) {
  Doll& doll = makeDoll();
  DollPart& leg = *doll.Limb("legLL");
  GameObject* bone = leg.gameObject().find("bone");
  ASSERT_NE(bone, nullptr);
  EXPECT_FALSE(bone->activeSelf());  // hidden when the limb is made
  leg.Damage(150, {}, 1, false);
  steps(5);
  EXPECT_TRUE(bone->activeSelf());
  // Together with the five steps above this runs ten steps past one full blink time.
  steps(static_cast<int>(doll.HitBlinkTime / 0.02f) + 5);  // fade in and out: two half blinks
  EXPECT_FALSE(bone->activeSelf());
}

TEST_F(DollPartTest, ATornLimbTakesNoMoreDamage) {
  Doll& doll = makeDoll();
  // Without the start the destroyed hinge would not be taken for a tear, and the checks below
  // would fail.
  doll.StartSimulate(0);
  DollPart& arm = *doll.Limb("armRL");
  int tears = 0;
  arm.Tear.add([&](DollPart&) { ++tears; });
  engine().destroy(arm.Joint());
  steps(3);
  ASSERT_TRUE(arm.IsTeared());
  EXPECT_EQ(tears, 1);
  EXPECT_FALSE(arm.gameObject().getComponent<physics::AntiTunnelling>()->enabled());
  EXPECT_EQ(game().Events(DollPart::kShowTearEvent).size(), 1u);
  // The tear spurts: one emitter on the limb, one on its parent.
  EXPECT_NE(arm.gameObject().find("tear blood"), nullptr);
  EXPECT_NE(doll.Limb("armRU")->gameObject().find("armRL tear blood"), nullptr);

  // Removes the tear's own events, so that the empty list at the end speaks only for the damage
  // that follows.
  game().events.clear();
  int hits = 0;
  arm.Hit.add([&](DollPart&, int) { ++hits; });
  // 500 is far above the break damage of 100, so a limb still attached would answer with a hit,
  // sounds and a bone.
  arm.Damage(500, {}, 1, false);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(game().events.empty());
}

// The check for a missing hinge waits for StartSimulate but does not forget: a hinge lost earlier
// counts as a tear from the first simulated step.
TEST_F(DollPartTest, AHingeGoneBeforeTheStartIsNoTear) {
  Doll& doll = makeDoll();
  DollPart& foot = *doll.Limb("footL");
  engine().destroy(foot.Joint());
  steps(3);
  EXPECT_FALSE(foot.IsTeared());
  doll.StartSimulate(0);
  steps(1);
  EXPECT_TRUE(foot.IsTeared());  // noticed once the doll simulates
}

// The reduction is already in place before StartSimulate: a limit of 1e9 has become 8.5e8.
TEST_F(DollPartTest, HingeBreakLimitsAreLoweredTo85Percent) {
  Doll& doll = makeDoll();
  EXPECT_FLOAT_EQ(doll.Limb("armLU")->Joint()->breakForce(), 1e9f * 0.85f);
  EXPECT_FLOAT_EQ(doll.Limb("armLU")->Joint()->breakTorque(), 1e9f * 0.85f);
}

TEST_F(DollPartTest, PlaybackOfDamageIgnoresBrokenTexts) {
  Doll& doll = makeDoll();
  DollPart& head = *doll.Limb("head");
  ParticleElement* blood = ParticlesManager::Get("Blood");
  ASSERT_NE(blood, nullptr);
  engine::log::Capture log;
  // A text is a strength, an underscore and the coordinates of a point. The samples are empty, not
  // a burst at all, one coordinate short, without a numeric strength, and without numeric
  // coordinates. The last reads as strength 0.5 at (1.5, 2, 0).
  for (const char* text : {"", "junk", "1.5_1;2", "nan_1;2;3", "0.5_x;y;z", "0,5_1,5;2;0"}) {
    SCOPED_TRACE(text);
    head.ShowDamage(text);  // flashes, and never crashes
    EXPECT_EQ(head.gameObject().getComponent<render::SpriteRenderer>()->color(), doll.DamageColor);
  }
  // Only the last text holds a usable point (written with decimal commas).
  EXPECT_EQ(blood->LastCount(), RoundToEven(0.5 * blood->EmissionCount()));
}

// ---- springs ----------------------------------------------------------------------------------

TEST_F(DollPartTest, SpringRecordsSwitchesAndTheTemplateSpring) {
  // Shows how the three ways to set a spring treat the switch: a full record leaves it alone, a
  // strength with a damper turns it on, and ClearSpring restores the template's spring and here
  // turns it off again.
  Doll& doll = makeDoll({.relaxSprings = false});
  DollPart& arm = *doll.Limb("armLU");
  physics::HingeJoint& hinge = *arm.Joint();
  const physics::JointSpring original = hinge.spring();

  arm.SetSpring({150, 0, 25});  // the record, not the switch
  EXPECT_FALSE(hinge.useSpring());
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, 25);

  arm.SetSpring(240, 1);  // holds the present angle, switched on
  EXPECT_TRUE(hinge.useSpring());
  EXPECT_FLOAT_EQ(hinge.spring().spring, 240);
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, hinge.angle());

  arm.ClearSpring();
  EXPECT_FALSE(hinge.useSpring());
  EXPECT_FLOAT_EQ(hinge.spring().spring, original.spring);
}

TEST_F(DollPartTest, ASpringCycleAlternatesUntilTheSpringsChange) {
  Doll& doll = makeDoll();
  DollPart& leg = *doll.Limb("legLU");
  physics::HingeJoint& hinge = *leg.Joint();
  leg.SetSpring({{300, 6, -25}, {300, 6, 75}}, {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, -25);
  // 27 steps are 0.54 s, just past the first phase of 0.5 s. The 25 steps after them reach 1.04 s,
  // just past the second, where the cycle begins again.
  steps(27);
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, 75);
  steps(25);
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, -25);
  leg.ClearSpring();  // stops the cycle
  // 0.6 s is longer than one phase, so a cycle still alive would have replaced the template's
  // target of 0.
  steps(30);
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, 0);
}

TEST_F(DollPartTest, BadSpringCyclesOnlyLog) {
  Doll& doll = makeDoll();
  DollPart& leg = *doll.Limb("legRU");
  physics::HingeJoint& hinge = *leg.Joint();
  const float target = hinge.spring().targetAngle;
  engine::log::Capture log;
  leg.SetSpring({{300, 6, -25}, {300, 6, 75}}, {0.5f});
  EXPECT_TRUE(log.contains("Springs count not equals durations count!"));
  // Both lists have the same length, zero, so the count test lets them through and a separate
  // check must catch them. The types are spelled out because bare braces could also match the
  // overload that takes two numbers.
  leg.SetSpring(std::vector<physics::JointSpring>{}, std::vector<float>{});
  EXPECT_TRUE(log.contains("empty spring cycle"));
  // Longer than the single duration of 0.5 s that was given, so a cycle started in spite of the
  // log line would show in the target.
  steps(30);
  EXPECT_FLOAT_EQ(hinge.spring().targetAngle, target);
}

// The root hangs on no other limb and so has no hinge. Code that goes over all limbs may still
// call the spring methods on it, and each has to return without touching the null joint.
TEST_F(DollPartTest, TheRootLimbHasNoSpringsAndIgnoresThem) {
  Doll& doll = makeDoll();
  DollPart& root = *doll.Limb("spine1");
  EXPECT_EQ(root.Joint(), nullptr);
  root.SetSpring(100, 1);
  root.SetSpring({{1, 1, 1}}, {0.5f});
  root.ClearSpring();
  steps(2);
}

TEST_F(DollPartTest, TheBlackHolePullMovesTowardItsPointAndFlattensZ) {
  Doll& doll = makeDoll();
  DollPart& head = *doll.Limb("head");
  // Starting at x = 0 makes the distance to the point exactly 10, and the z of 0.5 gives the
  // flattening something to remove.
  head.gameObject().transform().setPosition(Vec3{0, 0, 0.5f});
  // The last frame's time (0.02 s) x 10 = a fifth of the way.
  head.SuckedIntoTornado({10, 0}, 10);
  EXPECT_NEAR(head.transform().position().x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(head.transform().position().z, 0);
}

// Hazard sounds honour the player's sound setting, also the ones played straight from a source:
// the turret's shot, the bullet's ricochet, the bounce pad, the wind, the arrow's own sound.
#include "audio/audio_source.h"
#include "audio/clip_loader.h"
#include "hazard_fixture.h"
#include "hazards/arrow.h"
#include "hazards/bouncing_bullet.h"
#include "hazards/bouncy.h"
#include "hazards/bomb.h"
#include "hazards/bow_turrel.h"
#include "hazards/glass.h"
#include "hazards/wind.h"

namespace hazard_test {
namespace {

// Runs the same hazards once with the player's sound setting off and once with it on, and expects
// their audio sources to be playing exactly when it is on. The setting is stored before the game
// and the hazards start, then each hazard gets the callback or event that sets off its sound.
// Hazards built in code get a source from the helper; those made from templates bring their own.
class SoundSettingTest : public HazardTest, public ::testing::WithParamInterface<bool> {
 protected:
  audio::AudioSource& sound(engine::GameObject& g) {
    auto& s = g.addComponent<audio::AudioSource>();
    s.setClip(audio::loadClip(engine().resources(), "Sounds/bounce_boing"));
    return s;
  }
};

TEST_P(SoundSettingTest, DirectSourcesPlayOnlyWithSoundOn) {
  const bool soundOn = GetParam();
  App::UserData().Sound().Set(soundOn);
  startGame();
  DollPart& part = limb("footR", {0.5f, 0.2f});
  auto& pad = on<Bouncy>("pad", {0, 0}, false);
  auto& padSound = sound(pad.gameObject());
  auto& wind = on<Wind>("wind", {20, 0}, false);
  auto& windSound = sound(wind.gameObject());
  auto& bullet = on<BouncingBullet>("bullet", {-10, 0});
  auto& bulletSound = sound(bullet.gameObject());
  auto& wall = engine().createObject("wall");
  auto& turret = engine().createObject("bow").addComponent<BowTurrel>();
  turret._arrowTemplate = "Hazards/Arrow";
  // The wide radius puts the doll, 30 units up, within the turret's reach, so the start event
  // leads to a shot.
  turret._radius = 1000;
  turret._shootFrequency = 0.1f;
  auto& turretSound = sound(turret.gameObject());
  doll({0, 30});
  steps(1);
  pad.onCollisionEnter(contact(part.gameObject(), {0, -5}, {0.5f, 0.2f}));
  engine::TriggerContact enter;
  enter.gameObject = &part.gameObject();
  wind.onTriggerEnter(enter);
  bullet.onCollisionEnter(contact(wall, {1, 0}, {0, 0}, {-1, 0}));
  StartDismountEvent().emit();
  seconds(0.2);
  auto* arrowSound = turret.Arrows()[0]->gameObject().getComponent<audio::AudioSource>();
  // With sound off, a turret that never fired would be just as silent, so the shot itself is
  // checked too.
  EXPECT_EQ(turret.Index(), 1) << "the turret fired";
  for (auto* s : {&padSound, &windSound, &bulletSound, &turretSound, arrowSound})
    EXPECT_EQ(s->isPlaying(), soundOn) << s->gameObject().name();
}

TEST_P(SoundSettingTest, ExplosiveTemplatesSoundTheirBlowOnlyWithSoundOn) {
  const bool soundOn = GetParam();
  App::UserData().Sound().Set(soundOn);
  startGame();
  engine::GameObject& glass = make("Hazards/Glass", {0, 1.5f});
  engine::GameObject& tnt = make("Hazards/TNT", {5, 0.6f});
  steps(1);
  glass.getComponent<Glass>()->Blow(0);
  tnt.getComponent<Bomb>()->Blow(0);
  steps(1);
  // Both sources sit on child objects and are found through the parents, which must therefore
  // still exist one step after the blow.
  EXPECT_EQ(glass.find("Shatter")->getComponent<audio::AudioSource>()->isPlaying(), soundOn);
  EXPECT_EQ(tnt.find("Blast")->getComponent<audio::AudioSource>()->isPlaying(), soundOn);
}

INSTANTIATE_TEST_SUITE_P(Setting, SoundSettingTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("On") : std::string("Off"); });

}  // namespace
}  // namespace hazard_test

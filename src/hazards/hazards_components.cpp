// Component types and replay-callable methods of the hazards and moving props.
#include "engine/engine.h"
#include "hazards/angular_velocity.h"
#include "hazards/arrow.h"
#include "hazards/arrows_launcher.h"
#include "hazards/bomb.h"
#include "hazards/bouncing_bullet.h"
#include "hazards/bouncy.h"
#include "hazards/bow_turrel.h"
#include "hazards/box.h"
#include "hazards/bullet_turret.h"
#include "hazards/cartouche.h"
#include "hazards/center_of_mass_setter.h"
#include "hazards/glass.h"
#include "hazards/hole_black.h"
#include "hazards/missle_turret.h"
#include "hazards/pendulum.h"
#include "hazards/piston.h"
#include "hazards/poison.h"
#include "hazards/power_wave_turret.h"
#include "hazards/saw.h"
#include "hazards/saw_moving.h"
#include "hazards/saw_rolling.h"
#include "hazards/speed_boost.h"
#include "hazards/tele_hold.h"
#include "hazards/trail_fire.h"
#include "hazards/tornado.h"
#include "hazards/rain_trap.h"
#include "hazards/wind.h"

// Ties each class to the string the registry knows it by. The strings are written by hand, so
// renaming a class does not change its string, and changing a string cuts off data that still uses
// the old one.
void RegisterHazardsComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  // The four explosives are added as concrete classes; their base has pure virtual methods and
  // cannot be created itself.
  reg.add<Bomb>("Bomb");
  reg.add<Glass>("Glass");
  reg.add<Box>("Box");
  reg.add<BouncingBullet>("BouncingBullet");
  reg.add<Arrow>("Arrow");
  reg.add<ArrowsLauncher>("ArrowsLauncher");
  reg.add<BowTurrel>("BowTurrel");
  reg.add<BulletTurret>("BulletTurret");
  reg.add<MissleTurret>("MissleTurret");
  reg.add<PowerWaveTurret>("PowerWaveTurret");
  reg.add<Cartouche>("Cartouche");
  reg.add<Saw>("Saw");
  reg.add<SawMoving>("SawMoving");
  reg.add<SawRolling>("SawRolling");
  reg.add<Pendulum>("Pendulum");
  reg.add<Piston>("Piston");
  reg.add<AngularVelocity>("AngularVelocity");
  reg.add<CenterOfMassSetter>("CenterOfMassSetter");
  reg.add<Poison>("Poison");
  reg.add<TeleHold>("TeleHold");
  reg.add<SpeedBoost>("SpeedBoost");
  reg.add<Wind>("Wind");
  reg.add<Bouncy>("Bouncy");
  reg.add<HoleBlack>("HoleBlack");
  // HoleBlack looks for this component among its children, so a hole made from a template needs
  // both entries.
  reg.add<TornadoAnchorPoint>("TornadoAnchorPoint");
  reg.add<TrailFire>("TrailFire");
  reg.add<Tornado>("Tornado");
  reg.add<RainTrap>("RainTrap");

  // What a replay plays back by name.
  auto& calls = engine.calls();
  // One entry on the base class serves all four kinds. Blow records itself under the same
  // constant, which keeps the recorded and replayed names equal, and its unused float parameter
  // takes the recorded time.
  calls.add<Explosive>(Explosive::kBlowEvent, &Explosive::Blow);
  calls.add<Arrow>(Arrow::kShootSoundEvent, &Arrow::PlayShootSound);
  calls.add<Arrow>(Arrow::kHitSoundEvent, &Arrow::PlayHitSound);
  // Bound on SawBlade, which has no component entry of its own above.
  calls.add<SawBlade>(SawBlade::kPlayActiveEvent, &SawBlade::PlayActiveAt);
  calls.add<SawBlade>(SawBlade::kPlayIdleEvent, &SawBlade::PlayIdleAt);
}

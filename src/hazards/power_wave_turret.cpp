/*
 * Adds up frame time and derives the wave's state from it in every update, then turns the aiming
 * part towards the doll. The two halves are independent: a turret without a wave object still
 * aims, and one without a doll to follow still cycles.
 */
#include "hazards/power_wave_turret.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "hazards/hazard_context.h"
#include "render/particle_emitter.h"

void PowerWaveTurret::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::refs::ResolveObject(fields, "transRotate", ctx, transRotate);
  engine::refs::ResolveObject(fields, "power", ctx, power);
}

void PowerWaveTurret::update() {
  time += engine().time().frameDelta;
  engine::GameObject* wave = power.get();
  if (!wave) {
    engine::log::warnOnce("power-wave-missing:" + gameObject().name(),
                          fmt::format("\"{}\" has no power-wave object; its cycle is skipped", gameObject().name()));
  } else if (time >= power_wave_tuning::kOnAt) {
    wave->setActive(true);
    // checkPar holds from the first on-frame until the next off-frame, so the effect is started,
    // or its absence noted, once per on-phase.
    if (!checkPar) {
      engine::GameObject* effect = wave->child(1);
      auto* particles = effect ? effect->getComponent<render::ParticleEmitter>() : nullptr;
      if (particles) particles->play();
      else
        engine::log::warnOnce("power-wave-no-effect:" + gameObject().name(),
                              fmt::format("The power wave of \"{}\" lacks the effect on its second child; not played",
                                          gameObject().name()));
      checkPar = true;
    }
    // The excess is dropped, not carried over: 2.51 becomes 0. The wave stays on until the next
    // update, which takes the off branch and clears checkPar.
    if (time >= power_wave_tuning::kCycle) time = 0;
  } else {
    wave->setActive(false);
    checkPar = false;
  }
  engine::Transform* follow = hazard_context::DollFollowPoint(engine());
  if (!follow || !transRotate) return;
  engine::Vec2 p = transRotate->transform().position().xy(), f = follow->position().xy();
  // The angle runs from the doll to the turret: with the doll straight to the right it is 180
  // degrees, so the part's local -x side faces the doll.
  transRotate->transform().setAngle(std::atan2(p.y - f.y, p.x - f.x) * engine::kRadToDeg);
}

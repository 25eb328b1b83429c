/*
 * Starts one endless tween on Angle and passes each value to the body, or to the transform when
 * there is no body. Outside a game scene start returns before it touches the pose.
 */
#include "hazards/pendulum.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"
#include "tween/tween.h"

void Pendulum::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "time", _time);
  engine::read(fields, "randomDelay", _randomDelay);
  engine::read(fields, "angle", _angle);
}

void Pendulum::start() {
  if (!hazard_context::IsGameScene()) return;
  _rigidbody = gameObject().getComponent<physics::Body>();
  Angle = _angle;
  // Sets the pose at once, so the object already hangs at +_angle while the random delay runs.
  transform().setAngle(_angle);
  // Angle must hold _angle by now, because the end value is taken from it: 45 gives a swing from
  // 45 to -45.
  tween::to<float>(tween::Target(this, "Angle"), [this] { return Angle; },
                   [this](const float& a) {
                     Angle = a;
                     if (physics::Body* body = _rigidbody.get()) body->moveRotation(Angle);
                     else transform().setAngle(Angle);
                   },
                   -Angle, _time)
      .setEase(tween::Ease::QuadInOut)
      .setLoops(-1, tween::LoopKind::PingPong)
      .setDelay(engine().random().range(0.0f, _randomDelay))
      .setUpdate(tween::UpdateKind::PhysicsStep);
}

// The loop has no end of its own and its callbacks use this object, so it must stop here.
void Pendulum::onDestroy() { tween::kill(this); }

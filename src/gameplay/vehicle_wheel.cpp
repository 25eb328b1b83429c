/*
 * Drives a wheel by its hinge motor, fades its sprites with the spin and raises dust while it
 * slides. awake caches the components and sprite colours the other methods rely on. Spin feeds
 * both effects: update turns it into opacity, while onCollisionStay uses it through Grip to decide
 * on dust and its strength. Each burst is also offered to the replay recorder as text, which
 * ShowDust parses to emit it again.
 */
#include "gameplay/vehicle_wheel.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "gameplay/burst_params.h"
#include "gameplay/ground_dedector.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/run_hooks.h"
#include "engine/template_refs.h"
#include "physics/body.h"
#include "physics/circle_collider.h"
#include "physics/hinge_joint.h"
#include "render/sprite_renderer.h"

void VehicleWheel::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  VehiclePart::load(fields, ctx);
  engine::read(fields, "torqueCoefficient", _torqueCoefficient);
  engine::read(fields, "blurSpeed", _blurSpeed);
  engine::read(fields, "particleName", _particleName);
  engine::refs::ResolveComponent(fields, "normal", ctx, _normal);
  engine::refs::ResolveComponent(fields, "blured", ctx, _blured);
}

void VehicleWheel::awake() {
  VehiclePart::awake();
  _body = gameObject().getComponent<physics::Body>();
  _sphereCollider = gameObject().getComponent<physics::CircleCollider>();
  _hinge = gameObject().getComponent<physics::HingeJoint>();
  // The fade needs both sprites; with one missing, _blurReady stays false and update does nothing.
  // The clear colours keep red, green and blue and zero only the alpha, so the fade changes
  // opacity and not tint.
  if (_normal && _blured) {
    _normalColor = _normal->color();
    _bluredColor = _blured->color();
    _normalClear = {_normalColor.r, _normalColor.g, _normalColor.b, 0};
    _bluredClear = {_bluredColor.r, _bluredColor.g, _bluredColor.b, 0};
    _blurReady = true;
  }
}

void VehicleWheel::Init(float torque, float speed) {
  physics::HingeJoint* hinge = _hinge.get();
  if (!hinge) return;
  // With a coefficient of 0.5, a torque of 4 gives a motor force of 0.5 x 4 x 300 = 600.
  hinge->setMotor({speed * wheel_tuning::kMotorDegreesPerSpeed,
                   _torqueCoefficient * torque * wheel_tuning::kMotorForcePerTorque, true});
  hinge->setUseMotor(true);
}

float VehicleWheel::AngularSpeed() const {
  physics::Body* body = _body.get();
  return body ? body->angularVelocity() : 0.0f;
}

float VehicleWheel::Grip() const {
  physics::Body* body = _body.get();
  physics::CircleCollider* circle = _sphereCollider.get();
  float along = body ? body->velocity().length() : 0.0f;
  // A spin of 20 rad/s on a radius of 0.5 gives a rim speed of 10; if the body moves at 6, grip is
  // 0.6. A missing collider counts as radius 0.
  float rim = std::fabs(AngularSpeed() * (circle ? circle->radius() : 0.0f));
  if (rim > 1e-6f) return along / rim;
  // 0 / 0 is a wheel at rest: it grips, so it raises no dust.
  return along > 1e-6f ? std::numeric_limits<float>::infinity() : 1.0f;
}

void VehicleWheel::update() {
  if (!_blurReady || !_normal || !_blured) return;
  physics::Body* body = _body.get();
  float w = _angularSpeed;
  // A kinematic body is not measured, so the value set from outside in _angularSpeed survives and
  // drives the fade.
  if (!body || !body->isKinematic()) {
    w = AngularSpeed();
    _angularSpeed = w;
  }
  // At a blur speed of 10 this is |w| x 0.4. The blurred sprite is fully opaque from 2.5 rad/s,
  // and only then does the sharp one start to fade, vanishing at 5, so the wheel never looks
  // see-through in between.
  float b = std::fabs(w) * 2.0f / (static_cast<float>(_blurSpeed) * 0.5f);
  if (!std::isfinite(b)) return;  // a blur speed of 0
  _normal->setColor(engine::lerp(_normalColor, _normalClear, engine::clamp01(b - 1.0f)));
  _blured->setColor(engine::lerp(_bluredClear, _bluredColor, engine::clamp01(b)));
}

void VehicleWheel::onCollisionStay(const engine::Collision& collision) {
  if (_torqueCoefficient <= 0 || collision.contacts.empty() || engine().time().timeScale <= 0) return;
  float g = Grip();
  if (g > wheel_tuning::kDustGrip || !GroundDedector::CarriesGround(collision)) return;
  ParticleElement* dust = ParticlesManager::Get(_particleName);
  // Grips from 0.8 to 0.95 pass the earlier test and end here, so 1 - g below is above 0.2 and the
  // strength cannot turn negative.
  if (!(g < wheel_tuning::kSkidGrip) || !dust) return;
  physics::Body* body = _body.get();
  float mass = body ? body->mass() : 0.0f;
  // Grip 0.5, contact speed 7.9 and mass 3 give 0.5 x (7 + 3) / 20 = 0.25; the speed loses its
  // fraction before the mass is added.
  float strength = (1.0f - g) * (std::trunc(collision.relativeVelocity.length()) + mass) / wheel_tuning::kDustDivisor;
  engine::Vec2 at = collision.contacts.front().point;
  dust->Emit(at, 0.0f, strength);
  std::string text = burst_params::FormatNumber(strength);
  burst_params::AppendPoint(text, engine::Vec3{at, 0.0f});
  if (GameHooks::Instanse()) ReplayEventSink::RecordIfRecording(Path(), kShowDustEvent, text);
}

void VehicleWheel::ShowDust(const std::string& parameters) {
  ParticleElement* dust = ParticlesManager::Get(_particleName);
  if (!dust) return;
  auto burst = burst_params::Parse(parameters);
  if (!burst || burst->points.empty()) return;
  dust->Emit(burst->points.front().xy(), 0.0f, burst->strength);
}

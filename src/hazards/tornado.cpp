/*
 * Each physics step changes the velocity of the bodies in a circle and then moves the tornado
 * toward the doll's head, so the pull uses the centre from before the move. start plays the
 * picture and sound and launches Life, which switches the object off when the time is up. Push
 * only computes the velocity change; fixedUpdate applies it.
 */
#include "hazards/tornado.h"

#include <cmath>
#include <vector>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "gameplay/doll.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/layers.h"
#include "physics/world.h"
#include "render/particle_emitter.h"

namespace {

using engine::Vec3;

// For up (0, 1, 0) and a direction (x, y, 0) this gives (0, 0, -x), which has no part in the
// plane.
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The unit vector, or zero for a zero vector.
Vec3 Unit(Vec3 v) {
  const float n = v.length();
  // The test avoids a division by zero: a body exactly at the centre gets no pull, only lift.
  return n > 0 ? v * (1 / n) : Vec3{};
}

}  // namespace

void Tornado::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "suctionForce", suctionForce);
  engine::read(fields, "rotationForce", rotationForce);
  engine::read(fields, "liftForce", liftForce);
  engine::read(fields, "radius", radius);
  engine::read(fields, "duration", duration);
  std::vector<int> layers;
  engine::read(fields, "affectedLayers", layers);
  // Each layer sets its own bit, so layers 0 and 3 give the mask 1 + 8 = 9. Numbers that are not
  // valid layers are dropped before the shift.
  for (int layer : layers)
    if (physics::Layers::valid(layer)) affectedLayers |= 1u << layer;
  std::string effect, sound;
  engine::read(fields, "tornadoEffect", effect);
  engine::read(fields, "tornadoSound", sound);
  // The callback runs after load's locals are gone, so it copies both paths. It holds `ctx` by
  // reference, so the context must still exist at that time.
  ctx.later([this, effect, sound, &ctx] {
    engine::refs::Into(ctx, "Tornado", effect, tornadoEffect, &gameObject());
    engine::refs::Into(ctx, "Tornado", sound, tornadoSound, &gameObject());
  });
}

void Tornado::start() {
  if (render::ParticleEmitter* effect = tornadoEffect.get()) effect->play();
  hazard_context::PlaySound(tornadoSound.get());
  startRoutine(Life());
}

engine::Routine Tornado::Life() {
  co_await engine::wait::Seconds{duration};
  gameObject().setActive(false);
}

// The pull is as strong at the rim as near the centre, since d has length 1. With the default
// forces and a step of 0.02, a body straight to the left of the centre gains (10, 15) x 0.02 =
// (0.2, 0.3).
engine::Vec2 Tornado::Push(engine::Vec2 body, engine::Vec2 centre, float stepTime) const {
  const Vec3 up{0, 1, 0};
  const Vec3 d = Unit(Vec3{centre - body, 0});
  const Vec3 t = Unit(Cross(up, d));
  // t lies along z for any d in the plane: only its (zero) share in the plane moves the body.
  return ((d * suctionForce + t * rotationForce + up * liftForce) * stepTime).xy();
}

void Tornado::fixedUpdate() {
  const float step = engine().time().deltaTime();
  physics::World* world = physics::World::of(engine());
  if (!world) return;
  const engine::Vec2 centre = transform().position().xy();
  for (physics::Collider* c : world->overlapCircle(centre, radius, affectedLayers)) {
    physics::Body* body = c->attachedBody();
    // A kinematic body keeps the path its owner gives it.
    if (!body || body->isKinematic()) continue;
    body->setVelocity(body->velocity() + Push(body->position(), centre, step));
  }
  Chase(step);
}

void Tornado::Chase(float stepTime) {
  ::Doll* doll = hazard_context::GameDoll(engine());
  engine::GameObject* head = nullptr;
  // The head is entry 7, so a doll with fewer than eight limbs counts as having none.
  if (doll && doll->Dolls.size() > static_cast<size_t>(tornado_tuning::kHeadLimb))
    head = doll->Dolls[tornado_tuning::kHeadLimb].get();
  if (!head) {
    engine::log::warnOnce("tornado-head", "Tornado: no doll head to chase; it stays where it is");
    return;
  }
  const engine::Vec2 at = transform().position().xy();
  const engine::Vec2 to = head->transform().position().xy();
  const engine::Vec2 gap = to - at;
  const float reach = tornado_tuning::kChaseSpeed * stepTime;
  const float dist = gap.length();
  // A step of 0.02 gives a reach of 0.2, so a gap of 5 is closed by 0.2 / 5 = 4%. Landing on the
  // head when it is within reach prevents overshooting and also a division by zero at distance 0.
  const engine::Vec2 next = dist <= reach ? to : at + gap * (reach / dist);
  transform().setPosition(engine::Vec3{next, transform().position().z});
}

/*
 * Tweens Position, an offset in the piston's own unturned frame, and on each tween step turns that
 * offset by the current angle, adds the base position and moves the body there. Without a body
 * nothing is animated.
 */
#include "hazards/piston.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"
#include "tween/tween.h"

void Piston::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  Ground::load(fields, ctx);
  engine::read(fields, "time", _time);
  engine::read(fields, "randomDelay", _randomDelay);
  engine::read(fields, "movement", _movement);
  engine::read(fields, "splitMovement", _splitMovement);
  engine::refs::ResolveObject(fields, "parent", ctx, _parent);
}

// Plain 2D rotation; z is dropped. At 90 degrees the point (0, 5) becomes (-5, 0), so an upward
// stroke runs to the left.
engine::Vec3 Piston::TransformPoint(engine::Vec2 point) const {
  float a = transform().angle() * engine::kDegToRad, c = std::cos(a), s = std::sin(a);
  return {point.x * c - point.y * s, point.x * s + point.y * c, 0};
}

void Piston::start() {
  Ground::start();
  _rigidbody = gameObject().getComponent<physics::Body>();
  if (!_rigidbody) {
    engine::log::warnOnce("piston-no-body:" + gameObject().name(),
                          fmt::format("Piston \"{}\" has no rigid body to move; it stands still", gameObject().name()));
    return;
  }
  _startPosition = transform().position();
  // Half the stroke back: a movement of (0, 5, 0) starts at y -2.5, and the relative tween then
  // ends at 2.5.
  if (_splitMovement) Position = Position + _movement * -0.5f;
  // The base and the starting offset are set by now, but no tween starts, so Step is not called
  // from here.
  if (hazard_context::IsReplayScene(engine())) return;
  tween::to<engine::Vec3>(tween::Target(this, "Position"), [this] { return Position; },
                          [this](const engine::Vec3& p) {
                            Position = p;
                            Step();
                          },
                          _movement, _time)
      .setRelative()
      .setEase(tween::Ease::Linear)
      .setLoops(-1, tween::LoopKind::PingPong)
      .setDelay(engine().random().range(0.0f, _randomDelay))
      .setUpdate(tween::UpdateKind::PhysicsStep);
}

void Piston::Step() {
  physics::Body* body = _rigidbody.get();
  if (!body) return;
  // Read anew at each step so that the base keeps up with the parent; the parent's own position
  // replaces the one stored in start.
  if (engine::GameObject* parent = _parent.get()) _startPosition = parent->transform().position();
  engine::Vec3 offset = TransformPoint(Position.xy());
  body->movePosition(_startPosition.xy() + offset.xy());
}

void Piston::onDestroy() { tween::kill(this); }

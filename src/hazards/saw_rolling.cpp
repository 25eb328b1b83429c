/*
 * Pushes the blade sideways on each landing and ends its life on a timer. awake looks up the body
 * that the collision handler pushes and starts Expire, which waits a random time and destroys the
 * object.
 */
#include "hazards/saw_rolling.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "gameplay/doll.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"

void SawRolling::load(const nlohmann::json& fields, engine::LoadContext&) { engine::read(fields, "force", _force); }

void SawRolling::awake() {
  _rigidbody = gameObject().getComponent<physics::Body>();
  startRoutine(Expire());
}

engine::Routine SawRolling::Expire() {
  co_await engine::wait::Seconds{engine().random().range(saw_rolling_tuning::kMinLife, saw_rolling_tuning::kMaxLife)};
  engine().destroy(&gameObject());
}

void SawRolling::onCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other || other->layer() != saw_rolling_tuning::kSurfaceLayer) return;
  Doll* doll = hazard_context::GameDoll(engine());
  if (!doll || doll->Dolls.empty() || !doll->Dolls.front()) return;
  // Only x decides, and it is read again at each landing: a blade at 3 with the doll at 5 gets
  // +`_force`. Equal x counts as left.
  _isRight = doll->Dolls.front()->transform().position().x > transform().position().x;
  if (physics::Body* body = _rigidbody.get())
    body->addForce({_isRight ? _force : -_force, 0}, physics::ForceMode::Force);
}

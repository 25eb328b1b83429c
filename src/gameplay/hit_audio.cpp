/*
 * Filters collisions by what hit the prop and how fast, then passes the speed as a share of
 * _maxForceToSound to the inherited Play.
 */
#include "gameplay/hit_audio.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll_part.h"

void HitAudio::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  RandomAudio::load(fields, ctx);
  engine::read(fields, "minForceToSound", _minForceToSound);
  engine::read(fields, "maxForceToSound", _maxForceToSound);
}

void HitAudio::onCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  engine::Component* body = collision.body.get();
  // A limb is recognised by its collider's object or its body's object; either one silences the
  // hit.
  if ((other && other->getComponent<DollPart>()) || (body && body->gameObject().getComponent<DollPart>())) return;
  float s = collision.relativeVelocity.length();
  if (!(s >= _minForceToSound)) return;
  // Guards the division below.
  if (_maxForceToSound == 0.0f) {
    engine::log::warnOnce("hit-audio-zero-max:" + gameObject().name(),
                          fmt::format("Impact sound of \"{}\" has a loudest speed of 0; it stays silent",
                                      gameObject().name()));
    return;
  }
  // With a maximum of 30, a speed of 15 gives 0.5 and 45 gives 1.5.
  Play(s / _maxForceToSound);
}

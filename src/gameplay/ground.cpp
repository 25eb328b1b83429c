/*
 * Turns a hard collision into dust and, during a recording, into one line of text that gives the
 * same dust later. The contact handler works out a strength from speed and mass, emits at the
 * contact points and hands strength and points to the replay sink. ShowDust parses that text and
 * emits directly, with no threshold or strength calculation of its own.
 */
#include "gameplay/ground.h"

#include <cmath>
#include <vector>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "gameplay/bomb_mark.h"
#include "gameplay/burst_params.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/replay_path.h"
#include "gameplay/run_hooks.h"
#include "physics/body.h"

namespace {

// The mark may sit on the collider's object or on the object of its body, so both are searched.
bool carriesBomb(const engine::Collision& c) {
  auto has = [](const engine::GameObject* g) {
    if (!g) return false;
    for (const auto& comp : g->components())
      if (comp->alive() && dynamic_cast<const BombMark*>(comp.get())) return true;
    return false;
  };
  engine::Component* body = c.body.get();
  return has(c.gameObject.get()) || (body && has(&body->gameObject()));
}

}  // namespace

void Ground::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "particleName", _particleName);
  engine::read(fields, "minForceToParticle", _minForceToParticle);
}

void Ground::start() { _path = ReplayPathOf(gameObject()); }

void Ground::onCollisionEnter(const engine::Collision& collision) {
  ParticleElement* dust = ParticlesManager::Get(_particleName);
  if (!dust) return;
  auto* body = dynamic_cast<physics::Body*>(collision.body.get());
  float otherSpeed = body ? body->velocity().length() : 0.0f;
  // Truncation comes before the comparison: with a minimum of 26, a sum of 26.5 passes as 26, but
  // 25.9 becomes 25 and raises nothing.
  float x = std::trunc(collision.relativeVelocity.length() + otherSpeed);
  // Written as a negation so that a speed that is not a number is rejected too.
  if (!(x >= _minForceToParticle)) return;
  float mass = body ? body->mass() : 0.0f;
  // An x of 40 with a mass of 4 gives 40 * (3 + 1) / 200 = 0.8, or 0.08 for a bomb. Without a body
  // the mass is 0, which leaves x / 200.
  float strength = x * (mass * 0.75f + 1.0f) / 200.0f;
  if (carriesBomb(collision)) strength *= kBombDustFactor;

  // The strength goes in first and already includes the bomb factor, so playback needs no
  // knowledge of the bomb.
  std::string text = burst_params::FormatNumber(strength);
  int n = 0;
  for (const engine::ContactPoint& p : collision.contacts) {
    if (n++ >= kMaxDustPoints) break;
    dust->Emit(p.point, 0.0f, strength);
    burst_params::AppendPoint(text, engine::Vec3{p.point, 0.0f});
  }
  if (GameHooks::Instanse()) ReplayEventSink::RecordIfRecording(_path, kShowDustEvent, text);
}

void Ground::ShowDust(const std::string& parameters) {
  ParticleElement* dust = ParticlesManager::Get(_particleName);
  if (!dust) return;
  auto burst = burst_params::Parse(parameters);
  if (!burst) return;
  for (const engine::Vec3& p : burst->points) dust->Emit(p.xy(), 0.0f, burst->strength);
}

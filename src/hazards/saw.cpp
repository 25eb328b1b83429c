/*
 * Adds sparks to the common blade: each update looks for objects of the chosen layers around the
 * saw and moves the emitter to the first one found, or switches it off when there is none. This
 * search is separate from the collisions that cut.
 */
#include "hazards/saw.h"

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "physics/collider.h"
#include "physics/layers.h"
#include "physics/world.h"
#include "render/particle_emitter.h"

void Saw::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  SawBlade::load(fields, ctx);
  std::vector<int> layers;
  engine::read(fields, "affectedLayers", layers);
  // Builds a bit mask: layers 9 and 10 give 512 + 1024 = 1536. Invalid numbers are skipped before
  // they reach the shift.
  for (int layer : layers)
    if (physics::Layers::valid(layer)) affectedLayers |= 1u << layer;
  engine::read(fields, "radius", radius);
}

void Saw::update() {
  SawBlade::update();
  render::ParticleEmitter* sparks = _particleSaw.get();
  physics::World* world = physics::World::of(engine());
  if (!sparks || !world) return;
  auto near = world->overlapCircle(transform().position().xy(), radius, affectedLayers);
  if (near.empty()) {
    sparks->gameObject().setActive(false);
    return;
  }
  sparks->gameObject().setActive(true);
  engine::Vec3 at = near.front()->gameObject().transform().position();
  sparks->transform().setPosition(at);
  // Looks along the position taken as a direction from the origin; at the origin there is none.
  if (at.x != 0 || at.y != 0) sparks->transform().setAngle(std::atan2(at.y, at.x) * engine::kRadToDeg);
  else
    engine::log::warnOnce("saw-sparks-no-direction:" + gameObject().name(),
                          fmt::format("Saw \"{}\": sparks at the origin have no direction to look along; turning skipped",
                                      gameObject().name()));
  // Started only when idle, as this runs every frame and the burst should not begin anew each
  // time.
  if (!sparks->isPlaying()) sparks->play();
}

/*
 * Supplies the bomb's own answers to the shared explosive logic: contact handling by the TNT flag,
 * effects, and matching kind.
 */
#include "hazards/bomb.h"

#include "engine/game_object.h"

void Bomb::onCollisionEnter(const engine::Collision& collision) { ContactRule(collision, _isTNT); }

Explosive::Rules Bomb::KindRules() const {
  return Rules{.hidesDescendants = true, .playsParticles = true, .debris = false, .glassEffect = false};
}

Explosive* Bomb::SameKindOn(engine::GameObject& object) const { return object.getComponent<Bomb>(); }

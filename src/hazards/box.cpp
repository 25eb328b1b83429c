/*
 * Breaks on a hard contact with anything, limb or not, and sets off only other boxes in its blast.
 */
#include "hazards/box.h"

#include "engine/game_object.h"

void Box::onCollisionEnter(const engine::Collision& collision) { ContactRule(collision, false); }

Explosive::Rules Box::KindRules() const {
  return Rules{.hidesDescendants = false, .playsParticles = false, .debris = true, .glassEffect = false};
}

Explosive* Box::SameKindOn(engine::GameObject& object) const { return object.getComponent<Box>(); }

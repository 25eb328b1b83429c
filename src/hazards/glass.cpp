/*
 * Breaks only when a limb hits it hard enough, and sets off only other panes in its blast.
 */
#include "hazards/glass.h"

#include "engine/game_object.h"

void Glass::onCollisionEnter(const engine::Collision& collision) { ContactRule(collision, true); }

Explosive::Rules Glass::KindRules() const {
  return Rules{.hidesDescendants = false, .playsParticles = true, .debris = true, .glassEffect = true};
}

Explosive* Glass::SameKindOn(engine::GameObject& object) const { return object.getComponent<Glass>(); }

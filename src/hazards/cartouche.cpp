/*
 * Hands a waiting case over to physics, with each part skipped when the object lacks that
 * component.
 */
#include "hazards/cartouche.h"

#include "engine/game_object.h"
#include "physics/body.h"
#include "physics/collider.h"

void Cartouche::Fall() {
  if (auto* body = gameObject().getComponent<physics::Body>()) {
    body->setKinematic(false);
    body->setUseGravity(true);
  }
  if (auto* collider = gameObject().getComponent<physics::Collider>()) collider->setEnabled(true);
}

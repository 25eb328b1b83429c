/*
 * Shifts a body's balance point to a marker placed in the template.
 */
#include "hazards/center_of_mass_setter.h"

#include "engine/game_object.h"
#include "engine/template_refs.h"
#include "physics/body.h"

void CenterOfMassSetter::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::refs::ResolveObject(fields, "center", ctx, _center);
}

void CenterOfMassSetter::awake() {
  engine::GameObject* marker = _center.get();
  if (!marker) return;
  // Reparenting comes first so that the local position read next is relative to this object.
  marker->setParent(&gameObject(), true);
  if (auto* body = gameObject().getComponent<physics::Body>()) body->setCenterOfMass(marker->transform().localPosition().xy());
}

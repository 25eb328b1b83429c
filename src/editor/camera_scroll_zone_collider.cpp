/*
 * Tests at each update whether the pointer's world point lies in the collider beside it and keeps
 * the answer in _enters, which InZone reads.
 */
#include "editor/camera_scroll_zone_collider.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "physics/collider.h"
#include "render/camera.h"

void CameraScrollZoneCollider::update() {
  const engine::Input& in = engine().input();
  physics::Collider* collider = gameObject().getComponent<physics::Collider>();
  render::Camera* camera = render::Camera::main(engine());
  // Without a collider or a main camera the pointer counts as outside.
  bool inside = collider && camera && !in.pointerBlocked &&
                collider->overlapsPoint(camera->screenToWorldPoint(in.pointer));
  // Enter +1, leave -1, as the pointer crosses the collider's edge.
  if (inside && _enters <= 0) ++_enters;
  else if (!inside && _enters > 0) --_enters;
}

/*
 * Ties the bullet flag of the Body on the same object to this component's enabled state; disabling
 * clears the flag even when the Body's own fields had set it.
 */
#include "physics/anti_tunnelling.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "physics/body.h"

namespace physics {

void AntiTunnelling::onEnable() {
  if (Body* b = gameObject().getComponent<Body>()) b->setBullet(true);
  else engine::log::warnOnce("anti-tunnel:" + gameObject().name(),
                             fmt::format("AntiTunnelling on {} has no Body on its object; it does nothing", gameObject().name()));
}

void AntiTunnelling::onDisable() {
  if (Body* b = gameObject().getComponent<Body>()) b->setBullet(false);
}

}  // namespace physics

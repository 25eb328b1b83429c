#include "tween/transform_tweens.h"

namespace tween {

// The setters capture the transform itself: the target's guard kills the tween before its
// object (and so the transform) is freed.

Tween move(engine::Transform& t, engine::Vec3 end, float duration) {
  return to<engine::Vec3>(
      Target(&t, "position"), [&t] { return t.position(); }, [&t](const engine::Vec3& v) { t.setPosition(v); }, end,
      duration);
}

Tween moveLocal(engine::Transform& t, engine::Vec3 end, float duration) {
  return to<engine::Vec3>(
      Target(&t, "localPosition"), [&t] { return t.localPosition(); },
      [&t](const engine::Vec3& v) { t.setLocalPosition(v); }, end, duration);
}

Tween scaleLocal(engine::Transform& t, engine::Vec3 end, float duration) {
  return to<engine::Vec3>(
      Target(&t, "localScale"), [&t] { return t.localScale(); }, [&t](const engine::Vec3& v) { t.setLocalScale(v); },
      end, duration);
}

Tween rotateLocal(engine::Transform& t, float degrees, float duration) {
  return to<float>(
      Target(&t, "localAngle"), [&t] { return t.localAngle(); }, [&t](const float& a) { t.setLocalAngle(a); },
      degrees, duration);
}

}  // namespace tween

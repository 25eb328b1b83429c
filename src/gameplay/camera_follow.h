#pragma once
// The follow camera of the game, replay and menu scenes. While following, the camera glides after
// its target (critically damped, `_time` seconds), zooms out the farther the target runs ahead
// (the view grows by `_zoom` per unit of distance), shakes on explosions and wind, and keeps its
// vignette sized to the view so it always covers the same part of the screen.
//
// Sits on the object of an orthographic render::Camera. Without a target nothing happens. The
// gliding uses game time, so it stands still while the game is paused; a shake fades out in real
// time, so a pause does not hold it (the camera only stops jittering).
//
// Template fields: "time", "zoom", "isFollowTarget", "vignette" (path to an object with a
// SpriteRenderer), "targetCoin" (path to the point reward coins fly to).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace render {
class Camera;
class SpriteRenderer;
}  // namespace render
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CameraFollow : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;

  // The camera on the same object, taken when created; nullptr without one.
  render::Camera* Camera() const { return _camera.get(); }

  // What the camera follows; nullptr when none is set or it is gone.
  engine::Transform* Target() const;
  void SetTarget(engine::Transform* target);
  bool IsFollowTarget() const { return _isFollowTarget; }
  void SetIsFollowTarget(bool follow) { _isFollowTarget = follow; }

  // The camera's orthographic size (0 without a camera).
  float OrthoSize() const;
  void SetOrthoSize(float size);

  // Jumps to the target's x and y (keeping the camera's z) and back to the original size.
  void SetPositionToTarget();
  // Starts a shake of `strength` units that fades to nothing over `duration` seconds.
  void Shake(float duration, float strength);

  // The current shake strength (0 when not shaking).
  float ShakeStrength() const { return _shakeStrength; }
  float OriginOrtho() const { return _originOrtho; }
  // The size the zoom glides toward this frame: the original size grown by the target's lead.
  float WantedOrthoSize() const { return _newOrtho; }

  // The point reward coins fly to.
  engine::Handle<engine::GameObject> targetCoin;

 private:
  engine::Routine ShakeRoutine(float duration, float strength);
  void ScaleVignette();

  engine::Handle<render::Camera> _camera;
  engine::Handle<engine::GameObject> _target;
  bool _isFollowTarget = false;
  float _time = 1;
  float _zoom = 0.1f;
  engine::Handle<render::SpriteRenderer> _vignette;
  engine::Vec3 _vignetteScale{1, 1, 1};

  float _originOrtho = 0;
  engine::Vec3 _velocity{};
  float _orthoVelocity = 0;
  engine::Vec3 _newPosition{};
  float _newOrtho = 0;
  float _shakeStrength = 0;
};

/*
 * Moves a camera toward its target each frame and derives the view size from the distance still
 * left, then scales the vignette by the same ratio as the view. The size found in awake is the
 * base for zoom, reset and vignette, and start fixes the vignette's base scale from it being
 * unzoomed. A shake runs as a separate routine that only writes the current strength; update turns
 * that strength into random offsets, so a shake shows only while the camera is following a target.
 */
#include "gameplay/camera_follow.h"

#include <cmath>

#include "anim/smooth_damp.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "gameplay/effects_tuning.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"

void CameraFollow::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "time", _time);
  engine::read(fields, "zoom", _zoom);
  engine::read(fields, "isFollowTarget", _isFollowTarget);
  std::string vignette = engine::get<std::string>(fields, "vignette", "");
  std::string coin = engine::get<std::string>(fields, "targetCoin", "");
  // The paths are captured by value because the local strings are gone when this deferred step
  // runs.
  ctx.later([this, &ctx, vignette, coin] {
    if (!vignette.empty())
      if (engine::GameObject* g = ctx.resolve(vignette)) _vignette = g->getComponent<render::SpriteRenderer>();
    if (!coin.empty())
      if (engine::GameObject* g = ctx.resolve(coin)) targetCoin = g;
  });
}

void CameraFollow::awake() {
  _camera = gameObject().getComponent<render::Camera>();
  if (!_camera) {
    engine::log::warnOnce("camera-follow-no-camera:" + gameObject().name(),
                          fmt::format("Follow camera \"{}\" has no camera; it does nothing", gameObject().name()));
    return;
  }
  _originOrtho = _camera->orthographicSize();
}

void CameraFollow::start() {
  render::SpriteRenderer* vignette = _vignette.get();
  if (!vignette || !_camera) return;
  engine::Vec3 s = vignette->transform().localScale();
  // Only the width follows the screen's shape: an aspect twice the reference doubles x. The result
  // is kept as the base that ScaleVignette multiplies.
  s.x *= _camera->aspect() / effects_tuning::kReferenceAspect;
  _vignetteScale = s;
  vignette->transform().setLocalScale(s);
}

engine::Transform* CameraFollow::Target() const {
  engine::GameObject* g = _target.get();
  return g ? &g->transform() : nullptr;
}

void CameraFollow::SetTarget(engine::Transform* target) {
  _target = target ? engine::Handle<engine::GameObject>(&target->gameObject()) : engine::Handle<engine::GameObject>();
}

float CameraFollow::OrthoSize() const { return _camera ? _camera->orthographicSize() : 0.0f; }

void CameraFollow::SetOrthoSize(float size) {
  if (render::Camera* cam = _camera.get()) cam->setOrthographicSize(size);
}

void CameraFollow::update() {
  engine::Transform* target = Target();
  render::Camera* cam = _camera.get();
  if (!target || !cam) return;
  if (_isFollowTarget) {
    const float dt = engine().time().deltaTime();
    engine::Transform& self = transform();
    engine::Vec3 here = self.position();
    engine::Vec3 goal = target->position();
    // Taking the camera's own z as the goal keeps its depth and leaves only x and y to glide.
    goal.z = here.z;
    _newPosition = anim::smoothDamp(here, goal, _velocity, _time, anim::kNoSpeedLimit, dt);
    // The offsets do not depend on the frame time, so without the time scale test the camera would
    // keep jittering during a pause.
    if (_shakeStrength > 0 && engine().time().timeScale > 0) {
      engine::Random& random = engine().random();
      _newPosition.x += random.range(-_shakeStrength, _shakeStrength);
      _newPosition.y += random.range(-_shakeStrength, _shakeStrength);
    }
    self.setPosition(_newPosition);
    float d = engine::distance(goal.xy(), _newPosition.xy());
    // With an original size of 5, a zoom of 0.1 and a distance of 10, the wanted size is 5 * (10 *
    // 0.1 + 1) = 10. At distance 0 it is the original size.
    _newOrtho = _originOrtho * (d * _zoom + 1);
    SetOrthoSize(anim::smoothDamp(OrthoSize(), _newOrtho, _orthoVelocity, _time, anim::kNoSpeedLimit, dt));
  }
  ScaleVignette();
}

void CameraFollow::ScaleVignette() {
  render::SpriteRenderer* vignette = _vignette.get();
  float size = OrthoSize();
  if (!vignette || std::isnan(size)) return;
  if (!(_originOrtho != 0) || !std::isfinite(_originOrtho)) {
    engine::log::warnOnce("camera-follow-origin-size",
                          "The follow camera started with an unusable size; its vignette is not rescaled");
    return;
  }
  // Scales from the stored base, not from the current scale, which would compound frame after
  // frame. A view grown from 5 to 10 doubles the vignette.
  vignette->transform().setLocalScale(_vignetteScale * (size / _originOrtho));
}

void CameraFollow::SetPositionToTarget() {
  engine::Transform* target = Target();
  if (!target) return;
  engine::Vec3 here = transform().position();
  transform().setPosition(engine::Vec3{target->position().x, target->position().y, here.z});
  SetOrthoSize(_originOrtho);
}

void CameraFollow::Shake(float duration, float strength) {
  if (!std::isfinite(duration) || !std::isfinite(strength)) {
    engine::log::warnOnce("camera-shake-nan", "A camera shake with a length or strength that is not a number is skipped");
    return;
  }
  startRoutine(ShakeRoutine(duration, strength));
}

engine::Routine CameraFollow::ShakeRoutine(float duration, float strength) {
  _shakeStrength = strength;
  float t = 0;
  // A duration of zero or less skips the loop, so the division below never sees it and the
  // strength goes straight back to 0.
  while (t < duration) {
    co_await engine::wait::EndOfFrame{};
    // Fades linearly: a shake of 0.4 over 2 seconds has 0.4 * (1 - 0.25) = 0.3 left after half a
    // second.
    _shakeStrength = strength * (1 - engine::clamp01(t / duration));
    t += engine().time().unscaledDeltaTime;
  }
  _shakeStrength = 0;
}

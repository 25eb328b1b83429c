/*
 * Places a sprite from the camera's pan and zoom measured against values captured in start. Each
 * late update computes position and scale afresh from those origins, not from the previous frame,
 * so rounding errors do not add up.
 */
#include "gameplay/parallax.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "gameplay/effects_tuning.h"
#include "render/camera.h"

void Parallax::load(const nlohmann::json& fields, engine::LoadContext&) {
  // Read into a local so that the template's value passes through the clamp in SetStrength.
  float strength = _strength;
  engine::read(fields, "strength", strength);
  SetStrength(strength);
  engine::read(fields, "zCoeff", _zCoeff);
}

void Parallax::SetStrength(float strength) {
  // Tested first because std::clamp would let NaN through.
  if (std::isnan(strength)) {
    engine::log::warnOnce("parallax-strength-nan", "A parallax strength that is not a number is ignored");
    return;
  }
  constexpr float kMax = effects_tuning::kMaxParallaxStrength;
  _strength = std::clamp(strength, -kMax, kMax);
}

void Parallax::start() {
  _originPosition = transform().position();
  _originScale = transform().localScale();
  _camera = render::Camera::main(engine());
  if (render::Camera* cam = _camera.get()) {
    _cameraOriginOrtho = cam->orthographicSize();
    _cameraOriginPosition = cam->transform().position();
  } else {
    engine::log::warnOnce("parallax-no-camera", "A parallax backdrop found no camera; it stays where it is");
  }
  started_ = true;
}

void Parallax::lateUpdate() {
  render::Camera* cam = _camera.get();
  if (!started_ || !cam) return;
  const float size = cam->orthographicSize();
  if (std::isnan(size)) return;
  // The starting size is the divisor below, so zero, infinity and NaN are all turned away.
  if (!(_cameraOriginOrtho != 0) || !std::isfinite(_cameraOriginOrtho)) {
    engine::log::warnOnce("parallax-camera-size",
                          "A parallax backdrop saw its camera start with an unusable size; it stays where it is");
    return;
  }
  const float s = _strength;
  const engine::Vec3 camPos = cam->transform().position();
  _orthoDiff = size / _cameraOriginOrtho;
  _cameraPositionDiff = camPos.xy() - _cameraOriginPosition.xy();
  const engine::Vec2 origin = _originPosition.xy();
  const engine::Vec2 b = _cameraPositionDiff;
  // Follow a part of the pan, then spread away from the camera by a part of the zoom.
  const engine::Vec2 xy = origin + s * (b + (origin + s * b - camPos.xy()) * (_orthoDiff - 1));
  _newPosition = engine::Vec3{xy, _originPosition.z + s * _zCoeff};
  transform().setPosition(_newPosition);
  transform().setLocalScale(_originScale * ((_orthoDiff - 1) * s + 1));
}

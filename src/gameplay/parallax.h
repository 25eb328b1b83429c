#pragma once
// One backdrop sprite that seems to lie at a depth: it follows a fraction (Strength) of the main
// camera's movement and zoom since its first frame. Strength 0 stays put in the world; strength 1
// moves and scales with the camera, so it keeps its place and size on the screen. Its z is pushed
// back by Strength x ZCoeff, so stronger elements draw behind weaker ones.
//
// Runs in the late update, after the follow camera has moved. While the camera's size is not a
// number the element keeps its last position and scale.
//
// Template fields: "strength", "zCoeff".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace render {
class Camera;
}

class Parallax : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void lateUpdate() override;

  float Strength() const { return _strength; }
  // Clamped to [-1, 1]; a value that is not a number is ignored (logged once).
  void SetStrength(float strength);
  float ZCoeff() const { return _zCoeff; }
  void SetZCoeff(float zCoeff) { _zCoeff = zCoeff; }

 private:
  float _strength = 0;
  float _zCoeff = 0;
  bool started_ = false;

  engine::Vec3 _originPosition{};
  engine::Vec3 _originScale{1, 1, 1};
  engine::Handle<render::Camera> _camera;
  float _cameraOriginOrtho = 0;
  engine::Vec3 _cameraOriginPosition{};
  float _orthoDiff = 1;
  engine::Vec2 _cameraPositionDiff{};
  engine::Vec3 _newPosition{};
};

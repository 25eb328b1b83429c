#pragma once
// CameraScrollAndZoom: the level editor's camera. A drag of the editing area (mouse or one
// finger) moves the camera once the pointer has left a dead zone around the press, and keeps the
// world point under the pointer there; optional inertia glides on after the release. A pinch,
// the wheel or two keys zoom, keeping the point under the cursor in place. The camera's x and y
// never leave the scroll area. Drags and zooms count only in the editing area (PointerInZone).
//
// Template fields (all optional): "scrollZ", "scrollThreshold", "scrollArea" [x, y, w, h],
// "inertia", "inertiaRate", "zoomType" ("Orthographic", "PositionZ", "FieldOfView"),
// "isZoomToCursor", "isZoomByMouseWheel", "zoomInKey", "zoomOutKey" (key codes), "minZoom",
// "maxZoom", "mouseWheelZoomSpeed", "keysZoomSpeed", "touchesZoomSpeed", "isLinearZoomSpeed",
// "scrollZoneCollider", "scrollZoneUI" (paths below the template's root).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "render/rect.h"

namespace render {
class Camera;
}
class CameraScrollZoneCollider;
class CameraScrollZoneUI;

namespace camera_scroll_tuning {
constexpr float kInertiaRestSquared = 0.001f;  // squared glide (world units a frame) that counts as rest
constexpr float kPinchScale = 20.0f;           // pinch pixels to zoom, per screen height
}  // namespace camera_scroll_tuning

class CameraScrollAndZoom : public engine::Component {
 public:
  enum class CameraZoomType { Orthographic = 0, PositionZ = 1, FieldOfView = 2 };

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;

  bool PointerInZone() const;
  render::Camera* Camera();
  void Zoom(float amount);
  float GetZoom();
  void SetZoom(float value);
  // Whether the camera moves in this frame (a drag past the dead zone, or a zoom to the cursor).
  bool IsMoving() const { return _isMoving; }
  bool IsGliding() const { return _gliding; }

  float ScrollZ() const { return _scrollZ; }
  void SetScrollZ(float v) { _scrollZ = v; }
  float ScrollThreshold() const { return _scrollThreshold; }
  void SetScrollThreshold(float v) { _scrollThreshold = v; }
  render::Rect ScrollArea() const { return _scrollArea; }
  void SetScrollArea(render::Rect v) { _scrollArea = v; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool v) { _inertia = v; }
  float InertiaRate() const { return _inertiaRate; }
  void SetInertiaRate(float v) { _inertiaRate = v; }
  CameraZoomType ZoomType() const { return _zoomType; }
  void SetZoomType(CameraZoomType v) { _zoomType = v; }
  bool IsZoomToCursor() const { return _isZoomToCursor; }
  void SetIsZoomToCursor(bool v) { _isZoomToCursor = v; }
  bool IsZoomByMouseWheel() const { return _isZoomByMouseWheel; }
  void SetIsZoomByMouseWheel(bool v) { _isZoomByMouseWheel = v; }
  int ZoomInKey() const { return _zoomInKey; }
  void SetZoomInKey(int v) { _zoomInKey = v; }
  int ZoomOutKey() const { return _zoomOutKey; }
  void SetZoomOutKey(int v) { _zoomOutKey = v; }
  float MinZoom() const { return _minZoom; }
  void SetMinZoom(float v) { _minZoom = v; }
  float MaxZoom() const { return _maxZoom; }
  void SetMaxZoom(float v) { _maxZoom = v; }
  float MouseWheelZoomSpeed() const { return _mouseWheelZoomSpeed; }
  void SetMouseWheelZoomSpeed(float v) { _mouseWheelZoomSpeed = v; }
  float KeysZoomSpeed() const { return _keysZoomSpeed; }
  void SetKeysZoomSpeed(float v) { _keysZoomSpeed = v; }
  float TouchesZoomSpeed() const { return _touchesZoomSpeed; }
  void SetTouchesZoomSpeed(float v) { _touchesZoomSpeed = v; }
  bool IsLinearZoomSpeed() const { return _isLinearZoomSpeed; }
  void SetIsLinearZoomSpeed(bool v) { _isLinearZoomSpeed = v; }
  void SetScrollZoneUI(CameraScrollZoneUI* zone);
  void SetScrollZoneCollider(CameraScrollZoneCollider* zone);

  // A point of the camera's scroll area: x and y clamped into it.
  engine::Vec3 ClampToArea(engine::Vec3 p) const;

 private:
  engine::Vec3 WorldPoint(engine::Vec2 screen);
  engine::Routine InertiaRoutine();
  void StopInertia();
  bool ZoneAssigned() const;

  float _scrollZ = 0;
  float _scrollThreshold = 10;
  render::Rect _scrollArea{-50, -50, 100, 100};
  bool _inertia = false;
  float _inertiaRate = 1;
  CameraZoomType _zoomType = CameraZoomType::Orthographic;
  bool _isZoomToCursor = true;
  bool _isZoomByMouseWheel = true;
  int _zoomInKey = 0;
  int _zoomOutKey = 0;
  float _minZoom = 1;
  float _maxZoom = 100;
  float _mouseWheelZoomSpeed = 1;
  float _keysZoomSpeed = 10;
  float _touchesZoomSpeed = 1;
  bool _isLinearZoomSpeed = false;
  engine::Handle<CameraScrollZoneCollider> _scrollZoneCollider;
  engine::Handle<CameraScrollZoneUI> _scrollZoneUI;
  bool _hasZoneCollider = false;  // assigned (a dead zone still counts as assigned)
  bool _hasZoneUI = false;

  engine::Handle<render::Camera> _camera;
  int _touches = 0;
  engine::Vec3 _cursorPosition{};
  engine::Vec3 _lastCursorPosition{};
  engine::Vec2 _startCursorPosition2D{};
  bool _breakThreshold = false;
  engine::Vec2 _cursorPosition2D{};
  engine::Vec2 _lastCursorPosition2D{};
  float _lastPinch = 0;
  bool _isMoving = false;
  bool _isScrollStart = false;
  engine::Vec3 _scrollShift{};
  float _zoomShift = 0;
  bool _isStartInZone = true;
  float _fieldOfView = 60;  // FieldOfView zoom on an orthographic camera: kept, not drawn
  engine::RoutineHandle _inertiaRoutine;
  bool _gliding = false;
};

/*
 * Scrolls and zooms a camera from each frame's input. update first handles a release, using the
 * movement flag of the frame before, then zooms, reads the cursor, handles pinch and press, and
 * scrolls last. Scrolling compares the world point saved under the cursor with the one there now
 * and moves the camera by the difference. That difference stays in _scrollShift, which
 * InertiaRoutine goes on applying and shrinking after the release. Zooming to the cursor uses the
 * same path: Zoom only raises _isMoving, and the scroll step does the shift.
 */
#include "editor/camera_scroll_and_zoom.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "editor/camera_scroll_zone_collider.h"
#include "editor/camera_scroll_zone_ui.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "render/camera.h"

using engine::Vec2;
using engine::Vec3;

void CameraScrollAndZoom::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "scrollZ", _scrollZ);
  engine::read(f, "scrollThreshold", _scrollThreshold);
  std::vector<float> area;
  engine::read(f, "scrollArea", area);
  // Only a list of exactly four numbers replaces the area already set.
  if (area.size() == 4) _scrollArea = {area[0], area[1], area[2], area[3]};
  engine::read(f, "inertia", _inertia);
  engine::read(f, "inertiaRate", _inertiaRate);
  std::string type;
  engine::read(f, "zoomType", type);
  // An empty, "Orthographic" or unknown name leaves the current zoom type as it is.
  if (type == "PositionZ") _zoomType = CameraZoomType::PositionZ;
  else if (type == "FieldOfView") _zoomType = CameraZoomType::FieldOfView;
  else if (!type.empty() && type != "Orthographic") engine::log::warn("CameraScrollAndZoom: unknown zoomType \"{}\"", type);
  engine::read(f, "isZoomToCursor", _isZoomToCursor);
  engine::read(f, "isZoomByMouseWheel", _isZoomByMouseWheel);
  engine::read(f, "zoomInKey", _zoomInKey);
  engine::read(f, "zoomOutKey", _zoomOutKey);
  engine::read(f, "minZoom", _minZoom);
  engine::read(f, "maxZoom", _maxZoom);
  engine::read(f, "mouseWheelZoomSpeed", _mouseWheelZoomSpeed);
  engine::read(f, "keysZoomSpeed", _keysZoomSpeed);
  engine::read(f, "touchesZoomSpeed", _touchesZoomSpeed);
  engine::read(f, "isLinearZoomSpeed", _isLinearZoomSpeed);
  std::string zoneCollider, zoneUI;
  engine::read(f, "scrollZoneCollider", zoneCollider);
  engine::read(f, "scrollZoneUI", zoneUI);
  if (!zoneCollider.empty())
    ctx.later([this, &ctx, zoneCollider] {
      // The context is captured by reference, so it must still be alive when this deferred call
      // runs. A path that does not resolve leaves the zone unassigned.
      if (auto* g = ctx.resolve(zoneCollider)) SetScrollZoneCollider(g->getComponent<CameraScrollZoneCollider>());
    });
  if (!zoneUI.empty())
    ctx.later([this, &ctx, zoneUI] {
      if (auto* g = ctx.resolve(zoneUI)) SetScrollZoneUI(g->getComponent<CameraScrollZoneUI>());
    });
}

void CameraScrollAndZoom::SetScrollZoneUI(CameraScrollZoneUI* zone) {
  _scrollZoneUI = zone;
  _hasZoneUI = zone != nullptr;
}

void CameraScrollAndZoom::SetScrollZoneCollider(CameraScrollZoneCollider* zone) {
  _scrollZoneCollider = zone;
  _hasZoneCollider = zone != nullptr;
}

bool CameraScrollAndZoom::ZoneAssigned() const { return _hasZoneCollider || _hasZoneUI; }

// With no zone assigned the pointer counts as inside everywhere. Otherwise either zone is enough,
// and one that has since gone counts as not containing the pointer, rather than lifting the
// restriction.
bool CameraScrollAndZoom::PointerInZone() const {
  if (!ZoneAssigned()) return true;
  const CameraScrollZoneCollider* c = _scrollZoneCollider.get();
  const CameraScrollZoneUI* u = _scrollZoneUI.get();
  return (c && c->InZone()) || (u && u->InZone());
}

render::Camera* CameraScrollAndZoom::Camera() {
  // Looked up on first use, and again whenever the handle is empty.
  if (!_camera) _camera = gameObject().getComponent<render::Camera>();
  return _camera.get();
}

float CameraScrollAndZoom::GetZoom() {
  switch (_zoomType) {
    case CameraZoomType::Orthographic: return Camera() ? Camera()->orthographicSize() : 0;
    case CameraZoomType::PositionZ: return transform().position().z;
    case CameraZoomType::FieldOfView: return _fieldOfView;
  }
  return 0;
}

void CameraScrollAndZoom::SetZoom(float value) {
  switch (_zoomType) {
    case CameraZoomType::Orthographic:
      if (Camera()) Camera()->setOrthographicSize(value);
      break;
    case CameraZoomType::PositionZ: {
      Vec3 p = transform().position();
      transform().setPosition(Vec3{p.x, p.y, value});
      break;
    }
    case CameraZoomType::FieldOfView: _fieldOfView = value; break;
  }
}

void CameraScrollAndZoom::Zoom(float amount) {
  float z = GetZoom();
  if (!_isLinearZoomSpeed) {
    // Steps grow from 1x at the minimum to 3x at the maximum, so zooming feels even.
    float factor = 1;
    // Equal limits would make the division below divide by zero.
    if (_minZoom != _maxZoom) {
      // With limits 1 and 100, zoom 49.5 and amount 1, b is 0.5 and the factor 2, so the zoom
      // becomes 51.5.
      float b = (z + amount - _minZoom) / (_maxZoom - _minZoom);
      factor = b < 0 ? 1 : 1 + 2 * std::min(b, 1.0f);
    }
    amount *= factor;
    _zoomShift = amount;
  }
  // std::clamp needs its low bound first, so the limits are sorted; a minimum set above the
  // maximum still gives a valid range.
  SetZoom(std::clamp(z + amount, std::min(_minZoom, _maxZoom), std::max(_minZoom, _maxZoom)));
  if (_isZoomToCursor) _isMoving = true;
}

Vec3 CameraScrollAndZoom::WorldPoint(Vec2 screen) {
  render::Camera* camera = Camera();
  if (!camera) return {};
  Vec2 w = camera->screenToWorldPoint(screen);
  return {w.x, w.y, transform().position().z + _scrollZ};
}

// The area's x and y are its low corner: the default area lets both coordinates run from -50 to
// 50. Width and height must not be negative, or the bounds given to std::clamp would be reversed.
Vec3 CameraScrollAndZoom::ClampToArea(Vec3 p) const {
  return {std::clamp(p.x, _scrollArea.x, _scrollArea.x + _scrollArea.w),
          std::clamp(p.y, _scrollArea.y, _scrollArea.y + _scrollArea.h), p.z};
}

void CameraScrollAndZoom::update() {
  const engine::Input& in = engine().input();
  const bool held = in.pointerHeld || in.touchCount() > 0;

  // Must come before the flags are cleared: _isMoving still describes the previous frame, so a
  // plain click that never left the dead zone starts no glide.
  if (_isMoving && in.pointerReleased) {
    StopInertia();
    if (_inertia) {
      _gliding = true;
      _inertiaRoutine = startRoutine(InertiaRoutine());
    }
  }
  _isMoving = false;
  _isScrollStart = false;

  if (_isZoomByMouseWheel && PointerInZone()) {
    if (in.wheel > 0) Zoom(-_mouseWheelZoomSpeed);
    else if (in.wheel < 0) Zoom(_mouseWheelZoomSpeed);
  }
  const float dt = engine().time().deltaTime();
  // Keys act in every frame they are held, so their speed is scaled by the frame time; the wheel
  // adds a full step instead. Key code 0 means no key.
  if (_zoomInKey && in.keyHeld(_zoomInKey)) Zoom(-_keysZoomSpeed * dt);
  if (_zoomOutKey && in.keyHeld(_zoomOutKey)) Zoom(_keysZoomSpeed * dt);

  _cursorPosition2D = in.pointer;
  // Read after the wheel and key zoom, so this point already reflects the new zoom and its
  // distance from the saved point is what the scroll must undo.
  _cursorPosition = WorldPoint(_cursorPosition2D);

  // A finger added or lifted: start from here, so the camera does not jump.
  if (in.touchCount() != _touches) {
    _lastCursorPosition2D = _cursorPosition2D;
    _lastCursorPosition = _cursorPosition;
    _touches = in.touchCount();
    // Without a fresh start distance, the first pinch frame would zoom by the difference from an
    // older pinch.
    if (_touches > 1) _lastPinch = engine::distance(in.touches[0].position, in.touches[1].position);
  }
  if (in.touchCount() > 1 && PointerInZone()) {
    float pinch = engine::distance(in.touches[0].position, in.touches[1].position);
    float height = static_cast<float>(std::max(1, engine().screenHeight()));
    // Spreading the fingers gives a negative amount, which lowers the zoom value. At speed 1 and a
    // screen height of 1000, spreading by 50 pixels gives -50 * 20 / 1000 = -1.
    Zoom((_lastPinch - pinch) * _touchesZoomSpeed * camera_scroll_tuning::kPinchScale / height);
    _lastPinch = pinch;
  }

  if (in.pointerPressed) {
    _startCursorPosition2D = _cursorPosition2D;
    _breakThreshold = false;
    _isScrollStart = true;
    _lastCursorPosition2D = _cursorPosition2D;
    _lastCursorPosition = _cursorPosition;
    StopInertia();
  }

  if (held) {
    // Once the threshold is passed the flag holds until the next press, so moving back near the
    // start does not interrupt the drag.
    if (_breakThreshold || engine::distance(_cursorPosition2D, _startCursorPosition2D) > _scrollThreshold) {
      _breakThreshold = true;
      _isMoving = true;
    } else if (_isMoving) {
      // A zoom to the cursor while the press is still in its dead zone: move by the zoom only.
      Vec3 lastUnderNewZoom = WorldPoint(_lastCursorPosition2D);
      // The shift below then equals the saved point minus the same screen point under the new
      // zoom, so the pointer's own small motion drops out.
      _lastCursorPosition = _lastCursorPosition - (lastUnderNewZoom - _cursorPosition);
    }
  }

  if (ZoneAssigned()) {
    if (in.pointerPressed) _isStartInZone = PointerInZone();
    // A drag has to begin in the zone and still be there; this also cancels a move raised by a
    // zoom.
    if (!(_isStartInZone && PointerInZone())) _isMoving = false;
  }

  if (_isMoving) {
    _scrollShift = _lastCursorPosition - _cursorPosition;
    Vec3 p = transform().position();
    transform().setPosition(ClampToArea(Vec3{p.x + _scrollShift.x, p.y + _scrollShift.y, p.z + _scrollShift.z}));
    // This restores the saved point, so the drag keeps the world point it grabbed, even while the
    // area's edge holds the camera back.
    _cursorPosition = _cursorPosition + _scrollShift;
  }

  _lastCursorPosition2D = _cursorPosition2D;
  _lastCursorPosition = _cursorPosition;
}

void CameraScrollAndZoom::StopInertia() {
  if (_inertiaRoutine) stopRoutine(_inertiaRoutine);
  _inertiaRoutine = {};
  _gliding = false;
}

engine::Routine CameraScrollAndZoom::InertiaRoutine() {
  for (;;) {
    co_await engine::wait::EndOfFrame{};
    const float sq = _scrollShift.x * _scrollShift.x + _scrollShift.y * _scrollShift.y + _scrollShift.z * _scrollShift.z;
    // Written as a negated test so that a NaN shift also ends the glide.
    if (!(sq > camera_scroll_tuning::kInertiaRestSquared)) break;
    // The decay of one frame takes at most the whole glide: a factor above 1 would reverse it
    // and make it grow without end.
    float k = std::min(1.0f, _inertiaRate * engine().time().deltaTime());
    // At rate 1 and a frame time of 0.02, each frame keeps 98% of the shift.
    _scrollShift = _scrollShift - _scrollShift * k;
    Vec3 p = transform().position();
    Vec3 to = ClampToArea(Vec3{p.x + _scrollShift.x, p.y + _scrollShift.y, p.z});
    transform().setPosition(Vec3{to.x, to.y, p.z + _scrollShift.z});
  }
  _gliding = false;
}

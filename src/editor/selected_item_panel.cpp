/*
 * Turns presses on the handles into moves, turns and stretches of one selected level item. A press
 * records starting values (position, scale and pointer, or an angle offset) and raises a flag, and
 * the release lowers it. While a flag is up, lateUpdate works the item out afresh from those
 * starting values, so rounding does not build up over a drag. It then clamps the item to the
 * scroll area and refits the frame. Show has to come first, because the drags do not start without
 * an item.
 */
#include "editor/selected_item_panel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "editor/camera_scroll_and_zoom.h"
#include "editor/level_item.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "frontend/my_button.h"
#include "engine/template_refs.h"
#include "render/camera.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void SelectedItemPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  using engine::refs::ResolveComponent;
  using engine::refs::ResolveObject;
  ResolveComponent(f, "cameraScrollAndZoom", ctx, _cameraScrollAndZoom);
  ResolveComponent(f, "selectedButton", ctx, _selectedButton);
  ResolveObject(f, "rotators", ctx, _rotators);
  ResolveComponent(f, "rotatorButton", ctx, _rotatorButton);
  ResolveComponent(f, "snapRotatorButton", ctx, _snapRotatorButton);
  ResolveObject(f, "scalers", ctx, _scalers);
  ResolveComponent(f, "scalerRButton", ctx, _scalerRButton);
  ResolveComponent(f, "scalerLButton", ctx, _scalerLButton);
  ResolveComponent(f, "scalerUButton", ctx, _scalerUButton);
  ResolveComponent(f, "scalerDButton", ctx, _scalerDButton);
  engine::read(f, "rotationSnap", _rotationSnap);
}

void SelectedItemPanel::awake() {
  _canvas = gameObject().getComponentInParent<ui::Canvas>();
  // The move handle is also the frame: Place positions, turns and sizes this rectangle.
  if (MyButton* b = _selectedButton.get()) _selectedButtonRect = ui::rectOf(b->gameObject());
  auto wire = [](MyButton* b, MyButton::Listener down, MyButton::Listener up) {
    // A handle missing from the template is skipped, and the others still work.
    if (!b) return;
    b->AddOnDownListener(std::move(down));
    b->AddOnUpListener(std::move(up));
  };
  wire(_rotatorButton.get(), [this] { StartRotation(false); }, [this] { StopRotation(); });
  wire(_snapRotatorButton.get(), [this] { StartRotation(true); }, [this] { StopRotation(); });
  wire(_scalerRButton.get(), [this] { StartScaling(ScalerDir::Right); }, [this] { StopScaling(); });
  wire(_scalerLButton.get(), [this] { StartScaling(ScalerDir::Left); }, [this] { StopScaling(); });
  wire(_scalerUButton.get(), [this] { StartScaling(ScalerDir::Up); }, [this] { StopScaling(); });
  wire(_scalerDButton.get(), [this] { StartScaling(ScalerDir::Down); }, [this] { StopScaling(); });
  wire(_selectedButton.get(), [this] { StartMoving(); }, [this] { StopMoving(); });
}

void SelectedItemPanel::Show(LevelItem& levelItem) {
  _levelItem = &levelItem;
  gameObject().setActive(true);
  if (engine::GameObject* r = _rotators.get()) r->setActive(levelItem.IsRotatable());
  if (engine::GameObject* s = _scalers.get()) s->setActive(levelItem.IsScalable());
  // Fitted at once, so the frame does not stay where the previous item was until the next
  // lateUpdate.
  Place();
}

void SelectedItemPanel::Hide() {
  _levelItem.reset();
  // A flag left up would carry the drag over to the next item shown, with the starting values of
  // the old one.
  _canRotate = _isSnapping = _canScale = _canMove = false;
  gameObject().setActive(false);
}

Vec3 SelectedItemPanel::PointerWorld() const {
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  render::Camera* camera = cam ? cam->Camera() : nullptr;
  if (!camera) return {};
  Vec2 w = camera->screenToWorldPoint(engine().input().pointer);
  return {w.x, w.y, 0};
}

void SelectedItemPanel::StartRotation(bool snapping) {
  LevelItem* item = _levelItem.get();
  if (!item) return;
  _isSnapping = snapping;
  Vec3 p = PointerWorld(), at = item->transform().position();
  // The offset between the pointer's direction and the item's angle keeps the item from jumping on
  // the press. With the pointer at 50 degrees and the item at 20 the offset is 30, so moving the
  // pointer to 65 turns the item to 35.
  _angleShift = std::atan2(p.y - at.y, p.x - at.x) * kRadToDeg - item->transform().angle();
  _canRotate = true;
}

void SelectedItemPanel::StopRotation() {
  _canRotate = false;
  _isSnapping = false;
}

void SelectedItemPanel::StartScaling(ScalerDir dir) {
  _scalerDir = dir;
  LevelItem* item = _levelItem.get();
  if (!item) return;
  _lastPos = item->transform().position();
  _lastScale = item->transform().localScale();
  _lastMousePos = PointerWorld();
  _canScale = true;
}

void SelectedItemPanel::StopScaling() { _canScale = false; }

void SelectedItemPanel::StartMoving() {
  LevelItem* item = _levelItem.get();
  if (!item) return;
  _lastPos = item->transform().position();
  _lastScale = item->transform().localScale();
  _lastMousePos = PointerWorld();
  _canMove = true;
}

void SelectedItemPanel::StopMoving() { _canMove = false; }

float SelectedItemPanel::SnapAngle(float degrees, int snap) {
  if (snap <= 0) return degrees;
  // trunc drops the fraction toward 0 on both sides: -40 with a snap of 15 gives -2.67, then -2,
  // so -30, where floor would give -45.
  return static_cast<float>(snap) * std::trunc(degrees / static_cast<float>(snap));
}

// Projects the pointer's travel onto the item's own axis, adds it to the starting scale and shifts
// the centre so that the opposite edge stays in place. `out` is written only when the result is
// true.
bool SelectedItemPanel::EdgeRule(ScalerDir dir, bool aspect, float angleDegrees, Vec3 lastPos, Vec3 lastScale,
                                 Vec3 lastMouse, Vec3 mouse, Stretch& out) {
  const float th = angleDegrees * kDegToRad;
  const float c = std::cos(th), s = std::sin(th);
  // With aspect both axes grow by t, so the sum used for the shift is 2t, and a quarter of it is
  // the same t/2 that one axis gives with a half.
  const float a = aspect ? 0.25f : 0.5f;
  const bool horizontal = dir == ScalerDir::Right || dir == ScalerDir::Left;
  // The sign makes an outward drag count as growth on the left and lower edges too.
  const float d = (dir == ScalerDir::Right || dir == ScalerDir::Up) ? 1.0f : -1.0f;
  float t = horizontal ? d * ((mouse.x - lastMouse.x) * c + (mouse.y - lastMouse.y) * s)
                       : d * ((lastMouse.x - mouse.x) * s + (mouse.y - lastMouse.y) * c);
  float nx = lastScale.x + (horizontal || aspect ? t : 0);
  // Written as a negated comparison so that a NaN scale is refused as well.
  if (!(nx > 1)) return false;
  float ny = lastScale.y + (!horizontal || aspect ? t : 0);
  if (!(ny > 1)) return false;
  // Right edge, angle 0, scale 2 x 3, pointer moved by 1: nx is 3 and the shift 0.5. The left edge
  // was 1 left of the old centre and is now 1.5 left of the new one, which is the same place.
  float shift = a * d * ((nx - lastScale.x) + (ny - lastScale.y));
  out.position = horizontal ? Vec3{lastPos.x + shift * c, lastPos.y + shift * s, lastPos.z}
                            : Vec3{lastPos.x - shift * s, lastPos.y + shift * c, lastPos.z};
  out.scale = {nx, ny, lastScale.z};
  return true;
}

void SelectedItemPanel::lateUpdate() {
  LevelItem* item = _levelItem.get();
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  if (!item || !cam) return;
  engine::Transform& t = item->transform();
  const Vec3 p = PointerWorld();

  if (_canRotate) {
    Vec3 at = t.position();
    float a = std::atan2(p.y - at.y, p.x - at.x) * kRadToDeg - _angleShift;
    // The final angle is snapped, not the change, so an item that started at 20 degrees lands on
    // multiples of the step.
    if (_isSnapping) a = SnapAngle(a, _rotationSnap);
    t.setAngle(a);
  }
  if (_canScale) {
    Stretch s;
    // When the rule refuses, the item keeps the last stretch that was accepted.
    if (EdgeRule(_scalerDir, item->IsAspect(), t.angle(), _lastPos, _lastScale, _lastMousePos, p, s)) {
      t.setPosition(s.position);
      t.setLocalScale(s.scale);
    }
  }
  // Without a move drag the current position still goes through the clamp, since a stretch may
  // just have shifted it.
  Vec3 q = _canMove ? Vec3{p.x + _lastPos.x - _lastMousePos.x, p.y + _lastPos.y - _lastMousePos.y, t.position().z}
                    : t.position();
  q = cam->ClampToArea(q);
  // The clamp is for the plane only; the item's depth is kept.
  q.z = t.position().z;
  t.setPosition(q);
  Place();
}

void SelectedItemPanel::Place() {
  LevelItem* item = _levelItem.get();
  CameraScrollAndZoom* cam = _cameraScrollAndZoom.get();
  render::Camera* camera = cam ? cam->Camera() : nullptr;
  ui::Canvas* canvas = _canvas.get();
  ui::RectTransform* frame = _selectedButtonRect.get();
  // The orthographic size is a divisor below, so it must be above zero; otherwise the frame stays
  // as it was.
  if (!item || !camera || !canvas || !frame || !(camera->orthographicSize() > 0)) return;
  engine::Transform& t = item->transform();
  // Canvas units per world unit.
  const float k = canvas->size().y / 2 / camera->orthographicSize();
  Vec3 at = t.position();
  Vec2 screen = camera->worldToScreenPoint({at.x, at.y + item->vtY});
  frame->setCanvasPosition(canvas->screenToCanvas(screen));
  frame->transform().setAngle(t.angle());
  Vec2 size = item->IsScalable() ? Vec2{t.lossyScale().x, t.lossyScale().y} : Vec2{item->scaleX, item->scaleY};
  // With a canvas 1080 high and an orthographic size of 5, k is 108, so an item of 2 x 1 world
  // units gets a frame of 216 x 108.
  frame->setSize(size * k);
}

#pragma once
// SelectedItemPanel: the frame of handles over the selected item, on the interface layer.
// Dragging the frame moves the item, the two rotation handles turn it (freely, or in steps of
// _rotationSnap degrees toward 0), the four edge handles stretch it along its own axes. Each
// frame the item is kept inside the camera's scroll area and the frame is fitted to it.
//
// The handles are widgets over the editing area, so pressing them blocks world picks and lies
// outside the editing zone: it neither pans the camera nor deselects the item.
//
// Template fields (paths below the template's root): "cameraScrollAndZoom", "selectedButton",
// "rotators", "rotatorButton", "snapRotatorButton", "scalers", "scalerRButton", "scalerLButton",
// "scalerUButton", "scalerDButton"; "rotationSnap" (degrees).
#include "editor/scaler_dir.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
class CameraScrollAndZoom;
class LevelItem;
class MyButton;

class SelectedItemPanel : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void lateUpdate() override;

  void Show(LevelItem& levelItem);
  void Hide();
  LevelItem* Item() const { return _levelItem.get(); }

  // The drags, as the handles start and stop them (public for the handles' wiring and tests).
  void StartRotation(bool snapping);
  void StopRotation();
  void StartScaling(ScalerDir dir);
  void StopScaling();
  void StartMoving();
  void StopMoving();

  // The stepped angle: toward 0 in whole steps of `snap` degrees (22 -> 15, -7 -> 0).
  static float SnapAngle(float degrees, int snap);
  // The edge rule: the item's new scale and position for a drag of the pointer from `lastMouse`
  // to `mouse`, or nothing when a scale would become 1 or less.
  struct Stretch {
    engine::Vec3 position;
    engine::Vec3 scale;
  };
  static bool EdgeRule(ScalerDir dir, bool aspect, float angleDegrees, engine::Vec3 lastPos, engine::Vec3 lastScale,
                       engine::Vec3 lastMouse, engine::Vec3 mouse, Stretch& out);

  engine::Handle<CameraScrollAndZoom> _cameraScrollAndZoom;

 private:
  engine::Vec3 PointerWorld() const;
  void Place();

  engine::Handle<MyButton> _selectedButton;
  engine::Handle<engine::GameObject> _rotators;
  engine::Handle<MyButton> _rotatorButton;
  engine::Handle<MyButton> _snapRotatorButton;
  engine::Handle<engine::GameObject> _scalers;
  engine::Handle<MyButton> _scalerRButton, _scalerLButton, _scalerUButton, _scalerDButton;
  int _rotationSnap = 15;
  engine::Handle<ui::Canvas> _canvas;
  engine::Handle<ui::RectTransform> _selectedButtonRect;
  bool _canRotate = false, _isSnapping = false, _canScale = false, _canMove = false;
  engine::Vec3 _lastPos{}, _lastMousePos{}, _lastScale{};
  float _angleShift = 0;
  ScalerDir _scalerDir = ScalerDir::Right;
  engine::Handle<LevelItem> _levelItem;
};

#pragma once
// A vertical list that springs back into its limits: while it is not being dragged, each
// physics step moves the list toward limitUp when its anchored height is below it, or toward
// limitDown when above it, by a critically damped spring. Template fields: "limitUp",
// "limitDown", "rectList" (path), "smoothTime".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/pointer_events.h"

namespace ui {
class RectTransform;
}

class DraggerScrollRect : public engine::Component, public ui::DragHandler {
 public:
  float limitUp = 0;
  float limitDown = 0;
  engine::Handle<ui::RectTransform> rectList;
  bool drag = false;
  engine::Vec3 buttonVelocity{2, 2, 2};
  float smoothTime = 0.1f;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void fixedUpdate() override;
  void onBeginDrag(const ui::PointerEvent&) override { drag = true; }
  void onDrag(const ui::PointerEvent&) override {}
  void onEndDrag(const ui::PointerEvent&) override { drag = false; }

  void SetLimitUp(float v) { limitUp = v; }
  void SetLimitDown(float v) { limitDown = v; }
};

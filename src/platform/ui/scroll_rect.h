#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging and the wheel, with
// inertia after a flick and elastic edges (the content follows a drag past an edge at a
// decreasing rate and springs back when released), or hard edges (clamped).
//
// The content is a child of the viewport (by default the scroll view's own object, which should
// carry a RectMask). Positions are the content's anchoredPosition; the normalized position is 0
// at the left / bottom end and 1 at the right / top end of the scroll range. All motion runs in
// real time, in the late update.
//
// Template fields: "content", "viewport" (paths), "horizontal", "vertical", "movement"
// ("elastic", "clamped", "unrestricted"), "elasticity" (seconds), "inertia",
// "decelerationRate" (velocity kept after one second), "scrollSensitivity" (units a wheel step).
#include "anim/smooth_damp.h"
#include "ui/clone.h"
#include "ui/pointer_events.h"
#include "ui/rect_transform.h"
#include "ui/signal.h"

namespace ui {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

namespace scroll_tuning {
constexpr float kStopSpeed = 1.0f;     // units per second below which motion stops
constexpr float kSnapDistance = 0.5f;  // units from a limit at which a settling spring lands on it
}  // namespace scroll_tuning

class ScrollRect : public engine::Component, public Savable, public DragHandler, public ScrollHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60;
  Signal<engine::Vec2> onValueChanged;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  const char* typeName() const override { return "ScrollRect"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  void lateUpdate() override;
  void onDestroy() override { onValueChanged.clear(); }
  void onDisable() override;

  RectTransform* content() const { return content_.get(); }
  RectTransform* viewport() const { return viewport_.get(); }
  void setContent(RectTransform* c) { content_ = c; }
  void setViewport(RectTransform* v) { viewport_ = v; }

  engine::Vec2 velocity() const { return velocity_; }
  void setVelocity(engine::Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  engine::Vec2 normalizedPosition() const;
  void setNormalizedPosition(engine::Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }

  // How far the content must move (per axis) to sit inside its limits; 0 when it does.
  engine::Vec2 overshoot() const { return offsetFor({}); }

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void onScroll(const PointerEvent& e) override;

 private:
  struct Bounds {
    engine::Vec2 min, max;
  };
  Bounds viewBounds() const;
  Bounds contentBounds(engine::Vec2 extraMove) const;
  engine::Vec2 offsetFor(engine::Vec2 extraMove) const;
  void setContentPosition(engine::Vec2 p);
  engine::Vec2 pointerInViewport(engine::Vec2 px) const;

  engine::Handle<RectTransform> content_, viewport_;
  bool dragging_ = false;
  bool scrolled_ = false;  // a wheel step this frame (a slower spring)
  engine::Vec2 velocity_{};
  engine::Vec2 dragStartPointer_{}, dragStartContent_{};
  engine::Vec2 prevPosition_{};
  engine::Vec2 lastNormalized_{};
};

// Distance shown for a pull of `overStretch` units past an edge of a view `viewSize` units long:
// it grows more and more slowly and never reaches the view's size.
float rubberBand(float overStretch, float viewSize);
// One step of the elastic return: anim::smoothDamp without a speed limit, with the scroll view's
// overshoot rule.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  return anim::smoothDamp(current, target, velocity, smoothTime, anim::kNoSpeedLimit, dt, anim::Overshoot::RisingBeyond);
}

}  // namespace ui

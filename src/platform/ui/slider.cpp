/*
 * Holds a value within a range and mirrors it in the anchors of the fill and handle rectangles. A
 * press or drag is converted to a fraction of the track by setFromPointer(), then passes through
 * setNormalizedValue() to setValue(), which clamps, rounds, redraws and notifies. Loading writes
 * the fields directly, so awake() runs the value through setValue() once.
 */
#include "ui/slider.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/template_refs.h"

namespace ui {

void Slider::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  Selectable::load(f, ctx);
  engine::read(f, "min", min_);
  engine::read(f, "max", max_);
  engine::read(f, "value", value_);
  engine::read(f, "wholeNumbers", whole_);
  engine::read(f, "vertical", vertical_);
  std::string fill, handle;
  engine::read(f, "fill", fill);
  engine::read(f, "handle", handle);
  ctx.later([this, &ctx, fill, handle] {
    if (!fill.empty())
      if (auto* g = engine::refs::Find(ctx, fill, &gameObject())) fill_ = rectOf(*g);
    if (!handle.empty())
      if (auto* g = engine::refs::Find(ctx, handle, &gameObject())) handle_ = rectOf(*g);
  });
}

void Slider::save(nlohmann::json& f, const SaveContext& ctx) const {
  Selectable::save(f, ctx);
  f["min"] = min_;
  f["max"] = max_;
  f["value"] = value_;
  f["wholeNumbers"] = whole_;
  f["vertical"] = vertical_;
  if (auto* r = fill_.get())
    if (auto p = ctx.pathTo(gameObject(), &r->gameObject()); !p.empty()) f["fill"] = p;
  if (auto* r = handle_.get())
    if (auto p = ctx.pathTo(gameObject(), &r->gameObject()); !p.empty()) f["handle"] = p;
}

void Slider::awake() {
  Selectable::awake();
  // The loaded value may lie outside the range; it is corrected here without telling listeners.
  setValue(value_, false);
  show();
}

void Slider::setRange(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return;
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  // Narrowing 0..10 to 0..5 with the value at 8 moves it to 5 and notifies listeners.
  setValue(value_);
}

void Slider::setValue(float v, bool notify) {
  if (!std::isfinite(v)) {
    engine::log::warnOnce("slider-nan", "A slider was given a non-finite value; ignored");
    return;
  }
  v = std::clamp(v, min_, max_);
  if (whole_) v = std::round(v);
  // Compared after clamping and rounding, so with whole numbers a drag from 7.6 to 8.2 stays at 8
  // and emits nothing. The value is stored and shown before the signal, so listeners read the new
  // one.
  bool changed = v != value_;
  value_ = v;
  show();
  if (changed && notify) onValueChanged.emit(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * engine::clamp01(t)); }

void Slider::show() {
  float t = normalizedValue();
  if (RectTransform* f = fill_.get()) {
    // The fill spans its parent from the start up to t: a horizontal slider at 0.25 gets anchors
    // (0, 0) to (0.25, 1).
    f->anchorMin = {0, 0};
    f->anchorMax = vertical_ ? engine::Vec2{1, t} : engine::Vec2{t, 1};
    f->sizeDelta = {};
    f->anchoredPosition = {};
  }
  if (RectTransform* h = handle_.get()) {
    // Both anchors meet at t along the slider's axis; sizeDelta is left alone, so the handle keeps
    // its own thickness.
    h->anchorMin = vertical_ ? engine::Vec2{0, t} : engine::Vec2{t, 0};
    h->anchorMax = vertical_ ? engine::Vec2{1, t} : engine::Vec2{t, 1};
    h->anchoredPosition = {};
  }
}

void Slider::setFromPointer(engine::Vec2 px) {
  RectTransform* area = nullptr;
  // The fill's parent is the track, because the fill's anchors are fractions of it; the fill's own
  // rectangle changes with the value and could not serve as a scale.
  if (RectTransform* f = fill_.get())
    if (auto* p = f->gameObject().parent()) area = rectOf(*p);
  if (!area) area = rectOf(gameObject());
  if (!area) return;
  render::Rect r = area->rect();
  engine::Vec2 local = area->screenToLocal(px);
  // With r.x = -100, r.w = 200 and local.x = 50, t is 0.75. A pointer beyond the ends gives t
  // outside 0..1, which setNormalizedValue() clamps.
  float t = vertical_ ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
  setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onBeginDrag(const PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onEndDrag(const PointerEvent&) {}

}  // namespace ui

/*
 * Moves a content rectangle behind a viewport by drag, wheel and inertia, and limits how far it
 * may go. The pointer handlers move the content at once; lateUpdate then does the spring-back and
 * coasting, measures speed during a drag and reports a changed normalized position. offsetFor
 * supplies the limits for these movements: given a shift, it says how much further the content
 * must go to be back in bounds. Position writes end in setContentPosition, which holds disabled
 * axes still and refuses non-finite values.
 */
#include "ui/scroll_rect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/template_refs.h"

namespace ui {

using engine::Vec2;

float rubberBand(float overStretch, float viewSize) {
  // Also catches a NaN size, and keeps the division below from dividing by zero.
  if (!(viewSize > 0)) return 0;
  // The result follows a small pull at about 0.55 of its length and levels off toward viewSize.
  // With a view of 100, a pull of 100 gives k = 1.55 and a result of about 35.5.
  float k = std::fabs(overStretch) * 0.55f / viewSize + 1.0f;
  return (1.0f - 1.0f / k) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

void ScrollRect::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "horizontal", horizontal);
  engine::read(f, "vertical", vertical);
  std::string m;
  engine::read(f, "movement", m);
  // Any other name leaves the movement as it was.
  if (m == "clamped") movement = ScrollMovement::Clamped;
  else if (m == "unrestricted") movement = ScrollMovement::Unrestricted;
  engine::read(f, "elasticity", elasticity);
  engine::read(f, "inertia", inertia);
  engine::read(f, "decelerationRate", decelerationRate);
  engine::read(f, "scrollSensitivity", scrollSensitivity);
  std::string content, view;
  engine::read(f, "content", content);
  engine::read(f, "viewport", view);
  // The paths are captured by value because the locals are gone if the callback runs after load
  // returns; ctx is captured by reference and must still be alive then.
  ctx.later([this, &ctx, content, view] {
    if (!content.empty())
      if (auto* g = engine::refs::Find(ctx, content, &gameObject())) content_ = rectOf(*g);
    if (!view.empty())
      if (auto* g = engine::refs::Find(ctx, view, &gameObject())) viewport_ = rectOf(*g);
  });
}

void ScrollRect::save(nlohmann::json& f, const SaveContext& ctx) const {
  f["horizontal"] = horizontal;
  f["vertical"] = vertical;
  f["movement"] = movement == ScrollMovement::Clamped ? "clamped" : movement == ScrollMovement::Unrestricted ? "unrestricted" : "elastic";
  f["elasticity"] = elasticity;
  f["inertia"] = inertia;
  f["decelerationRate"] = decelerationRate;
  f["scrollSensitivity"] = scrollSensitivity;
  if (auto* c = content_.get())
    if (auto p = ctx.pathTo(gameObject(), &c->gameObject()); !p.empty()) f["content"] = p;
  if (auto* v = viewport_.get())
    if (auto p = ctx.pathTo(gameObject(), &v->gameObject()); !p.empty()) f["viewport"] = p;
}

void ScrollRect::awake() {
  // With no viewport set, the object's own rectangle serves as the view.
  if (!viewport_) viewport_ = rectOf(gameObject());
}

void ScrollRect::onDisable() {
  // Dropping the drag and the speed keeps the content from coasting on when the component is
  // enabled again.
  dragging_ = false;
  velocity_ = {};
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  RectTransform* v = viewport_.get();
  if (!v) return {};
  render::Rect r = v->rect();
  return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

// The content's rectangle in the viewport's frame (scale and rotation of the content ignored).
ScrollRect::Bounds ScrollRect::contentBounds(Vec2 extra) const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport_.get();
  if (!c || !v) return {};
  // Worked out from the current fields, not the last pass's matrix, so a position set this frame
  // already counts.
  Vec2 pos = c->anchorReference(v->rect()) + c->anchoredPosition + extra;
  render::Rect r = c->rect();
  // A content that is not a direct child of the viewport: go through the canvas instead.
  if (c->gameObject().parent() != &v->gameObject()) {
    Vec2 lo = v->canvasToLocal(c->localToCanvas({r.x, r.y})) + extra;
    Vec2 hi = v->canvasToLocal(c->localToCanvas({r.x + r.w, r.y + r.h})) + extra;
    // A flipped content can swap the two corners, so they are sorted again.
    return {{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}};
  }
  return {{pos.x + r.x, pos.y + r.y}, {pos.x + r.x + r.w, pos.y + r.y + r.h}};
}

Vec2 ScrollRect::offsetFor(Vec2 extra) const {
  if (movement == ScrollMovement::Unrestricted || !content_ || !viewport_) return {};
  Bounds view = viewBounds(), cont = contentBounds(extra);
  Vec2 out{};
  // Gives the shift that brings the content back to the view's edge, or 0 while it covers the
  // view. For a view of 0..100, content at 10..210 gives -10 and content at -150..50 gives 50.
  // Short content at 20..60 gives 40 vertically (to the top) and -20 horizontally (to the left).
  auto axis = [](float vmin, float vmax, float cmin, float cmax, bool topFirst) {
    float vs = vmax - vmin, cs = cmax - cmin;
    if (cs <= vs) return topFirst ? vmax - cmax : vmin - cmin;  // smaller than the view: pinned
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
  };
  if (horizontal) out.x = axis(view.min.x, view.max.x, cont.min.x, cont.max.x, false);
  if (vertical) out.y = axis(view.min.y, view.max.y, cont.min.y, cont.max.y, true);
  return out;
}

void ScrollRect::setContentPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c || !engine::isFinite(p)) return;
  // A disabled axis keeps its current value whatever the caller worked out.
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  c->anchoredPosition = p;
}

Vec2 ScrollRect::pointerInViewport(Vec2 px) const {
  RectTransform* v = viewport_.get();
  return v ? v->screenToLocal(px) : Vec2{};
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  // Each onDrag works from these two starting points, not from the previous frame, so limits and
  // resistance do not add up over the drag. The pointer is taken in the viewport's frame because
  // the content itself moves.
  dragStartPointer_ = pointerInViewport(e.position);
  dragStartContent_ = content_->anchoredPosition;
}

void ScrollRect::onDrag(const PointerEvent& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  Vec2 pos = dragStartContent_ + (pointerInViewport(e.position) - dragStartPointer_);
  // offsetFor expects a shift from the current position, hence the subtraction.
  Vec2 off = offsetFor(pos - c->anchoredPosition);
  // In a view 100 tall, a pull 40 past the limit gives off.y = -40. The content goes back to the
  // limit and then rubberBand(40, 100), about 18, beyond it.
  if (movement == ScrollMovement::Elastic) {
    Bounds view = viewBounds();
    // The limit the pull went past, plus a shrinking share of the pull beyond it.
    if (off.x != 0) pos.x += off.x + rubberBand(-off.x, view.max.x - view.min.x);
    if (off.y != 0) pos.y += off.y + rubberBand(-off.y, view.max.y - view.min.y);
  } else if (movement == ScrollMovement::Clamped) {
    pos += off;
  }
  setContentPosition(pos);
}

// velocity_ keeps what lateUpdate measured during the drag; inertia coasts on it after the
// release.
void ScrollRect::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::onScroll(const PointerEvent& e) {
  RectTransform* c = content_.get();
  if (!c || !std::isfinite(e.scroll)) return;
  Vec2 delta{0, -e.scroll * scrollSensitivity};  // wheel away from the player shows what is above
  // A view that scrolls only sideways uses the wheel for that axis.
  if (!vertical && horizontal) delta = {e.scroll * scrollSensitivity, 0};
  Vec2 pos = c->anchoredPosition + delta;
  // Only clamped movement is limited here; an elastic one may pass the limit and is pulled back by
  // lateUpdate.
  if (movement == ScrollMovement::Clamped) pos += offsetFor(pos - c->anchoredPosition);
  scrolled_ = true;
  setContentPosition(pos);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  // Unscaled time keeps scrolling at its normal pace when game time is slowed or paused.
  float dt = engine().time().unscaledDeltaTime;
  Vec2 off = offsetFor({});
  // Content at rest within its limits is left alone.
  if (!dragging_ && dt > 0 && (!(off == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 pos = c->anchoredPosition;
    const float start[2] = {pos.x, pos.y};
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity_.x, &velocity_.y};
    float o[2] = {off.x, off.y};
    for (int a = 0; a < 2; ++a) {
      if (movement == ScrollMovement::Elastic && o[a] != 0) {
        // A wheel step this frame triples the smoothing time, so the spring works less hard
        // against the wheel.
        float smooth = elasticity * (scrolled_ ? 3.0f : 1.0f);
        *p[a] = smoothDamp(*p[a], *p[a] + o[a], *v[a], smooth, dt);
        if (std::fabs(*v[a]) < scroll_tuning::kStopSpeed) {
          // Settled: land exactly on the limit instead of creeping toward it.
          *v[a] = 0;
          // The limit is counted from the position before smoothDamp moved it, because the offset
          // was measured there.
          if (std::fabs(o[a]) < scroll_tuning::kSnapDistance) *p[a] = start[a] + o[a];
        }
      } else if (inertia) {
        *v[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(*v[a]) < scroll_tuning::kStopSpeed) *v[a] = 0;
        *p[a] += *v[a] * dt;
      } else {
        *v[a] = 0;
      }
    }
    // Coasting may have carried the content past the limit in this step.
    if (movement == ScrollMovement::Clamped) pos += offsetFor(pos - c->anchoredPosition);
    setContentPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 fresh = (c->anchoredPosition - prevPosition_) / dt;
    // Blending evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the new speed.
    // The cap at 1 stops frames longer than 0.1 s from overshooting it.
    velocity_ = lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  if (!engine::isFinite(velocity_)) velocity_ = {};
  // Updated outside drags too, so a drag's first speed spans just one frame.
  prevPosition_ = c->anchoredPosition;
  scrolled_ = false;
  Vec2 n = normalizedPosition();
  if (!(n == lastNormalized_)) {
    lastNormalized_ = n;
    onValueChanged.emit(n);
  }
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view = viewBounds(), cont = contentBounds({});
  auto axis = [](float vmin, float vmax, float cmin, float cmax, bool topFirst) {
    float range = (cmax - cmin) - (vmax - vmin);
    // Content no longer than the view has no range to divide by and reads as left or top.
    if (range <= 0) return topFirst ? 1.0f : 0.0f;
    // View 0..100 and content -50..250 give 50 / 200 = 0.25. Content pulled past a limit reads
    // below 0 or above 1.
    return (vmin - cmin) / range;
  };
  return {axis(view.min.x, view.max.x, cont.min.x, cont.max.x, false),
          axis(view.min.y, view.max.y, cont.min.y, cont.max.y, true)};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  RectTransform* c = content_.get();
  if (!c || !engine::isFinite(n)) return;
  Bounds view = viewBounds(), cont = contentBounds({});
  Vec2 pos = c->anchoredPosition;
  auto axis = [](float vmin, float vmax, float cmin, float cmax, float t) {
    float range = (cmax - cmin) - (vmax - vmin);
    if (range <= 0) return 0.0f;
    // The inverse of normalizedPosition: t = 0.25 with a range of 200 and a view starting at 0
    // puts the content's min edge at -50.
    float wantMin = vmin - t * range;  // content's min edge for this position
    return wantMin - cmin;
  };
  if (horizontal) pos.x += axis(view.min.x, view.max.x, cont.min.x, cont.max.x, n.x);
  if (vertical) pos.y += axis(view.min.y, view.max.y, cont.min.y, cont.max.y, n.y);
  setContentPosition(pos);
  // Leftover speed would carry the content away from the place just set.
  velocity_ = {};
}

}  // namespace ui

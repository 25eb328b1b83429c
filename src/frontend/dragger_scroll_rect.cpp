/*
 * Pulls a list back inside its vertical limits in fixed steps, and leaves it alone while it is
 * inside them or being dragged.
 */
#include "frontend/dragger_scroll_rect.h"

#include <nlohmann/json.hpp>

#include "anim/smooth_damp.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/templates.h"
#include "ui/rect_transform.h"

using engine::Vec3;

void DraggerScrollRect::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "limitUp", limitUp);
  engine::read(f, "limitDown", limitDown);
  engine::read(f, "smoothTime", smoothTime);
  std::string p = engine::get<std::string>(f, "rectList", "");
  if (!p.empty())
    ctx.later([this, &ctx, p] {
      if (auto* g = ctx.resolve(p)) rectList = ui::rectOf(*g);
    });
}

void DraggerScrollRect::fixedUpdate() {
  ui::RectTransform* list = rectList.get();
  if (!list || drag) return;
  float y = list->anchoredPosition.y;
  float target;
  // With limits 0 and 300, a height of -40 aims at 0, 350 aims at 300, and 120 needs no move.
  if (y < limitUp) target = limitUp;
  else if (y > limitDown) target = limitDown;
  else return;
  engine::Transform& t = list->transform();
  Vec3 local = t.localPosition();
  // The target repeats the current x, so only y and z are eased; buttonVelocity carries the
  // spring's speed from step to step.
  Vec3 next = anim::smoothDamp(local, {local.x, target, 0}, buttonVelocity, smoothTime, anim::kNoSpeedLimit,
                               engine().time().fixedDeltaTime());
  // A non-finite position is never written to the list.
  if (engine::isFinite(next.xy())) t.setLocalPosition(next);
}

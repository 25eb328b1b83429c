#include "frontend/dragger_scroll_rect.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/templates.h"
#include "ui/rect_transform.h"

using engine::Vec3;

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = target + (change + temp) * decay;
  // Passing the target: stop on it.
  Vec3 toTarget = target - current, past = out - target;
  if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
    out = target;
    velocity = (out - target) * (1.0f / dt);
  }
  return out;
}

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
  if (y < limitUp) target = limitUp;
  else if (y > limitDown) target = limitDown;
  else return;
  engine::Transform& t = list->transform();
  Vec3 local = t.localPosition();
  Vec3 next = SmoothDamp(local, {local.x, target, 0}, buttonVelocity, smoothTime, engine().time().fixedDeltaTime());
  if (engine::isFinite(next.xy())) t.setLocalPosition(next);
}

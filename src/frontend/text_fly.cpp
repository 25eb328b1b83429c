/*
 * Plays the life of a flying text as one tween sequence, built in start and ended by destroying
 * the object. The callbacks hold handles and check them, since their targets can disappear while
 * the sequence runs.
 */
#include "frontend/text_fly.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "tween/tween.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"

void TextFly::load(const nlohmann::json& f, engine::LoadContext&) { engine::read(f, "delay", delay); }

void TextFly::awake() {
  // A group assigned before awake is kept.
  if (!canvasGroup) canvasGroup = gameObject().getComponent<ui::CanvasGroup>();
}

void TextFly::start() {
  using namespace text_fly_tuning;
  engine::Handle<TextFly> self(this);
  // Without a rect transform the rise moves the plain transform's y instead.
  ui::RectTransform* rt = ui::rectOf(gameObject());
  engine::Handle<ui::RectTransform> hrt(rt);
  // Easing and clock are the tween library's defaults.
  tween::Tween rise =
      rt ? tween::to<float>(
               tween::Target(&transform(), "height"), [hrt] { return hrt ? hrt->canvasPosition().y : 0.0f; },
               [hrt](const float& y) {
                 // Reads x afresh each step, so sideways movement by other code is kept.
                 if (hrt) hrt->setCanvasPosition({hrt->canvasPosition().x, y});
               },
               kRiseHeight, kRiseTime)
         : tween::to<float>(
               tween::Target(&transform(), "height"), [t = &transform()] { return t->position().y; },
               [t = &transform()](const float& y) { t->setPosition(engine::Vec2{t->position().x, y}); }, kRiseHeight,
               kRiseTime);
  engine::Handle<ui::CanvasGroup> group = canvasGroup;
  tween::Tween fade = tween::to<float>(
      tween::Target(this, "alpha"), [group] { return group ? group->alpha : 0.0f; },
      [group](const float& a) {
        if (group) group->alpha = a;
      },
      0.0f, kFadeTime);
  // With a delay of 0.5 s the rise ends at 1.5 s, the hold at 3 s and the fade at 4.5 s, when the
  // callback runs.
  tween::sequence(tween::Target(this))
      .appendInterval(delay)
      .append(rise)
      .appendInterval(kHoldTime)
      .append(fade)
      .appendCallback([self] {
        TextFly* fly = self.get();
        if (!fly) return;
        // An empty handle or a component that is no TextFlyOwner casts to null and is skipped. The
        // owner is told before the object is destroyed.
        if (auto* owner = dynamic_cast<TextFlyOwner*>(fly->spinTicket.get())) owner->ClearCurrentTextFly();
        fly->engine().destroy(&fly->gameObject());
      })
      .link(*this);
}

void TextFly::onDestroy() {
  // Two kills, because the sequence and fade are targeted at this component but the rise at the
  // transform.
  tween::kill(this);
  tween::kill(&transform());
}

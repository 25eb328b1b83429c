/*
 * Keeps an integer and its on-screen text in step through two independent tweens: one, keyed on
 * the component, moves CurrentValue toward the target, and the other, keyed on the transform,
 * pulses the scale. SetValue and Clear store the target at any time but touch the text only once
 * awake has found it and taken the resting scale.
 */
#include "frontend/dynamic_text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "tween/tween.h"
#include "ui/text.h"
#include "ui/tweener.h"

void DynamicText::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "changeTime", ChangeTime);
  std::string e = engine::get<std::string>(f, "ease", "");
  if (!e.empty()) {
    if (auto v = ui::easeByName(e)) EaseType = *v;
    else engine::log::warn("Unknown easing \"{}\" on {}; exponential out kept", e, gameObject().name());
  }
  engine::read(f, "isScaleChange", IsScaleChange);
  engine::read(f, "scaleChangeTime", ScaleChangeTime);
  engine::read(f, "scaleChangeValue", ScaleChangeValue);
}

void DynamicText::awake() {
  _originScale = transform().localScale();
  _text = gameObject().getComponent<ui::Text>();
  // Set before Clear(0), which writes the text only when this flag is on.
  _inited = true;
  Clear(0);
}

void DynamicText::onDestroy() {
  tween::kill(this);
  // The pulse's callbacks hold a raw Transform pointer, so that tween must not outlive the object.
  tween::kill(&transform());
}

void DynamicText::show() {
  if (ui::Text* t = _text.get()) t->text = std::to_string(CurrentValue);
}

void DynamicText::Clear(int v) {
  _value = CurrentValue = v;
  if (_inited) {
    tween::kill(this);
    show();
  }
}

void DynamicText::SetValue(int v) {
  _value = v;
  if (!_inited) return;
  tween::kill(this);
  // A zero, negative, infinite or NaN time skips the count and shows the value at once.
  if (ChangeTime > 0 && std::isfinite(ChangeTime)) {
    engine::Handle<DynamicText> self(this);
    // Counted as a real number, shown rounded half to even.
    tween::fromTo<float>(
        tween::Target(this, "value"),
        [self](const float& x) {
          if (!self) return;
          self->CurrentValue = static_cast<int>(std::nearbyint(x));
          self->show();
        },
        static_cast<float>(CurrentValue), static_cast<float>(v), ChangeTime)
        .setEase(EaseType)
        .setUpdate(tween::UpdateKind::RealTime);
  } else {
    CurrentValue = v;
    show();
  }
  if (IsScaleChange) {
    engine::Transform* t = &transform();
    tween::kill(t);
    // Back to rest first, so a pulse cut short does not leave its enlarged scale as the new start.
    t->setLocalScale(_originScale);
    // With the defaults the scale grows to 1.25 times rest in 0.125 s and returns in another 0.125
    // s.
    engine::Vec3 big = _originScale * ScaleChangeValue;
    tween::to<engine::Vec3>(
        tween::Target(t, "localScale"), [t] { return t->localScale(); }, [t](const engine::Vec3& s) { t->setLocalScale(s); },
        big, ScaleChangeTime * 0.25f)
        .setLoops(2, tween::LoopKind::PingPong)
        .setEase(tween::Ease::Linear)
        .setUpdate(tween::UpdateKind::RealTime);
  }
}

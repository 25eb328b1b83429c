/*
 * Animates scale, alpha or position by moving one linear factor between 0 and 1. play() starts a
 * tween that feeds setFactor(), which eases the factor and hands it to the subclass's apply(). A
 * one-shot play continues from the current factor, so a replay needs resetToBeginning() first, as
 * in onEnable. Subclasses add their from/to values and decide where the result is written.
 */
#include "ui/tweener.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "ui/canvas_group.h"
#include "ui/graphic.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

std::optional<tween::Ease> easeByName(std::string_view name) {
  using tween::Ease;
  struct N {
    std::string_view name;
    Ease ease;
  };
  // Names are matched exactly, case included. A new easing must also go in the list in save(), or
  // it can be loaded but is not written.
  static constexpr N kNames[] = {
      {"Linear", Ease::Linear},     {"QuadIn", Ease::QuadIn},       {"QuadOut", Ease::QuadOut},
      {"QuadInOut", Ease::QuadInOut}, {"CubicIn", Ease::CubicIn},   {"CubicOut", Ease::CubicOut},
      {"CubicInOut", Ease::CubicInOut}, {"QuartIn", Ease::QuartIn}, {"QuartOut", Ease::QuartOut},
      {"QuartInOut", Ease::QuartInOut}, {"ExpoIn", Ease::ExpoIn},   {"ExpoOut", Ease::ExpoOut},
      {"ExpoInOut", Ease::ExpoInOut}, {"BackIn", Ease::BackIn},     {"BackOut", Ease::BackOut},
      {"BackInOut", Ease::BackInOut}, {"Flash", Ease::Flash},       {"FlashIn", Ease::FlashIn},
      {"FlashOut", Ease::FlashOut},   {"FlashInOut", Ease::FlashInOut},
  };
  for (auto& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

void Tweener::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "duration", duration);
  engine::read(f, "delay", delay);
  std::string e, s;
  engine::read(f, "ease", e);
  if (!e.empty()) {
    // An unknown name leaves ease as it was, which is Linear on a new component.
    if (auto v = easeByName(e)) ease = *v;
    else engine::log::warn("Unknown easing \"{}\" on {}; linear", e, gameObject().name());
  }
  engine::read(f, "style", s);
  if (s == "loop") style = TweenStyle::Loop;
  else if (s == "pingpong") style = TweenStyle::PingPong;
  engine::read(f, "gameTime", gameTime);
  engine::read(f, "playOnEnable", playOnEnable);
  loadValues(f);
}

void Tweener::save(nlohmann::json& f, const SaveContext&) const {
  f["duration"] = duration;
  f["delay"] = delay;
  // Indexed by TweenStyle, so the order must follow the enum.
  static const char* kStyles[] = {"once", "loop", "pingpong"};
  f["style"] = kStyles[static_cast<int>(style)];
  f["gameTime"] = gameTime;
  f["playOnEnable"] = playOnEnable;
  for (const char* name : {"Linear", "QuadIn", "QuadOut", "QuadInOut", "CubicIn", "CubicOut", "CubicInOut", "QuartIn",
                           "QuartOut", "QuartInOut", "ExpoIn", "ExpoOut", "ExpoInOut", "BackIn", "BackOut", "BackInOut",
                           "Flash", "FlashIn", "FlashOut", "FlashInOut"})
    if (easeByName(name) == ease) f["ease"] = name;
  saveValues(f);
}

void Tweener::onEnable() {
  if (playOnEnable) {
    resetToBeginning();
    playForward();
  }
}

// The tween's setter captures this, so it is killed here and in onDestroy before the component
// goes away; factor_ stays where it stopped.
void Tweener::onDisable() { tween_.kill(); }
void Tweener::onDestroy() { tween_.kill(); }

void Tweener::resetToBeginning() {
  tween_.kill();
  setFactor(0);
}

bool Tweener::isPlaying() const { return tween_.isActive(); }

void Tweener::setFactor(float f) {
  // NaN and infinity become 0. factor_ keeps an out-of-range value, but the easing sees it
  // clamped.
  factor_ = std::isfinite(f) ? f : 0.0f;
  apply(tween::evaluate(ease, engine::clamp01(factor_)));
}

void Tweener::play(bool forward) {
  tween_.kill();
  float target = forward ? 1.0f : 0.0f;
  // The remaining distance shortens the time: from 0.25 forward with duration 0.4, span is 0.75
  // and the tween takes 0.3 s.
  float span = std::fabs(target - factor_);
  // Written so that NaN counts as no duration too; the end is shown at once, without delay or
  // looping.
  if (!(duration > 0)) {
    setFactor(target);
    return;
  }
  if (span <= 0 && style == TweenStyle::Once) return;
  if (style != TweenStyle::Once) {
    // Repeating styles cover the full range, whatever the factor was.
    factor_ = forward ? 0.0f : 1.0f;
    span = 1;
  }
  // The tween itself is linear since setFactor() applies the easing; easing here as well would
  // apply it twice.
  tween_ = tween::fromTo<float>(tween::Target(this, "factor"), [this](const float& v) { setFactor(v); }, factor_, target,
                                duration * span)
               .setEase(tween::Ease::Linear)
               .setDelay(delay)
               .setUpdate(gameTime ? tween::UpdateKind::GameTime : tween::UpdateKind::RealTime);
  if (style == TweenStyle::Loop) tween_.setLoops(-1, tween::LoopKind::Restart);
  else if (style == TweenStyle::PingPong) tween_.setLoops(-1, tween::LoopKind::PingPong);
}

void ScaleTweener::loadValues(const nlohmann::json& f) {
  engine::read(f, "from", from);
  engine::read(f, "to", to);
}

void ScaleTweener::saveValues(nlohmann::json& f) const {
  f["from"] = toJson(from);
  f["to"] = toJson(to);
}

void ScaleTweener::apply(float t) {
  transform().setLocalScale({engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t), engine::lerp(from.z, to.z, t)});
}

void AlphaTweener::loadValues(const nlohmann::json& f) {
  engine::read(f, "from", from);
  engine::read(f, "to", to);
}

void AlphaTweener::saveValues(nlohmann::json& f) const {
  f["from"] = from;
  f["to"] = to;
}

void AlphaTweener::apply(float t) {
  float a = engine::lerp(from, to, t);
  // A group's alpha also reaches the object's children during layout, a Graphic's colour does not.
  // With neither component, nothing happens.
  if (auto* cg = gameObject().getComponent<CanvasGroup>()) {
    cg->alpha = engine::clamp01(a);
    return;
  }
  if (auto* g = gameObject().getComponent<Graphic>()) g->color.a = engine::clamp01(a);
}

void PositionTweener::loadValues(const nlohmann::json& f) {
  engine::read(f, "from", from);
  engine::read(f, "to", to);
}

void PositionTweener::saveValues(nlohmann::json& f) const {
  f["from"] = toJson(from);
  f["to"] = toJson(to);
}

void PositionTweener::apply(float t) {
  engine::Vec2 p = lerp(from, to, t);
  if (auto* rt = rectOf(gameObject())) {
    rt->anchoredPosition = p;
    return;
  }
  // Only x and y are animated; z is carried over.
  transform().setLocalPosition({p, transform().localPosition().z});
}

}  // namespace ui

/*
 * Turns the hover flag, the press flag and interactability into one SelectState, and shows it
 * through the target graphic's tint and the object's scale. The pointer handlers only set flags;
 * update() works the state out afresh each frame, starts a fade when the wanted colour differs
 * from to_, and applies the press scale. Enabling the component or changing its own flag goes
 * through snapToState() instead, which skips the fade.
 */
#include "ui/selectable.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/template_refs.h"
#include "ui/canvas_group.h"
#include "ui/graphic.h"
#include "ui/save_fields.h"

namespace ui {

void Selectable::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "interactable", interactable_);
  engine::read(f, "normalColor", normalColor);
  engine::read(f, "highlightedColor", highlightedColor);
  engine::read(f, "pressedColor", pressedColor);
  engine::read(f, "disabledColor", disabledColor);
  engine::read(f, "fadeDuration", fadeDuration);
  engine::read(f, "pressedScale", pressedScale);
  std::string target;
  engine::read(f, "target", target);
  // The path is resolved in a deferred callback, so the local string is captured by copy; ctx is
  // captured by reference and must still exist when the callback runs.
  if (!target.empty())
    ctx.later([this, &ctx, target] {
      if (engine::GameObject* g = engine::refs::Find(ctx, target, &gameObject())) target_ = g->getComponent<Graphic>();
    });
}

void Selectable::save(nlohmann::json& f, const SaveContext& ctx) const {
  f["interactable"] = interactable_;
  f["normalColor"] = toJson(normalColor);
  f["highlightedColor"] = toJson(highlightedColor);
  f["pressedColor"] = toJson(pressedColor);
  f["disabledColor"] = toJson(disabledColor);
  f["fadeDuration"] = fadeDuration;
  f["pressedScale"] = pressedScale;
  if (Graphic* g = target_.get()) {
    std::string p = ctx.pathTo(gameObject(), &g->gameObject());
    if (!p.empty()) f["target"] = p;
  }
}

void Selectable::awake() {
  if (!target_) target_ = gameObject().getComponent<Graphic>();
}

void Selectable::onEnable() {
  inside_ = down_ = false;
  snapToState();
}

void Selectable::onDisable() {
  applyScale(false);
  inside_ = down_ = false;
  // The tint is written directly, leaving the fade fields as they were; onEnable() realigns them
  // through snapToState().
  if (Graphic* g = target_.get()) g->setTint(normalColor);
}

void Selectable::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  if (!on) applyScale(false);
  // The hover and press flags are kept, so a widget made interactable again while still held comes
  // back as Pressed.
  snapToState();
}

bool Selectable::isInteractable() const { return interactable_ && groupStateOf(gameObject()).interactable; }

SelectState Selectable::state() const {
  if (!isInteractable()) return SelectState::Disabled;
  // A press dragged off the widget fails this test and the next and falls through to Normal;
  // sliding back on makes it Pressed again.
  if (down_ && inside_) return SelectState::Pressed;
  if (inside_ && !down_) return SelectState::Highlighted;
  return SelectState::Normal;
}

engine::Color Selectable::stateColor(SelectState s) const {
  switch (s) {
    case SelectState::Highlighted: return highlightedColor;
    case SelectState::Pressed: return pressedColor;
    case SelectState::Disabled: return disabledColor;
    default: return normalColor;
  }
}

void Selectable::snapToState() {
  to_ = from_ = stateColor(state());
  fadeT_ = 1;
  if (Graphic* g = target_.get()) g->setTint(to_);
}

void Selectable::update() {
  engine::Color want = stateColor(state());
  if (!(want == to_)) {
    Graphic* g = target_.get();
    // Starting from the tint now on the graphic keeps an interrupted fade from jumping. With a
    // fadeDuration of 0.08 at 60 frames a second, each frame adds about 0.21, so the fade ends on
    // the fifth.
    from_ = g ? g->tint() : to_;
    to_ = want;
    fadeT_ = 0;
  }
  if (fadeT_ < 1) {
    float dt = engine().time().unscaledDeltaTime;
    fadeT_ = fadeDuration > 0 ? std::min(1.0f, fadeT_ + dt / fadeDuration) : 1.0f;
    if (Graphic* g = target_.get()) g->setTint(engine::lerp(from_, to_, fadeT_));
  }
  applyScale(state() == SelectState::Pressed);
}

void Selectable::applyScale(bool pressed) {
  if (pressedScale == 1 || !std::isfinite(pressedScale)) return;
  // scaled_ lets update() call this every frame without compounding the shrink (0.94, then 0.88),
  // and marks restScale_ as holding the size to return to.
  if (pressed && !scaled_) {
    restScale_ = transform().localScale();
    transform().setLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
    scaled_ = true;
  } else if (!pressed && scaled_) {
    transform().setLocalScale(restScale_);
    scaled_ = false;
  }
}

void Selectable::onPointerDown(const PointerEvent&) {
  down_ = true;
  // Pressed needs both flags, so a press counts even when no enter event came before it.
  inside_ = true;
}

void Selectable::onPointerUp(const PointerEvent&) { down_ = false; }

void Selectable::onPointerEnter(const PointerEvent&) { inside_ = true; }

void Selectable::onPointerExit(const PointerEvent&) { inside_ = false; }

}  // namespace ui

/*
 * Drives a scale tweener from presses on a control. awake finds or adds the tweener, onEnable puts
 * the control at its resting scale, and start connects the pointer events to the two handlers.
 * Each handler sets the tweener's ends and duration anew and replays it, so changed public fields
 * apply from the next press.
 */
#include "frontend/button_anim.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "core/music_manager.h"
#include "ui/event_trigger.h"
#include "ui/selectable.h"
#include "ui/tweener.h"

void ButtonAnim::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "defaultVt", defaultVt);
  engine::read(f, "pressed", pressed);
  engine::read(f, "duration", duration);
}

void ButtonAnim::awake() {
  _tweener = gameObject().getComponent<ui::ScaleTweener>();
  if (!_tweener) _tweener = &gameObject().addComponent<ui::ScaleTweener>();
  // One press animation is enough: the button's own shrink stays off.
  if (auto* s = gameObject().getComponent<ui::Selectable>()) s->pressedScale = 1;
}

void ButtonAnim::onEnable() {
  if (ui::ScaleTweener* t = _tweener.get()) {
    // With both ends equal the reset gives the resting scale, even if the control was disabled in
    // the middle of a press.
    t->from = t->to = defaultVt;
    t->resetToBeginning();
  }
}

void ButtonAnim::start() {
  auto* trigger = gameObject().getComponent<ui::EventTrigger>();
  if (!trigger) trigger = &gameObject().addComponent<ui::EventTrigger>();
  // The listeners hold a handle, so an event that arrives after this component is gone does
  // nothing.
  engine::Handle<ButtonAnim> self(this);
  trigger->add(ui::TriggerEvent::PointerDown, [self](const ui::PointerEvent&) {
    if (self) self->OnPointerDown();
  });
  trigger->add(ui::TriggerEvent::PointerUp, [self](const ui::PointerEvent&) {
    if (self) self->OnPointerUp();
  });
}

void ButtonAnim::OnPointerDown() {
  if (ui::ScaleTweener* t = _tweener.get()) {
    t->from = defaultVt;
    t->to = pressed;
    t->duration = duration;
    t->resetToBeginning();
    t->playForward();
  }
  if (MusicManager* m = MusicManager::instance()) m->SetSounds(0, false);
}

void ButtonAnim::OnPointerUp() {
  if (ui::ScaleTweener* t = _tweener.get()) {
    // The way back starts at `pressed` even when a quick tap cut the shrink short.
    t->from = pressed;
    t->to = defaultVt;
    t->duration = duration;
    t->resetToBeginning();
    t->playForward();
  }
}

/*
 * Passes pointer events on to the listener list of the same kind while the ui::Button on this
 * object accepts input. The button and the caption are looked up once, in awake, and held as
 * handles. If either is gone, queries give false or an empty string and setters do nothing.
 */
#include "frontend/my_button.h"

#include <algorithm>

#include "engine/game_object.h"
#include "ui/button.h"
#include "ui/text.h"

void MyButton::awake() {
  _button = gameObject().getComponent<ui::Button>();
  _text = gameObject().getComponentInChildren<ui::Text>(true);
}

bool MyButton::active() const {
  ui::Button* b = _button.get();
  return b && b->isInteractable();
}

void MyButton::run(const std::vector<Listener>& list) {
  // The copy shares the callbacks, so a listener removed by an earlier one still runs for this
  // event, and one added first runs at the next.
  auto copy = list;  // listeners may change the list
  for (auto& l : copy) l();
}

// Erases one match only: a listener added twice stays once. An unknown one changes nothing.
void MyButton::removeFirst(std::vector<Listener>& list, const Listener& l) {
  auto it = std::find(list.begin(), list.end(), l);
  if (it != list.end()) list.erase(it);
}

void MyButton::onPointerClick(const ui::PointerEvent&) {
  if (active()) run(_onClickListeners);
}
void MyButton::onPointerUp(const ui::PointerEvent&) {
  if (active()) run(_onUpListeners);
}
void MyButton::onPointerDown(const ui::PointerEvent&) {
  if (active()) run(_onDownListeners);
}
void MyButton::onPointerEnter(const ui::PointerEvent&) {
  if (active()) run(_onEnterListeners);
}
void MyButton::onPointerExit(const ui::PointerEvent&) {
  if (active()) run(_onExitListeners);
}

void MyButton::RemoveAllListeners() {
  _onClickListeners.clear();
  _onUpListeners.clear();
  _onDownListeners.clear();
  _onEnterListeners.clear();
  _onExitListeners.clear();
}

std::string MyButton::Text() const {
  ui::Text* t = _text.get();
  return t ? t->text : std::string();
}

void MyButton::SetText(const std::string& text) {
  if (ui::Text* t = _text.get()) t->text = text;
}

bool MyButton::IsEnabled() const {
  ui::Button* b = _button.get();
  return b && b->interactable();
}

void MyButton::SetEnabled(bool on) {
  if (ui::Button* b = _button.get()) b->setInteractable(on);
}

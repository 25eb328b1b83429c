/*
 * Edits one line of UTF-8 text and mirrors it into a value Text and a placeholder. Keys build a
 * candidate string that goes through setText, and show() refreshes both objects. Focus is held by
 * UiSystem: focus() and blur() only ask it, while the field's own flag changes in onFocus and
 * onBlur.
 */
#include "ui/input_field.h"

#include <SDL2/SDL.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/template_refs.h"
#include "ui/ui_system.h"

namespace ui {

size_t utf8Length(std::string_view s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9 count as
  // one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string utf8Prefix(std::string_view s, size_t count) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Cuts where the next code point starts, so no sequence is split.
      if (n == count) return std::string(s.substr(0, i));
      ++n;
    }
  }
  return std::string(s);
}

std::string utf8DropLast(std::string_view s) {
  size_t i = s.size();
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return std::string(s.substr(0, i));
}

void InputField::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  Selectable::load(f, ctx);
  engine::read(f, "text", text_);
  engine::read(f, "characterLimit", characterLimit);
  std::string tc, ph;
  engine::read(f, "textComponent", tc);
  engine::read(f, "placeholder", ph);
  // The paths are copied because the lambda outlives these locals; ctx is held by reference and
  // must still exist when it runs.
  ctx.later([this, &ctx, tc, ph] {
    if (!tc.empty())
      if (auto* g = engine::refs::Find(ctx, tc, &gameObject())) text_c_ = g->getComponent<Text>();
    if (!ph.empty())
      if (auto* g = engine::refs::Find(ctx, ph, &gameObject())) placeholder_ = g->getComponent<Text>();
  });
}

void InputField::save(nlohmann::json& f, const SaveContext& ctx) const {
  Selectable::save(f, ctx);
  f["text"] = text_;
  f["characterLimit"] = characterLimit;
  if (auto* t = text_c_.get())
    if (auto p = ctx.pathTo(gameObject(), &t->gameObject()); !p.empty()) f["textComponent"] = p;
  if (auto* t = placeholder_.get())
    if (auto p = ctx.pathTo(gameObject(), &t->gameObject()); !p.empty()) f["placeholder"] = p;
}

void InputField::awake() {
  Selectable::awake();
  show();
}

void InputField::setText(std::string_view raw, bool notify) {
  std::string t;
  for (char c : raw)
    if (c != '\n' && c != '\r') t += c;
  if (filter_) t = filter_(t);
  // Cutting after the filter keeps the limit even when the filter lengthens the text.
  if (characterLimit > 0 && utf8Length(t) > static_cast<size_t>(characterLimit)) t = utf8Prefix(t, characterLimit);
  // Compared after filtering: if a digits-only filter turns "12a" back into "12", nothing is
  // emitted.
  bool changed = t != text_;
  text_ = std::move(t);
  show();
  if (changed && notify) onValueChanged.emit(text_);
}

void InputField::focus() {
  if (UiSystem* ui = UiSystem::of(engine())) ui->focus(this);
}

void InputField::blur() {
  // Without the check on the owner, disabling one field would end the edit in another.
  if (UiSystem* ui = UiSystem::of(engine()); ui && ui->focused() == this) ui->blur();
}

void InputField::onPointerClick(const PointerEvent&) {
  if (isInteractable()) focus();
}

void InputField::onFocus() {
  focused_ = true;
  blink_ = 0;
  show();
}

void InputField::onBlur() {
  // Keeps onEndEdit to one call per edit.
  if (!focused_) return;
  focused_ = false;
  show();
  onEndEdit.emit(text_);
}

void InputField::onKeys(const engine::Input& in) {
  if (!isInteractable()) {
    blur();
    return;
  }
  // Backspace, paste and typed text are gathered first, so one call changes the text at most once.
  std::string next = text_;
  if (in.keyPressed(SDLK_BACKSPACE)) next = utf8DropLast(next);
  bool ctrl = in.keyHeld(SDLK_LCTRL) || in.keyHeld(SDLK_RCTRL);
  // SDL's clipboard needs the video subsystem, which a headless run may not have started.
  if (ctrl && in.keyPressed(SDLK_v) && SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    char* clip = SDL_GetClipboardText();
    if (clip) {
      next += clip;
      SDL_free(clip);
    }
  }
  next += in.text;
  if (next != text_) {
    blink_ = 0;
    setText(next);
  }
  // Comes last so that text arriving together with enter is stored before onEndEdit reports it.
  // Escape keeps the edited text as well.
  if (in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_KP_ENTER) || in.keyPressed(SDLK_ESCAPE)) blur();
}

void InputField::update() {
  Selectable::update();
  if (!focused_) return;
  float before = blink_;
  blink_ += engine().time().unscaledDeltaTime;
  // Refreshes only when a blink boundary is crossed: going from 0.52 to 0.54 seconds moves from
  // period 0 to 1, and show() draws the caret in even periods.
  if (static_cast<int>(before / input_tuning::kCaretBlinkSeconds) != static_cast<int>(blink_ / input_tuning::kCaretBlinkSeconds))
    show();
}

void InputField::onDisable() {
  blur();
  Selectable::onDisable();
}

void InputField::onDestroy() {
  onValueChanged.clear();
  onEndEdit.clear();
}

void InputField::show() {
  bool caret = focused_ && static_cast<int>(blink_ / input_tuning::kCaretBlinkSeconds) % 2 == 0;
  if (Text* t = text_c_.get()) {
    // Rich text off for the value: what the player typed is shown as typed.
    t->richText = false;
    t->text = text_ + (caret ? "|" : "");
  }
  if (Text* p = placeholder_.get()) p->gameObject().setActive(text_.empty() && !focused_);
}

}  // namespace ui

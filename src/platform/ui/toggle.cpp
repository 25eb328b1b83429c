/*
 * Keeps a boolean and mirrors it onto two optional objects, one active while on, the other while
 * off. Clicks and code both go through setIsOn, which updates the graphics before telling
 * listeners; load and awake don't notify them.
 */
#include "ui/toggle.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/templates.h"
#include "engine/template_refs.h"

namespace ui {

void Toggle::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  Selectable::load(f, ctx);
  engine::read(f, "isOn", on_);
  std::string on, off;
  engine::read(f, "graphic", on);
  engine::read(f, "offGraphic", off);
  // The callback keeps the paths by value but ctx by reference, so ctx must still exist when it
  // runs.
  ctx.later([this, &ctx, on, off] {
    if (!on.empty()) onGraphic_ = engine::refs::Find(ctx, on, &gameObject());
    if (!off.empty()) offGraphic_ = engine::refs::Find(ctx, off, &gameObject());
  });
}

void Toggle::save(nlohmann::json& f, const SaveContext& ctx) const {
  Selectable::save(f, ctx);
  f["isOn"] = on_;
  if (auto* g = onGraphic_.get())
    if (auto p = ctx.pathTo(gameObject(), g); !p.empty()) f["graphic"] = p;
  if (auto* g = offGraphic_.get())
    if (auto p = ctx.pathTo(gameObject(), g); !p.empty()) f["offGraphic"] = p;
}

void Toggle::awake() {
  Selectable::awake();
  show();
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  setIsOn(!on_);
}

void Toggle::setIsOn(bool on, bool notify) {
  // A repeated value stops here, so a listener setting the same state again causes no further
  // signal.
  if (on_ == on) return;
  on_ = on;
  show();
  if (notify) onValueChanged.emit(on_);
}

void Toggle::setGraphics(engine::GameObject* onGraphic, engine::GameObject* offGraphic) {
  onGraphic_ = onGraphic;
  offGraphic_ = offGraphic;
  show();
}

void Toggle::show() {
  if (auto* g = onGraphic_.get()) g->setActive(on_);
  if (auto* g = offGraphic_.get()) g->setActive(!on_);
}

}  // namespace ui

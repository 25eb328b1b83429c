#pragma once
// An on/off switch: a click flips isOn (when interactable) and shows or hides its check graphic.
// Template fields: the selectable's, "isOn", "graphic" (path to the object shown while on),
// "offGraphic" (optional path to the object shown while off).
#include "engine/game_object.h"
#include "ui/selectable.h"
#include "ui/signal.h"

namespace ui {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Signal<bool> onValueChanged;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  const char* typeName() const override { return "Toggle"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  void onDestroy() override { onValueChanged.clear(); }
  void onPointerClick(const PointerEvent& e) override;

  bool isOn() const { return on_; }
  // Sets the state; listeners run when it changes and `notify` is set.
  void setIsOn(bool on, bool notify = true);
  void setGraphics(engine::GameObject* onGraphic, engine::GameObject* offGraphic);

 private:
  void show();
  bool on_ = true;
  engine::Handle<engine::GameObject> onGraphic_, offGraphic_;
};

}  // namespace ui

#pragma once
// Base of the widgets the player presses (button, toggle, slider, input field): an interactable
// flag, the pointer's hover and press state, and a visible reaction on a target graphic: its
// tint moves to the normal, highlighted, pressed or disabled colour, and while pressed the
// object shrinks slightly, so every press shows.
//
// A selectable is interactable when its own flag is set and every alpha group above allows it.
// Template fields: "interactable", "target" (path to the graphic, default: the graphic on the
// same object), "normalColor", "highlightedColor", "pressedColor", "disabledColor",
// "fadeDuration", "pressedScale" (1 turns the shrink off).
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/handle.h"
#include "ui/graphic.h"
#include "ui/clone.h"
#include "ui/pointer_events.h"

namespace ui {


enum class SelectState { Normal, Highlighted, Pressed, Disabled };

namespace selectable_tuning {
constexpr float kFadeDuration = 0.08f;  // seconds of real time for a tint change
constexpr float kPressedScale = 0.94f;  // scale of a held widget
}  // namespace selectable_tuning

class Selectable : public engine::Component,
                   public Savable,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  engine::Color normalColor = engine::Color::white();
  engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  engine::Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  float fadeDuration = selectable_tuning::kFadeDuration;
  float pressedScale = selectable_tuning::kPressedScale;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Own flag and every alpha group above.
  bool isInteractable() const;

  Graphic* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Graphic* g) { target_ = g; }

  SelectState state() const;
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerEnter(const PointerEvent& e) override;
  void onPointerExit(const PointerEvent& e) override;

 protected:
  // Applies the state at once (no fade): enable, disable, interactable changes.
  void snapToState();

 private:
  engine::Color stateColor(SelectState s) const;
  void applyScale(bool pressed);

  bool interactable_ = true;
  engine::Handle<Graphic> target_;
  bool inside_ = false;
  bool down_ = false;
  engine::Color from_ = engine::Color::white();
  engine::Color to_ = engine::Color::white();
  float fadeT_ = 1;
  engine::Vec3 restScale_{1, 1, 1};
  bool scaled_ = false;
};

}  // namespace ui

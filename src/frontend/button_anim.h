#pragma once
// The press animation of a control: pointer down shrinks it to `pressed` and plays the click
// sound (silent when sound is off), pointer up brings it back to `defaultVt`, each over
// `duration` seconds through the scale tweener on the same object. It takes over the press
// scale of the object's button. Template fields: "defaultVt", "pressed", "duration".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace ui {
class ScaleTweener;
}

class ButtonAnim : public engine::Component {
 public:
  engine::Vec3 defaultVt{1, 1, 1};
  engine::Vec3 pressed{0.9f, 0.9f, 0.9f};
  float duration = 0.2f;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void start() override;

  void OnPointerDown();
  void OnPointerUp();

 private:
  engine::Handle<ui::ScaleTweener> _tweener;
};

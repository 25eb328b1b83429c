#pragma once
// A flying text: `delay` seconds after it starts it rises to height 400 of the canvas over 1 s,
// waits 1.5 s, fades its alpha group out over 1.5 s and is destroyed, telling its owner (the
// ticket-spin screen, when it made it) that its current flying text is gone. Template fields:
// "delay".
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class CanvasGroup;
}

// What owns flying texts and keeps track of the one on screen.
class TextFlyOwner {
 public:
  virtual ~TextFlyOwner() = default;
  virtual void ClearCurrentTextFly() = 0;
};

namespace text_fly_tuning {
constexpr float kRiseHeight = 400;    // canvas units
constexpr float kRiseTime = 1.0f;     // seconds
constexpr float kHoldTime = 1.5f;
constexpr float kFadeTime = 1.5f;
}  // namespace text_fly_tuning

class TextFly : public engine::Component {
 public:
  engine::Handle<ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::Component> spinTicket;  // a TextFlyOwner, or empty
  float delay = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;
};

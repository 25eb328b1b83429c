#pragma once
// The rate dialog's component: its buttons get actions that do nothing (a scene binds what they
// do). Template fields: "label", "buttonRateNow", "buttonRateLater" (paths).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class RateScreen : public engine::Component {
 public:
  engine::Handle<ui::Text> label;
  engine::Handle<ui::Button> buttonRateNow, buttonRateLater;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onDestroy() override;
};

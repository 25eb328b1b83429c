#pragma once
// Holder of the menu's dimmed popup background, so popups and the screen manager can hide it.
// Template field: "bg" (path to the background object).
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

class OffBgGame : public engine::Component {
 public:
  static inline engine::Handle<OffBgGame> instance;
  engine::Handle<engine::GameObject> bg;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override { instance = this; }
  void onDestroy() override {
    if (instance.get() == this) instance.reset();
  }
  void SetOffBackground() {
    if (engine::GameObject* g = bg.get()) g->setActive(false);
  }
};

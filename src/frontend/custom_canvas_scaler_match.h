#pragma once
// Fits the canvas to the screen's shape when it is created: on screens wider than the standard
// 16:9 (ratio above 1.01) the canvas matches the height, on narrower ones (below 0.99) the
// width; near the standard it keeps the template's match. Sits on the canvas's object.
// Template fields: "standartWidth", "standartHeight", "lessStandartMatch", "overStandartMatch".
#include "engine/component.h"

class CustomCanvasScalerMatch : public engine::Component {
 public:
  int _standartWidth = 1920;
  int _standartHeight = 1080;
  float _lessStandartMatch = 0;
  float _overStandartMatch = 1;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
};

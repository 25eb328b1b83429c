/*
 * Chooses the canvas's width-or-height match once, in awake, by comparing the screen's aspect with
 * the standard one. Later changes of screen size are not followed here.
 */
#include "frontend/custom_canvas_scaler_match.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "render/camera.h"
#include "ui/canvas.h"

namespace {
constexpr float kOverRatio = 1.01f;
constexpr float kUnderRatio = 0.99f;
}  // namespace

void CustomCanvasScalerMatch::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "standartWidth", _standartWidth);
  engine::read(f, "standartHeight", _standartHeight);
  engine::read(f, "lessStandartMatch", _lessStandartMatch);
  engine::read(f, "overStandartMatch", _overStandartMatch);
}

void CustomCanvasScalerMatch::awake() {
  auto* canvas = gameObject().getComponent<ui::Canvas>();
  if (!canvas) {
    engine::log::warn("{}: screen-shape fit without a canvas; nothing to fit", gameObject().name());
    return;
  }
  // The interface draws over the whole screen, so its camera is the main one, else the screen.
  float aspect = 0;
  if (render::Camera* cam = render::Camera::main(engine())) aspect = cam->aspect();
  // Negated so that NaN falls through to the screen size too. A zero screen height leaves the
  // aspect at 0, which the next check rejects before any division.
  if (!(aspect > 0)) {
    float h = static_cast<float>(engine().screenHeight());
    aspect = h > 0 ? static_cast<float>(engine().screenWidth()) / h : 0;
  }
  if (_standartWidth <= 0 || _standartHeight <= 0 || !(aspect > 0)) {
    engine::log::warnOnce("canvas-match-size", "Screen-shape fit skipped: a size is zero");
    return;
  }
  // For a 1920 x 1080 standard, a 2400 x 1080 screen gives 2.222 / 1.778 = 1.25 and takes the over
  // match; 1024 x 768 gives 0.75 and takes the less match.
  float ratio = aspect / (static_cast<float>(_standartWidth) / static_cast<float>(_standartHeight));
  if (ratio > kOverRatio) canvas->matchWidthOrHeight = _overStandartMatch;
  else if (ratio < kUnderRatio) canvas->matchWidthOrHeight = _lessStandartMatch;
}

/*
 * Turns one number into the fill, size and colour of an image, and reads that number back from the
 * image's fill amount, so without an image Value is 0.
 */
#include "run/power_bar.h"

#include <cmath>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "ui/image.h"

void PowerBar::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, "scale", _scale);
  engine::read(fields, "minColor", _minColor);
  engine::read(fields, "maxColor", _maxColor);
}

void PowerBar::awake() {
  _image = gameObject().getComponent<ui::Image>();
  if (!_image) engine::log::warn("The power bar \"{}\" has no image to fill", gameObject().name());
  SetValue(0);
}

float PowerBar::Value() const {
  const ui::Image* image = _image.get();
  return image ? image->fillAmount : 0.0f;
}

void PowerBar::SetValue(float v) {
  if (std::isnan(v)) {
    engine::log::warnOnce("power-bar-nan", "The power bar was given a value that is not a number; it keeps its value");
    return;
  }
  float fill = engine::clamp01(v);
  // With a `_scale` of 1.25, a fill of 0.4 gives 1 + 0.25 * 0.4 = 1.1.
  float s = 1 + (_scale - 1) * fill;
  transform().setLocalScale({s, s, s});
  if (ui::Image* image = _image.get()) {
    image->fillAmount = fill;
    image->color = engine::lerp(_minColor, _maxColor, fill);
  }
}

// With equal end colours the blend gives the same result at any fill. The image itself takes the
// colour at the next SetValue.
void PowerBar::SetColorBar(bool val) {
  engine::Color c{1, 1, 1, val ? 1.0f : 0.0f};
  _minColor = c;
  _maxColor = c;
}

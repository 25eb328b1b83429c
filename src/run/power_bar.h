#pragma once
// The launch-power bar of the game scene's HUD, on a ui::Image with a fill. The player charges it
// by holding the play button (the run controller tweens Value by name, "Value"); the value when
// the run starts is the launch power. As the value rises from 0 to 1 the bar fills, grows from
// scale 1 to `_scale` and turns from `_minColor` to `_maxColor`.
//
// Template fields: "scale", "minColor", "maxColor".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace ui {
class Image;
}

namespace power_bar_tuning {
constexpr float kFullScale = 1.25f;
constexpr engine::Color kMinColor{0.75f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color kMaxColor{0.75f, 0.75f, 0.25f, 1.0f};
constexpr const char* kValueProperty = "Value";
}  // namespace power_bar_tuning

class PowerBar : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  // Takes the image of its object and empties the bar.
  void awake() override;

  // The fill amount, 0..1.
  float Value() const;
  // Clamped to 0..1; fill, scale and colour follow. A value that is not a number changes
  // nothing (logged once).
  void SetValue(float v);
  // Both colours become white, opaque (true) or clear (false): the HUD-off switch for recordings.
  void SetColorBar(bool val);

  engine::Handle<ui::Image> _image;
  float _scale = power_bar_tuning::kFullScale;
  engine::Color _minColor = power_bar_tuning::kMinColor;
  engine::Color _maxColor = power_bar_tuning::kMaxColor;
};

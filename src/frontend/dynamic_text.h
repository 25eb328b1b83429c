#pragma once
// A number that counts to each new value over ChangeTime seconds of real time (continuing from
// what it shows when a new value comes mid-count) and pulses its scale on each change.
// Clear(v) shows v at once without a pulse. Template fields: "changeTime", "ease",
// "isScaleChange", "scaleChangeTime", "scaleChangeValue".
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "tween/ease.h"

namespace ui {
class Text;
}

class DynamicText : public engine::Component {
 public:
  float ChangeTime = 1;
  tween::Ease EaseType = tween::Ease::ExpoOut;
  bool IsScaleChange = true;
  float ScaleChangeTime = 0.5f;
  float ScaleChangeValue = 1.25f;
  int CurrentValue = 0;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  int Value() const { return _value; }
  void SetValue(int v);
  void Clear(int v);

 private:
  void show();
  engine::Handle<ui::Text> _text;
  engine::Vec3 _originScale{1, 1, 1};
  int _value = 0;
  bool _inited = false;
};

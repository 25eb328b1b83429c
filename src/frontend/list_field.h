#pragma once
// A previous / next picker of an integer in [MinValue, MaxValue], optionally wrapping, showing
// a text per value (or the number past the end of the texts), optionally coloured along a ramp
// from MinColor to MaxColor. A range of one value takes MinColor.
//
// Template fields: "prevButton", "nextButton", "valueText" (paths), "min", "max", "loop",
// "textValues" (list), "useColors", "minColor", "maxColor", "value".
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "ui/signal.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class ListField : public engine::Component {
 public:
  engine::Handle<ui::Button> _prevButton, _nextButton;
  engine::Handle<ui::Text> _valueText;
  std::string TextValue;
  std::function<std::string(const std::string&)> TextValueProcessor;
  ui::Signal<int> ValueChanged;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  void Init();
  int Value() const { return _value; }
  void SetValue(int v);
  void Next();
  void Prev();

  int MinValue() const { return _minValue; }
  void SetMinValue(int v);
  int MaxValue() const { return _maxValue; }
  void SetMaxValue(int v);
  bool IsLoop() const { return _loop; }
  void SetIsLoop(bool on) { _loop = on; }
  const std::vector<std::string>& TextValues() const { return _textValues; }
  void SetTextValues(std::vector<std::string> v) { _textValues = std::move(v); }
  bool IsUseColors() const { return _useColors; }
  void SetIsUseColors(bool on) { _useColors = on; }
  engine::Color MinColor() const { return _minColor; }
  void SetMinColor(engine::Color c) { _minColor = c; }
  engine::Color MaxColor() const { return _maxColor; }
  void SetMaxColor(engine::Color c) { _maxColor = c; }

 private:
  int _minValue = 1, _maxValue = 10;
  bool _loop = false;
  std::vector<std::string> _textValues;
  bool _useColors = false;
  engine::Color _minColor = engine::Color::white(), _maxColor = engine::Color::white();
  int _value = 1;
  int _startValue = 1;
  engine::Color _color = engine::Color::white();
  bool _isInited = false;
};

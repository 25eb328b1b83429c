/*
 * Steps an integer through a range and redraws its text, colour and buttons in one place,
 * SetValue, which the buttons, Next, Prev and the range setters go through. Init takes the text's
 * own colour once, before the first redraw can replace it.
 */
#include "frontend/list_field.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "ui/button.h"
#include "ui/text.h"

void ListField::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "min", _minValue);
  engine::read(f, "max", _maxValue);
  engine::read(f, "loop", _loop);
  engine::read(f, "textValues", _textValues);
  engine::read(f, "useColors", _useColors);
  engine::read(f, "minColor", _minColor);
  engine::read(f, "maxColor", _maxColor);
  // The minimum is read first so that it can serve as the default: with "min" 3 and no "value" the
  // field starts at 3. A start outside the range is clamped in awake.
  _startValue = _minValue;
  engine::read(f, "value", _startValue);
  std::string prev = engine::get<std::string>(f, "prevButton", ""), next = engine::get<std::string>(f, "nextButton", ""),
              text = engine::get<std::string>(f, "valueText", "");
  ctx.later([this, &ctx, prev, next, text] {
    if (auto* g = prev.empty() ? nullptr : ctx.resolve(prev)) _prevButton = g->getComponent<ui::Button>();
    if (auto* g = next.empty() ? nullptr : ctx.resolve(next)) _nextButton = g->getComponent<ui::Button>();
    if (auto* g = text.empty() ? nullptr : ctx.resolve(text)) _valueText = g->getComponent<ui::Text>();
  });
}

void ListField::awake() {
  engine::Handle<ListField> self(this);
  if (ui::Button* b = _prevButton.get()) b->onClick.add([self] {
      if (self) self->Prev();
    });
  if (ui::Button* b = _nextButton.get()) b->onClick.add([self] {
      if (self) self->Next();
    });
  Init();
  // This emits ValueChanged too, so listeners added before awake hear the starting value.
  SetValue(_startValue);
}

void ListField::onDestroy() { ValueChanged.clear(); }

void ListField::Init() {
  // SetValue also calls Init, so a value set before awake still finds the original colour saved.
  if (_isInited) return;
  _isInited = true;
  if (ui::Text* t = _valueText.get()) {
    _color = t->color;
    if (_useColors) t->color = _minColor;
  }
}

void ListField::SetValue(int v) {
  Init();
  // std::clamp needs its low bound no higher than its high one. With a minimum of 5 and a maximum
  // of 3 the result is 5.
  _value = std::clamp(v, _minValue, std::max(_minValue, _maxValue));
  if (ui::Button* b = _nextButton.get()) b->setInteractable(_loop || _value < _maxValue);
  if (ui::Button* b = _prevButton.get()) b->setInteractable(_loop || _value > _minValue);
  // Texts are counted from the minimum: with a minimum of 1 and three texts, value 2 takes index
  // 1, while value 4 gives index 3 and shows "4".
  long index = static_cast<long>(_value) - _minValue;
  TextValue = index >= 0 && index < static_cast<long>(_textValues.size()) ? _textValues[static_cast<size_t>(index)]
                                                                         : std::to_string(_value);
  if (ui::Text* t = _valueText.get()) {
    // The processor changes only what is drawn; TextValue keeps the unprocessed text.
    t->text = TextValueProcessor ? TextValueProcessor(TextValue) : TextValue;
    if (_useColors) {
      // A range of one value has no ramp to walk along: it takes the first colour.
      float span = static_cast<float>(_maxValue - _minValue);
      // In a range of 1 to 10, value 4 gives 3 / 9, a third of the way along the ramp.
      float k = span > 0 ? engine::clamp01(static_cast<float>(_value - _minValue) / span) : 0.0f;
      t->color = engine::lerp(_minColor, _maxColor, k);
    } else {
      t->color = _color;
    }
  }
  // Sent last, so listeners read the new Value and TextValue. It is sent even when the value did
  // not change.
  ValueChanged.emit(_value);
}

void ListField::Next() {
  int v = _value + 1;
  // At 10 in a range of 1 to 10, the step to 11 wraps to 1. Without looping, SetValue clamps it
  // back to 10.
  if (v > _maxValue && _loop) v = _minValue;
  SetValue(v);
}

void ListField::Prev() {
  int v = _value - 1;
  if (v < _minValue && _loop) v = _maxValue;
  SetValue(v);
}

void ListField::SetMinValue(int v) {
  _minValue = v;
  // In a range of 1 to 10 at value 2, raising the minimum to 4 moves the value to 4. A value still
  // in range sends no ValueChanged.
  if (_value < _minValue || _value > _maxValue) SetValue(_value < _minValue ? _minValue : _maxValue);
}

void ListField::SetMaxValue(int v) {
  _maxValue = v;
  if (_value < _minValue || _value > _maxValue) SetValue(_value > _maxValue ? _maxValue : _minValue);
}

#pragma once
// A counter badge: shows its value and is visible exactly while the value is above 0.
// Template field: "text" (path to the Text; default: the first text below the object).
#include "engine/component.h"
#include "engine/handle.h"

namespace ui {
class Text;
}

class Indicator : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  int Value() const { return _value; }
  void SetValue(int v);

 private:
  ui::Text* FindText();

  int _value = 0;
  engine::Handle<ui::Text> _text;
};

#pragma once
// LevelEditorItemPropertiesPanel: the selected item's speed slider with its caption and the
// Clone and Delete buttons. Template fields (paths below the root): "slider", "sliderText",
// "cloneButton", "deleteButton"; "compactHeight" (the panel's height while the slider is hidden;
// 0 keeps its height).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
class LevelItem;

class LevelEditorItemPropertiesPanel : public engine::Component {
 public:
  engine::Signal<> OnCloneItemClicked;
  engine::Signal<> OnDeleteItemClicked;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  // Shows the slider for an item with a speed (range -max..max, its speed), else hides it.
  void SetItem(LevelItem& item);
  bool SliderShown() const;

 private:
  void Caption(int speed);
  void ShowSlider(bool shown);

  engine::Handle<ui::Slider> _slider;
  engine::Handle<ui::Text> _sliderText;
  engine::Handle<ui::Button> _cloneButton, _deleteButton;
  engine::Handle<LevelItem> _item;
  int _sliderListener = 0;
  float _compactHeight = 0;
  float _fullHeight = 0;
};

/*
 * Ties a slider to the speed of one level item and passes two button clicks on as signals. SetItem
 * is the entry point: it drops the previous item's listener, sets up the slider and then listens
 * for changes, which go to the item and come back as the caption. The panel's own height follows
 * the slider's visibility.
 */
#include "editor/level_editor_item_properties_panel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "editor/level_item.h"
#include "engine/game_object.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "engine/fields.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/text.h"

void LevelEditorItemPropertiesPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(f, "slider", ctx, _slider);
  engine::refs::ResolveComponent(f, "sliderText", ctx, _sliderText);
  engine::refs::ResolveComponent(f, "cloneButton", ctx, _cloneButton);
  engine::refs::ResolveComponent(f, "deleteButton", ctx, _deleteButton);
  engine::read(f, "compactHeight", _compactHeight);
}

void LevelEditorItemPropertiesPanel::awake() {
  // Measured before ShowSlider can shrink the panel, so this is the height to return to.
  if (ui::RectTransform* rt = ui::rectOf(gameObject())) _fullHeight = rt->size().y;
  if (ui::Button* b = _cloneButton.get()) b->onClick.add([this] { OnCloneItemClicked.emit(); });
  if (ui::Button* b = _deleteButton.get()) b->onClick.add([this] { OnDeleteItemClicked.emit(); });
}

void LevelEditorItemPropertiesPanel::onDestroy() {
  OnCloneItemClicked.clear();
  OnDeleteItemClicked.clear();
}

bool LevelEditorItemPropertiesPanel::SliderShown() const {
  const ui::Slider* s = _slider.get();
  return s && s->gameObject().activeSelf();
}

void LevelEditorItemPropertiesPanel::Caption(int speed) {
  if (ui::Text* t = _sliderText.get()) t->text = Sl::GetValue("SPEED:") + " " + std::to_string(speed);
}

void LevelEditorItemPropertiesPanel::ShowSlider(bool shown) {
  if (ui::Slider* s = _slider.get()) s->gameObject().setActive(shown);
  if (ui::Text* t = _sliderText.get()) t->gameObject().setActive(shown);
  // The height changes only if a compact height was given and awake measured a full one.
  if (ui::RectTransform* rt = ui::rectOf(gameObject()); rt && _compactHeight > 0 && _fullHeight > 0)
    rt->setHeight(shown ? _fullHeight : _compactHeight);
}

void LevelEditorItemPropertiesPanel::SetItem(LevelItem& item) {
  ui::Slider* slider = _slider.get();
  if (!slider) return;
  // LevelItem::load raises a negative maximum to 0, so this test covers items without a speed.
  if (item.MaxSpeed() == 0) {
    ShowSlider(false);
    return;
  }
  // Removed before the range and value change, so that setting up the slider for the new item
  // cannot write to the previous one. An id of 0 stands for no listener yet.
  if (_sliderListener) slider->onValueChanged.remove(_sliderListener);
  _item = &item;
  ShowSlider(true);
  const float max = static_cast<float>(item.MaxSpeed());
  slider->setRange(-max, max);
  slider->setValue(static_cast<float>(item.CurrentSpeed()), false);
  Caption(item.CurrentSpeed());
  // The item can be deleted while the slider still listens, hence a handle in place of the
  // reference.
  engine::Handle<LevelItem> h(&item);
  _sliderListener = slider->onValueChanged.add([this, h](float v) {
    LevelItem* it = h.get();
    if (!it) return;
    // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2. The caption reads the speed
    // back from the item, since SetCurrentSpeed may clamp it.
    it->SetCurrentSpeed(static_cast<int>(std::trunc(v)));
    Caption(it->CurrentSpeed());
  });
}

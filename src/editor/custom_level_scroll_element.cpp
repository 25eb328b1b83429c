/*
 * Ties one list cell to a shared CustomLevel. load finds the parts, awake wires the edit and
 * delete buttons once, and Init supplies the level those buttons act on, so a click before Init
 * does nothing. update then switches the content on and off by the cell's place on the screen.
 */
#include "editor/custom_level_scroll_element.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "records/custom_levels_manager.h"
#include "engine/engine.h"
#include "core/loading.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

void CustomLevelScrollElement::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  ScrollElement::load(f, ctx);
  engine::refs::ResolveObject(f, "content", ctx, _content);
  engine::refs::ResolveComponent(f, "editButton", ctx, _editButton);
  engine::refs::ResolveComponent(f, "deleteButton", ctx, _deleteButton);
  engine::refs::ResolveObject(f, "invalid", ctx, _invalid);
}

void CustomLevelScrollElement::awake() {
  ScrollElement::awake();
  // The listeners hold a handle and look the cell up at each click, so a click that finds no cell
  // does nothing.
  engine::Handle<CustomLevelScrollElement> self(this);
  if (ui::Button* b = _editButton.get())
    b->onClick.add([self] {
      CustomLevelScrollElement* cell = self.get();
      if (!cell || !cell->_level) return;
      // This is set before the scene change because LevelEditor::start reads it. The pointer is
      // shared, so the editor works on the listed level itself and not on a copy.
      App::CustomLevel() = cell->_level;
      Loading::Load("LevelEditor");
    });
  if (ui::Button* b = _deleteButton.get())
    b->onClick.add([self] {
      if (CustomLevelScrollElement* cell = self.get()) cell->Delete();
    });
}

void CustomLevelScrollElement::Init(IClickPerformable* owner, std::shared_ptr<CustomLevel> level) {
  _level = std::move(level);
  if (!_level) return;
  ScrollElement::Init(owner, "", _level->Name, 0, true, true, 0);
  // The thumbnail; a missing or damaged one leaves the blank picture frame.
  if (ui::Image* image = _image.get()) {
    image->gameObject().setActive(true);
    image->setPicture(_level->Image ? *_level->Image : std::vector<uint8_t>{});
  }
  if (engine::GameObject* marker = _invalid.get()) marker->setActive(!_level->IsValid);
  // Only the cell's main button is blocked; the edit button is left alone, so an invalid level can
  // still be opened.
  if (ui::Button* b = Button.get()) b->setInteractable(_level->IsValid);
}

bool CustomLevelScrollElement::ShowsThumbnail() const {
  const ui::Image* image = _image.get();
  return image && image->hasPicture();
}

void CustomLevelScrollElement::Delete() {
  if (!_level) return;
  engine::Handle<CustomLevelScrollElement> self(this);
  // The name is copied into the dialog's action, so the stored level and its record can be removed
  // by name even if the cell has gone by then.
  const std::string name = _level->Name;
  MessageBox::Show(Sl::Format(Sl::GetValue("CustomLevelDeleteDialog"), Text()),
                   MessageBoxConfig().SetCancelButton(true).SetOkAction([self, name](const std::string&) {
                     CustomLevelScrollElement* cell = self.get();
                     if (cell) std::erase(App::CustomLevels(), cell->_level);
                     CustomLevelsManager::DeleteLevel(name);
                     App::UserData().RemoveLevelRecord("Custom" + name);
                     if (cell) cell->engine().destroy(&cell->gameObject());
                   }));
}

void CustomLevelScrollElement::update() {
  engine::GameObject* content = _content.get();
  ui::RectTransform* rt = RectTransform.get();
  ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!content || !rt || !canvas) return;
  const float width = rt->size().x * canvas->scaleFactor();
  const float x = rt->localToScreen(rt->rect().center()).x;
  const float screen = static_cast<float>(engine().screenWidth());
  // The margin is measured from the cell's centre. A cell 200 wide on a screen of 1000 has a
  // margin of 120, so its content shows for x above -120 and up to 1120. Half the cell is only
  // 100, so it is wholly off screen before it is hidden.
  const float margin = custom_level_cell_tuning::kCullMargin * width;
  const bool visible = x > -margin && x <= screen + margin;
  if (content->activeSelf() != visible) content->setActive(visible);
}

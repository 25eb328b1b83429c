/*
 * Fills a container with one cell per entry of App::CustomLevels and keeps the new-level button
 * behind them. Init can run again at any time and replaces the earlier cells. Clicks on cells come
 * back through PerformElementClick and leave as the ElementClick signal, while the button leads
 * through the name dialog to the editor scene.
 */
#include "editor/custom_level_select_panel.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "records/custom_levels_manager.h"
#include "editor/level_name_dialog.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/loading.h"
#include "engine/template_refs.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

void CustomLevelSelectPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "elementTemplate", _elementTemplate);
  engine::refs::ResolveObject(f, "content", ctx, _content);
  engine::refs::ResolveComponent(f, "newCustomlevelButton", ctx, _newCustomlevelButton);
}

void CustomLevelSelectPanel::Init() {
  engine::GameObject* content = _content.get();
  ui::Button* newButton = _newCustomlevelButton.get();
  if (!content) return;
  // The button waits under the panel while the cells are replaced, and returns to the content once
  // the new ones are in.
  if (newButton) newButton->gameObject().setParent(&gameObject(), false);
  for (auto& child : content->children())
    if (child->getComponent<CustomLevelScrollElement>()) engine().destroy(child.get());

  App::SortCustomLevelsInfos();
  for (const std::shared_ptr<CustomLevel>& level : App::CustomLevels()) {
    engine::GameObject* g = engine().instantiate(_elementTemplate, content);
    auto* cell = g ? g->getComponent<CustomLevelScrollElement>() : nullptr;
    if (!cell) {
      engine::log::warn("CustomLevelSelectPanel: the cell template \"{}\" has no custom-level cell", _elementTemplate);
      if (g) engine().destroy(g);
      // The cells share one template, so the next level would fail in the same way.
      break;
    }
    g->transform().setLocalScale({1, 1, 1});
    cell->Init(this, level);
  }
  if (newButton) {
    newButton->gameObject().setParent(content, false);
    // With four children, the button among them, the index is 3, the last place.
    newButton->gameObject().setSiblingIndex(static_cast<int>(content->childCount()) - 1);
    // Init runs at each rebuild; without this flag one click would open as many dialogs as there
    // had been rebuilds.
    if (!_wired) {
      _wired = true;
      newButton->onClick.add([this] { NewNameDialog(); });
    }
  }
}

void CustomLevelSelectPanel::PerformElementClick(ScrollElement& element) {
  // An element of another type is ignored, as the signal carries custom-level cells only.
  if (auto* cell = dynamic_cast<CustomLevelScrollElement*>(&element)) ElementClick.emit(*cell);
}

void CustomLevelSelectPanel::NewNameDialog() {
  AskLevelName(*this, "NameLevelDialog", [](const std::string& typed) {
    // Nothing is stored until the editor saves the level.
    App::CustomLevel() = std::make_shared<CustomLevel>(CustomLevelsManager::CorrectName(typed));
    Loading::Load("LevelEditor");
  });
}

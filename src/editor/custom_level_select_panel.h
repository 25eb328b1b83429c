#pragma once
// CustomLevelSelectPanel: the list of the player's custom levels, newest first, ended by the
// new-level button, which names a new level in a dialog and opens it in the editor.
//
// Template fields: "elementTemplate" (resource name of the cell), "content" and
// "newCustomlevelButton" (paths below the root).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "frontend/i_click_performable.h"
#include "engine/signal.h"

namespace ui {
class Button;
}
class CustomLevelScrollElement;

class CustomLevelSelectPanel : public engine::Component, public IClickPerformable {
 public:
  engine::Signal<CustomLevelScrollElement&> ElementClick;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onDestroy() override { ElementClick.clear(); }

  void Init();
  void PerformElementClick(ScrollElement& element) override;
  void NewNameDialog();
  engine::GameObject* Content() const { return _content.get(); }

 private:
  std::string _elementTemplate;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<ui::Button> _newCustomlevelButton;
  bool _wired = false;
};

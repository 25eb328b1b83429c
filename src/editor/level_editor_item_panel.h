#pragma once
// LevelEditorItemPanel: the palette of item icons at the side of the editor. Its show/hide
// button slides it out of view and back (0.35 s, back-out easing, real time); a tapped icon adds
// its item to the level.
//
// Template fields (paths below the root unless told): "itemsParent", "item" (the icon template,
// a resource name such as "UI/LevelEditorItemIcon"), "levelEditor", "showHideButton", "imgOpen",
// "imgClose", "panel" (the rectangle that slides; default: this object's).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui
class LevelEditor;
class LevelItemIcon;

namespace item_panel_tuning {
constexpr float kSlideSeconds = 0.35f;
constexpr const char* kIconsFolder = "Icons/LevelEditorItemsIconsRenew/";
}  // namespace item_panel_tuning

class LevelEditorItemPanel : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  // An icon for the item template of this name (its picture: the icon of the same name).
  void AddItemIcon(const std::string& itemName);
  void ShowHide();
  void SetLevelEditor(LevelEditor* editor) { _levelEditor = editor; }
  bool IsShown() const { return _isShown; }
  const std::vector<engine::Handle<LevelItemIcon>>& Icons() const { return _levelItemsIcons; }

 private:
  engine::Handle<engine::GameObject> _itemsParent;
  std::string _item;
  engine::Handle<LevelEditor> _levelEditor;
  engine::Handle<ui::Button> _showHideButton;
  engine::Handle<engine::GameObject> imgOpen, imgClose;
  engine::Handle<ui::RectTransform> _panel;
  std::vector<engine::Handle<LevelItemIcon>> _levelItemsIcons;
  std::vector<engine::Signal<const std::string&>::Id> _tokens;
  bool _isShown = true;
};

/*
 * Builds a list of item icons from a template and forwards their clicks to the level editor, and
 * slides the list in and out. AddItemIcon fills two parallel lists, the icons and their click
 * subscriptions, which onDestroy walks together to disconnect this panel. ShowHide runs a slide
 * and a button turn side by side, with _isShown choosing the direction of both. Objects are held
 * through handles and checked before use, so a missing reference skips a step.
 */
#include "editor/level_editor_item_panel.h"

#include <nlohmann/json.hpp>

#include "editor/level_editor.h"
#include "editor/level_item_icon.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

void LevelEditorItemPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveObject(f, "itemsParent", ctx, _itemsParent);
  engine::read(f, "item", _item);
  engine::refs::ResolveComponent(f, "levelEditor", ctx, _levelEditor);
  engine::refs::ResolveComponent(f, "showHideButton", ctx, _showHideButton);
  engine::refs::ResolveObject(f, "imgOpen", ctx, imgOpen);
  engine::refs::ResolveObject(f, "imgClose", ctx, imgClose);
  engine::refs::ResolveComponent(f, "panel", ctx, _panel);
}

void LevelEditorItemPanel::awake() {
  if (!_panel) _panel = ui::rectOf(gameObject());
  if (ui::Button* b = _showHideButton.get()) b->onClick.add([this] { ShowHide(); });
}

// The sprite is looked up before it is used, so an item without a picture still gets a clickable
// icon. An instance without a LevelItemIcon is destroyed again, and the early return leaves both
// lists untouched.
void LevelEditorItemPanel::AddItemIcon(const std::string& name) {
  const std::string sprite = item_panel_tuning::kIconsFolder + name;
  engine::GameObject* parent = _itemsParent.get();
  engine::GameObject* g = engine().instantiate(_item, parent ? parent : &gameObject());
  LevelItemIcon* icon = g ? g->getComponent<LevelItemIcon>() : nullptr;
  if (!icon) {
    engine::log::warn("LevelEditorItemPanel: the icon template \"{}\" has no LevelItemIcon", _item);
    if (g) engine().destroy(g);
    return;
  }
  const bool hasPicture = engine().resources().has(sprite, ".png");
  icon->SetItemIcon(name, hasPicture ? sprite : std::string());
  g->setActive(true);
  // The token and the icon are added together, so index i means the same icon in both lists. The
  // editor handle is read at click time, so SetLevelEditor may be called after the icons exist.
  _tokens.push_back(icon->OnClicked.add([this](const std::string& n) {
    if (LevelEditor* editor = _levelEditor.get()) editor->AddLevelItem(n);
  }));
  _levelItemsIcons.emplace_back(icon);
}

void LevelEditorItemPanel::ShowHide() {
  ui::RectTransform* panel = _panel.get();
  ui::Button* button = _showHideButton.get();
  if (!panel || !button) return;
  // Locked until the turn completes: the target is computed from the current position, so a second
  // press in mid-slide would shift the panel's resting places.
  button->setInteractable(false);
  const float width = panel->size().x;
  engine::Handle<ui::RectTransform> rt(panel);
  // With a width of 300 and a start at x = 0, hiding goes to -300 and the next call goes back to
  // 0.
  engine::Vec2 to = panel->anchoredPosition + engine::Vec2{_isShown ? -width : width, 0};
  tween::to<engine::Vec2>(
      tween::Target(panel, "anchoredPosition"), [rt] { return rt ? rt->anchoredPosition : engine::Vec2{}; },
      [rt](const engine::Vec2& v) {
        if (ui::RectTransform* r = rt.get()) r->anchoredPosition = v;
      },
      to, item_panel_tuning::kSlideSeconds)
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime);
  engine::Handle<ui::Button> h(button);
  tween::rotateLocal(button->transform(), _isShown ? 0.0f : -180.0f, item_panel_tuning::kSlideSeconds)
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete([h] {
        if (ui::Button* b = h.get()) b->setInteractable(true);
      });
  // Flipped after both tweens have read the old value, so IsShown reports the new state while the
  // slide is still running.
  _isShown = !_isShown;
  engine::GameObject* open = imgOpen.get();
  engine::GameObject* close = imgClose.get();
  if (open && close) {
    bool closedShown = close->activeSelf();
    open->setActive(closedShown);
    close->setActive(!closedShown);
  }
}

// The click listeners capture this, so they must be removed from icons that may outlive the panel.
void LevelEditorItemPanel::onDestroy() {
  for (size_t i = 0; i < _levelItemsIcons.size() && i < _tokens.size(); ++i)
    if (LevelItemIcon* icon = _levelItemsIcons[i].get()) icon->OnClicked.remove(_tokens[i]);
  _tokens.clear();
}

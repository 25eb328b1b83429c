/*
 * Shows the saved replays and starts the one that is tapped. awake subscribes to the panel's click
 * signal and the close button, Show rebuilds the list, and Open reads the chosen replay and hands
 * it to the replay scene through App. Close goes back through the screen manager's history.
 */
#include "replay/replays_screen.h"

#include "core/app.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/loading.h"
#include "frontend/menu_screens_manager.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "replay/replay_manager.h"
#include "replay/replay_scroll_element.h"
#include "replay/replay_select_panel.h"
#include "ui/button.h"
#include "engine/template_refs.h"

void ReplaysScreen::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseMenuScreen::load(fields, ctx);
  std::string panel = fields.is_object() ? fields.value("replaySelectPanel", std::string()) : std::string();
  std::string close = fields.is_object() ? fields.value("closeButton", std::string()) : std::string();
  ctx.later([this, &ctx, panel, close] {
    if (engine::GameObject* g = panel.empty() ? nullptr : engine::refs::Find(ctx, panel, &gameObject()))
      _replaySelectPanel = g->getComponent<ReplaySelectPanel>();
    if (engine::GameObject* g = close.empty() ? nullptr : engine::refs::Find(ctx, close, &gameObject()))
      _closeButton = g->getComponent<ui::Button>();
  });
}

void ReplaysScreen::awake() {
  engine::Handle<ReplaysScreen> self(this);
  if (ReplaySelectPanel* panel = _replaySelectPanel.get()) {
    _clickId = panel->ElementClick.add([self](ReplayScrollElement& cell) {
      if (ReplaysScreen* s = self.get()) s->Open(cell);
    });
    // Remembered so that onDestroy removes the token only if one was really taken.
    _subscribed = true;
  }
  if (ui::Button* b = _closeButton.get()) _closeId = b->onClick.add([self] {
      if (ReplaysScreen* s = self.get()) s->Close();
    });
}

void ReplaysScreen::onDestroy() {
  if (ReplaySelectPanel* panel = _replaySelectPanel.get(); panel && _subscribed) panel->ElementClick.remove(_clickId);
  if (ui::Button* b = _closeButton.get()) b->onClick.remove(_closeId);
}

// The list is built each time the screen shows, so a replay saved meanwhile is in it.
void ReplaysScreen::Show(float time) {
  BaseMenuScreen::Show(time);
  if (ReplaySelectPanel* panel = _replaySelectPanel.get()) panel->Init();
}

void ReplaysScreen::Open(ReplayScrollElement& cell) {
  // A tap during a running load is ignored, so it cannot swap the App data under the scene being
  // loaded.
  if (Loading::IsVisible()) return;
  // Read before App is touched: on failure the replay and record held there stay as they were.
  std::shared_ptr<::Replay> replay = ReplaySystem::ReplayManager::LoadReplay(cell.ReplayName);
  if (!replay) {
    engine::log::warn("Replay {} cannot be read; it is not opened", cell.ReplayName);
    MessageBox::Show(Sl::Format(Sl::GetValue("ReplayOpenFailedDialog"), cell.ReplayName));
    return;
  }
  // These three are set before the load is requested, so the new scene finds the replay, its
  // record and its origin in place.
  App::ReplayFromMenu() = true;
  App::ReplayData() = cell.ReplayData;
  App::Replay() = std::move(replay);
  Loading::Load("Replay");
}

// The screen manager on the list's canvas, else the menu's.
static MenuScreensManager* managerOf(engine::GameObject& object) {
  if (auto* own = object.getComponentInParent<MenuScreensManager>()) return own;
  return MenuScreensManager::Instanse.get();
}

void ReplaysScreen::Close() {
  MenuScreensManager* screens = managerOf(gameObject());
  // The history counts the current screen, so going back takes two entries: with menu and replays
  // it returns to the menu, with replays alone it falls through to Hide.
  if (screens && screens->History().size() >= 2) {
    screens->ShowPrevious();
    return;
  }
  // The first screen shown: nothing to go back to but the menu itself.
  Hide(screens ? screens->_showTime : 0.0f);
  if (screens) {
    // Hide acts on the screen alone, so the manager's current screen and history are emptied here
    // as well.
    screens->_current.reset();
    screens->_history.clear();
  }
}

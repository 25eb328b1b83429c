/*
 * Joins the list panel to the start of a run. start subscribes to the panel's ElementClick,
 * onDestroy removes that subscription, and a click passes the cell's level to the static
 * LoadCustomLevel.
 */
#include "editor/custom_levels_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "editor/custom_level_select_panel.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "engine/template_refs.h"

void CustomLevelsScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  engine::refs::ResolveComponent(f, "panel", ctx, _customeLevelSelectPanel);
}

void CustomLevelsScreen::start() {
  CustomLevelSelectPanel* panel = _customeLevelSelectPanel.get();
  if (!panel) return;
  // Show rebuilds the list only after the screen has started, so a first Show leaves the building
  // to this call.
  if (!_built) panel->Init();
  _built = true;
  _token = panel->ElementClick.add([](CustomLevelScrollElement& cell) { LoadCustomLevel(cell.Level()); });
}

void CustomLevelsScreen::Show(float time) {
  // The list is built afresh each time, so levels saved meanwhile are in it.
  if (CustomLevelSelectPanel* panel = _customeLevelSelectPanel.get(); panel && started()) panel->Init();
  BaseMenuScreen::Show(time);
}

void CustomLevelsScreen::Hide(float time) {
  // EditorMenuButton::start opens the list whenever the mode is still Editor, so this keeps a
  // later menu from doing so.
  GameData::mode = GameMode::Normal;
  BaseMenuScreen::Hide(time);
}

void CustomLevelsScreen::onDestroy() {
  if (CustomLevelSelectPanel* panel = _customeLevelSelectPanel.get()) panel->ElementClick.remove(_token);
}

void CustomLevelsScreen::LoadCustomLevel(const std::shared_ptr<CustomLevel>& level) {
  if (!level || !level->IsValid) return;
  // A launcher replaces the whole default below, including the music volume and the App values,
  // which must be set before the game scene loads.
  if (launcher_) {
    launcher_(level);
    return;
  }
  MusicManager::SetMusicVolume(0.25f);
  App::CurrentLevelName() = "Custom";
  App::CustomLevel() = level;
  Loading::Load("Game");
}

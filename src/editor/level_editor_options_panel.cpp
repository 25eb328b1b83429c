/*
 * Opens and closes the options pop-up by scaling its content and fading its backdrop, and handles
 * its three buttons. _tween holds the content's scaling and acts as the lock: Show and Hide return
 * at once while it is active. The level name lives in the text label, which the editor's save
 * reads through LevelName. Play and Exit therefore emit the save signal first and load another
 * scene afterwards.
 */
#include "editor/level_editor_options_panel.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "records/custom_levels_manager.h"
#include "editor/level_name_dialog.h"
#include "engine/game_object.h"
#include "core/loading.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "tween/transform_tweens.h"
#include "ui/button.h"
#include "ui/graphic_tweens.h"
#include "ui/image.h"
#include "ui/text.h"

using namespace options_panel_tuning;

void LevelEditorOptionsPanel::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveObject(f, "content", ctx, _content);
  engine::refs::ResolveComponent(f, "back", ctx, _back);
  engine::refs::ResolveComponent(f, "levelName", ctx, _levelName);
  engine::refs::ResolveComponent(f, "playButton", ctx, _playButton);
  engine::refs::ResolveComponent(f, "renameButton", ctx, _renameButton);
  engine::refs::ResolveComponent(f, "exitButton", ctx, _exitButton);
}

void LevelEditorOptionsPanel::awake() {
  if (ui::Button* b = _playButton.get()) b->onClick.add([this] { Play(); });
  if (ui::Button* b = _renameButton.get()) b->onClick.add([this] { RenameDialog(); });
  if (ui::Button* b = _exitButton.get()) b->onClick.add([this] { Exit(); });
  // Starts in the closed pose, so the first Show has something to grow from.
  if (engine::GameObject* c = _content.get()) c->transform().setLocalScale({kClosedScale, kClosedScale, 1});
  if (ui::Image* back = _back.get()) {
    // The designed colour is kept before its alpha is cleared, because Show fades back to it.
    _backColor = back->color;
    back->color.a = 0;
  }
}

std::string LevelEditorOptionsPanel::LevelName() const {
  const ui::Text* t = _levelName.get();
  return t ? t->text : std::string();
}

void LevelEditorOptionsPanel::SetLevelName(const std::string& name) {
  if (ui::Text* t = _levelName.get()) t->text = name;
}

void LevelEditorOptionsPanel::Show(const std::string& levelName, bool canPlay) {
  // Ignored when already open or still animating, so two scale tweens never compete for the
  // content.
  if (gameObject().activeSelf() || _tween.isActive()) return;
  SetLevelName(levelName);
  gameObject().setActive(true);
  if (ui::Button* play = _playButton.get()) play->setInteractable(canPlay);
  // Only this tween is stored. The backdrop's fade is shorter (0.25 s against 0.35 s), so waiting
  // for the content covers both.
  if (engine::GameObject* c = _content.get())
    _tween = tween::scaleLocal(c->transform(), {1, 1, 1}, kShowSeconds)
                 .setEase(tween::Ease::BackOut)
                 .setUpdate(tween::UpdateKind::RealTime);
  if (ui::Image* back = _back.get())
    ui::colorTo(*back, _backColor, kBackShowSeconds).setUpdate(tween::UpdateKind::RealTime);
}

// The object has to stay active until the shrinking ends, so the tween's completion switches it
// off. Without content there is nothing to wait for and it goes inactive at once.
void LevelEditorOptionsPanel::Hide() {
  if (!gameObject().activeSelf() || _tween.isActive()) return;
  engine::Handle<engine::GameObject> self(&gameObject());
  if (engine::GameObject* c = _content.get())
    _tween = tween::scaleLocal(c->transform(), {kClosedScale, kClosedScale, 1}, kHideSeconds)
                 .setEase(tween::Ease::CubicIn)
                 .setUpdate(tween::UpdateKind::RealTime)
                 .onComplete([self] {
                   if (engine::GameObject* g = self.get()) g->setActive(false);
                 });
  else
    gameObject().setActive(false);
  if (ui::Image* back = _back.get()) {
    // Starts from the current colour and changes only the alpha, so the backdrop fades without
    // shifting its hue.
    engine::Color clear = back->color;
    clear.a = 0;
    ui::colorTo(*back, clear, kHideSeconds).setUpdate(tween::UpdateKind::RealTime);
  }
}

// The save comes first because the run that follows uses the custom level, and the listener must
// store the edits while the editor still exists.
void LevelEditorOptionsPanel::Play() {
  OnSaveLevelClicked.emit();
  // A test play runs as a custom level, so it adds no progress to a built-in one.
  App::CurrentLevelName() = "Custom";
  // A launcher set through SetPlayLauncher replaces the plain scene load. It is static, so it
  // applies to later panels too.
  if (playLauncher_) playLauncher_();
  else Loading::Load("Game");
}

// Saving and leaving happen in the dialog's OK action, so cancelling changes nothing. If the panel
// has gone by then, the save is skipped but the menu still loads.
void LevelEditorOptionsPanel::Exit() {
  engine::Handle<LevelEditorOptionsPanel> self(this);
  MessageBox::Show(Sl::GetValue("ExitLevelEditorDialog"),
                   MessageBoxConfig().SetCancelButton(true).SetOkButtonText(Sl::GetValue("Exit")).SetOkAction(
                       [self](const std::string&) {
                         if (LevelEditorOptionsPanel* p = self.get()) p->OnSaveLevelClicked.emit();
                         Loading::Load("Menu");
                       }));
}

void LevelEditorOptionsPanel::RenameDialog() {
  engine::Handle<LevelEditorOptionsPanel> self(this);
  // Only the label changes; the level takes the name when it is saved.
  AskLevelName(*this, "RenameLevelDialog", [self](const std::string& typed) {
    // The typed name goes through CorrectName before it reaches the label, so the label shows the
    // corrected form that LevelName later returns.
    if (LevelEditorOptionsPanel* p = self.get()) p->SetLevelName(CustomLevelsManager::CorrectName(typed));
  });
}

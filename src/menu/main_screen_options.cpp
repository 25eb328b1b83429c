// The hub's entrance slide, its fold-out options panel with the sound and slow-motion switches,
// and the hidden coin grant those switches are tapped for.
#include <algorithm>

#include "core/app.h"
#include "core/music_manager.h"
#include "core/sl.h"
#include "core/user_data.h"
#include "frontend/gui_shop.h"
#include "frontend/message_box.h"
#include "menu/main_screen.h"
#include "tween/transform_tweens.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// The English sentence is itself the key given to Sl::GetValue, so a change of wording changes the
// lookup too.
constexpr const char* kCheatText = "You are smart enough to get\n1 000 000 coins!";

// Tweens a rectangle's anchored position from `offset` away back to where it stands.
void slideBack(ui::RectTransform& rt, engine::Vec2 offset) {
  engine::Handle<ui::RectTransform> h(&rt);
  // The current position is taken as the resting place, so this must not be called while a slide
  // is still under way.
  const engine::Vec2 home = rt.anchoredPosition;
  tween::kill(&rt.transform());
  // Moved away at once, because the tween waits 0.6 s before it starts and the rectangle would
  // otherwise sit in its final place until then.
  rt.anchoredPosition = home + offset;
  // Arrives 0.6 + 0.25 = 0.85 s after the call, in real time, so the game's time scale does not
  // stretch it. The handle lets the callbacks do nothing if the rectangle is destroyed on the way.
  tween::to<engine::Vec2>(
      tween::Target(&rt.transform(), "anchoredPosition"), [h] { return h ? h->anchoredPosition : engine::Vec2{}; },
      [h](const engine::Vec2& p) {
        if (h) h->anchoredPosition = p;
      },
      home, main_screen_tuning::kEntranceTime)
      .setDelay(main_screen_tuning::kEntranceDelay)
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime);
}

// Returns the tween so that OnOptions can keep it as its busy mark and attach a step to its end.
tween::Tween sizeTo(ui::RectTransform& rt, engine::Vec2 size, tween::Ease ease) {
  engine::Handle<ui::RectTransform> h(&rt);
  return tween::to<engine::Vec2>(
             tween::Target(&rt.transform(), "size"), [h] { return h ? h->size() : engine::Vec2{}; },
             [h](const engine::Vec2& s) {
               if (h) h->setSize(s);
             },
             size, main_screen_tuning::kFoldTime)
      .setEase(ease)
      .setUpdate(tween::UpdateKind::RealTime);
}

}  // namespace

void MainScreen::Entrance() {
  if (ui::Text* title = _titleText.get())
    if (ui::RectTransform* rt = ui::rectOf(title->gameObject())) slideBack(*rt, {0, main_screen_tuning::kTitleRise});
  if (ui::RectTransform* rt = _buttons.get()) slideBack(*rt, {main_screen_tuning::kButtonsShift, 0});
}

// Each switch has an on and an off object, and exactly one of the pair is shown. The stored values
// are read here, so a toggle must save before calling this.
void MainScreen::ShowSwitchIcons() {
  const UserData& user = App::UserData();
  const bool sound = user.Sound().Value(), slow = user.SlowMo().Value();
  if (engine::GameObject* g = _soundOnImage.get()) g->setActive(sound);
  if (engine::GameObject* g = _soundOffImage.get()) g->setActive(!sound);
  if (engine::GameObject* g = _slowmoOnImage.get()) g->setActive(slow);
  if (engine::GameObject* g = _slowmoOffImage.get()) g->setActive(!slow);
}

void MainScreen::OnOptions() {
  ui::RectTransform* panel = _optionsButtonsTransform.get();
  ui::Button* button = _optionsButton.get();
  if (!panel || !button) return;
  // The full size is read from the panel itself just below. A tap in the middle of a fold would
  // take a partial height for the full one, so it is ignored.
  if (_tween.isActive()) return;  // still folding
  engine::Transform& knob = button->transform();
  const engine::Vec2 full = panel->size();
  if (panel->gameObject().activeSelf()) {
    tween::rotateLocal(knob, 0, main_screen_tuning::kFoldTime).setEase(tween::Ease::BackOut).setUpdate(tween::UpdateKind::RealTime);
    engine::Handle<ui::RectTransform> h(panel);
    // Folds to height 0, then hides the panel and gives it back its full size while unseen.
    // Without that, the next opening would read a height of 0 and unfold to nothing.
    _tween = sizeTo(*panel, {full.x, 0}, tween::Ease::CubicOut).onComplete([h, full] {
      if (!h) return;
      h->gameObject().setActive(false);
      h->setSize(full);
    });
  } else {
    tween::rotateLocal(knob, -180, main_screen_tuning::kFoldTime).setEase(tween::Ease::BackOut).setUpdate(tween::UpdateKind::RealTime);
    panel->gameObject().setActive(true);
    // Flattened after `full` was read, so the tween grows the panel from 0 to that height.
    panel->setSize({full.x, 0});
    _tween = sizeTo(*panel, full, tween::Ease::BackOut);
  }
}

void MainScreen::OnSound() {
  PlayerPrefBool& sound = App::UserData().Sound();
  sound.SetAndSave(!sound.Value());
  ShowSwitchIcons();
  // Reads the value just saved, so the music follows the new state of the switch.
  if (sound.Value()) MusicManager::PlayMenuMusic();
  else MusicManager::StopMusic(true);
  AddCheatBit('0');
}

void MainScreen::OnSlowmo() {
  PlayerPrefBool& slow = App::UserData().SlowMo();
  slow.SetAndSave(!slow.Value());
  ShowSwitchIcons();
  AddCheatBit('1');
}

void MainScreen::AddCheatBit(char bit) {
  // The record only grows, so once it is longer than the pattern it never matches again.
  _cheatBits += bit;
  // The whole record has to equal the pattern, so the taps count from the first one on this hub,
  // and a single wrong tap rules out a match until a new hub is made. The pattern has eight of
  // each tap, so both switches end where they began. The grant raises 250000 coins to 1000000 and
  // leaves 1500000 as it is.
  if (_cheatBits != _cheatValue) return;
  UserData& user = App::UserData();
  // A grant never takes coins away from a richer player.
  user.Coins().SetAndSave(std::max(user.Coins().Value(), main_screen_tuning::kCheatCoins));
  if (GuiShop* wallet = GuiShop::instance.get()) wallet->ShowStoredTotals();
  MessageBox::Show(Sl::GetValue(kCheatText));
}

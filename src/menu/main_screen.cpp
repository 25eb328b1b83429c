/*
 * Drives the menu's hub from template loading to destruction. Paths in the template become handles
 * in load, and awake publishes the hub and gives the ticket wheel a way to ask for the event
 * window. StartRoutine then waits for the end of a frame, finds the popups, wires the buttons, and
 * only after that opens a screen or checks the event and the day. A tap reaches its action method
 * through a handle, and the action shows a screen through the screen manager or turns on a popup
 * object. The wiring, the actions and the daily check share the handles filled by
 * findSceneTargets, so that search has to come first.
 */
#include "menu/main_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "editor/custom_levels_screen.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/indicator.h"
#include "frontend/menu_screens_manager.h"
#include "menu/customization_screen.h"
#include "menu/hub_backup_dialogs.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "menu/statistics_screen.h"
#include "meta/archivement_screeen.h"
#include "meta/bonus_online_screen.h"
#include "meta/daily_reward_screen.h"
#include "meta/find_match_screen.h"
#include "meta/spin_screen.h"
#include "meta/spin_ticket.h"
#include "meta/timer_screen.h"
#include "replay/replays_screen.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "services/gdpr_script.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// The manager of the menu, if it holds a screen of exactly type T.
template <class T>
bool managerHas() {
  MenuScreensManager* m = MenuScreensManager::Instanse.get();
  // Without a manager no screen counts as present, so WireButtons hides the buttons that lead to
  // screens.
  if (!m) return false;
  for (auto& s : m->_screens)
    if (BaseMenuScreen* p = s.get(); p && typeid(*p) == typeid(T)) return true;
  return false;
}

template <class T>
void showScreen() {
  if (MenuScreensManager* m = MenuScreensManager::Instanse.get()) m->Show<T>();
}

// The object of the first component T below `root`, shown or not.
template <class T>
engine::GameObject* objectWith(engine::GameObject* root) {
  // The search includes inactive objects because a popup is normally turned off until its button
  // is tapped. The object is returned rather than the component, since showPanel only switches it
  // on.
  T* c = root ? root->getComponentInChildren<T>(true) : nullptr;
  return c ? &c->gameObject() : nullptr;
}

template <class T>
T* anywhere(engine::Engine& e) {
  // Walks the live scene roots in order and takes the first match, or null when no root holds a T.
  for (auto& r : e.roots())
    if (r->alive())
      if (T* c = r->getComponentInChildren<T>(true)) return c;
  return nullptr;
}

}  // namespace

void MainScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  using namespace engine::refs;
  ResolveComponent(f, "title", ctx, _titleText);
  ResolveComponent(f, "buttons", ctx, _buttons);
  ResolveComponent(f, "spinTicketText", ctx, _TimeSpinTicketText);
  ResolveComponent(f, "levelsIndicator", ctx, _levelsIndicator);
  ResolveComponent(f, "optionsButton", ctx, _optionsButton);
  ResolveComponent(f, "optionsPanel", ctx, _optionsButtonsTransform);
  ResolveComponent(f, "soundButton", ctx, _soundButton);
  ResolveObject(f, "soundOn", ctx, _soundOnImage);
  ResolveObject(f, "soundOff", ctx, _soundOffImage);
  ResolveComponent(f, "slowmoButton", ctx, _slowmoButton);
  ResolveObject(f, "slowmoOn", ctx, _slowmoOnImage);
  ResolveObject(f, "slowmoOff", ctx, _slowmoOffImage);
  ResolveComponent(f, "playButton", ctx, _playButton);
  ResolveComponent(f, "editorButton", ctx, _editorButton);
  ResolveComponent(f, "replaysButton", ctx, _replaysButton);
  ResolveComponent(f, "customizationButton", ctx, _customizationButton);
  ResolveComponent(f, "statisticsButton", ctx, _statisticsButton);
  ResolveComponent(f, "backupButton", ctx, _backupButton);
  ResolveComponent(f, "pvpButton", ctx, _PvPButton);
  ResolveComponent(f, "spinButton", ctx, _SpinButton);
  ResolveComponent(f, "spinTicketButton", ctx, _SpinTicketButton);
  ResolveComponent(f, "archiveButton", ctx, _ArchiveButton);
  ResolveComponent(f, "onlineBonusButton", ctx, _OnlineBonusButton);
  ResolveComponent(f, "dailyRewardButton", ctx, _DailyRewardButton);
  ResolveComponent(f, "timerScreen", ctx, _timerScreen);
  ResolveObject(f, "gdprButton", ctx, btnGDPR);
  // Only the path is kept here; findSceneTargets looks it up later in the scene.
  engine::read(f, "popups", _popupsPath);
  engine::read(f, "isEditorOpen", _isEditorOpen);
}

void MainScreen::awake() {
  instance = this;
  // The closure below can outlive this hub, so it holds a handle and checks it on each call
  // instead of keeping `this`.
  engine::Handle<MainScreen> self(this);
  // The ticket wheel reads the event window from the hub while one lives.
  SpinTicket::EventWindowSource = [self] {
    EventWindow w;
    if (MainScreen* hub = self.get()) {
      w.inside = hub->IsInRewardPeriod();
      w.startWeekday = hub->RewardStartDay();
      w.endWeekday = hub->RewardEndDay();
    } else {
      // With the hub gone, the flag last stored by CheckLastWeekSpinTicket answers for it, and the
      // two weekdays keep the defaults of EventWindow.
      w.inside = GameData::inEventSpin.Get() == 1;
    }
    return w;
  };
}

void MainScreen::onEnable() {
  BrevakBridge* hub = BrevakBridge::instance.get();
  // The privacy button shows only when the bridge exists and its PORS flag is set. The test is
  // repeated each time the hub is enabled.
  if (engine::GameObject* g = btnGDPR.get()) g->setActive(hub && hub->PORS);
}

void MainScreen::start() { startRoutine(StartRoutine()); }

void MainScreen::onDestroy() {
  // If another hub has already woken and taken over `instance`, the shared handle and the event
  // source belong to that one and must stay.
  if (instance.get() == this) {
    instance.reset();
    SpinTicket::EventWindowSource = nullptr;
  }
  for (ui::Button* b : {_playButton.get(), _editorButton.get(), _replaysButton.get(), _customizationButton.get(),
                        _statisticsButton.get(), _optionsButton.get(), _soundButton.get(), _slowmoButton.get(),
                        _backupButton.get(), _PvPButton.get(), _SpinButton.get(), _SpinTicketButton.get(),
                        _ArchiveButton.get(), _OnlineBonusButton.get(), _DailyRewardButton.get()})
    if (b) b->onClick.clear();
}

void MainScreen::Show(float time) {
  BaseMenuScreen::Show(time);
  // The count is taken again on each showing, as a purchase made on another screen can change it.
  if (Indicator* badge = _levelsIndicator.get()) badge->SetValue(App::GetAvailableLevelsCount());
}

// The order of the steps matters. WireButtons fills the popup and level list handles that OnPlay
// and DailyCheck use, and CheckLastWeekSpinTicket turns the two day strings into the weekdays that
// IsInRewardPeriod compares.
engine::Routine MainScreen::StartRoutine() {
  if (BrevakBridge* hub = BrevakBridge::instance.get()) {
    rewardStartDayStr = hub->StartDayTicket();
    rewardEndDayStr = hub->EndDayTicket();
  } else {
    rewardStartDayStr.clear();
    rewardEndDayStr.clear();
  }
  co_await engine::wait::EndOfFrame{};
  WireButtons();
  Entrance();
  ShowSwitchIcons();
  if (GameData::backToLevel) {
    OnPlay();
    // Cleared once used, so a later start of the menu stays on the hub instead of jumping to the
    // level list again.
    GameData::backToLevel = false;
  }
  CheckLastWeekSpinTicket();
  DailyCheck();
  // RefreshCountdown turns the label on but never off, so outside the window it is emptied and
  // hidden here.
  if (!IsInRewardPeriod())
    if (ui::Text* t = _TimeSpinTicketText.get()) {
      t->text.clear();
      t->gameObject().setActive(false);  // no empty badge under the event button
    }
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->HidenBannerAds();
}

void MainScreen::findSceneTargets() {
  engine::GameObject* popups = engine().find(_popupsPath);
  // A missing root is not fatal: objectWith returns null for a null root, the popup handles stay
  // empty, and WireButtons hides the buttons that need them.
  if (!popups) engine::log::warn("Main screen: the scene has no popups at \"{}\"; their buttons are hidden", _popupsPath);
  _panelBg = gameObject().find("PanelBg");
  _panelFindMatch = objectWith<FindMatchScreen>(popups);
  _panelOnlineBonus = objectWith<BonusOnlineScreen>(popups);
  _panelDailyReward = objectWith<DailyRewardScreen>(popups);
  _panelArchivement = objectWith<ArchivementScreeen>(popups);
  _levelSelect = anywhere<LevelSelectPanel>(engine());
  // The bonus popup restarts the hub's countdown when its reward is taken.
  if (engine::GameObject* g = _panelOnlineBonus.get())
    if (BonusOnlineScreen* bonus = g->getComponent<BonusOnlineScreen>(); bonus && !bonus->_timerScreen)
      bonus->_timerScreen = _timerScreen;
}

void MainScreen::WireButtons() {
  // Handlers add up on a button, so a second pass would make one tap run its action twice.
  if (_wired) return;
  _wired = true;
  findSceneTargets();
  engine::Handle<MainScreen> self(this);
  // Shows or hides a button by whether its target exists, and gives it a handler only when it
  // does. In a scene without a SpinScreen, for example, the spin button is turned off and gets no
  // handler. A button missing from the template is passed over.
  auto wire = [self](engine::Handle<ui::Button>& button, bool present, void (MainScreen::*action)()) {
    ui::Button* b = button.get();
    if (!b) return;
    b->gameObject().setActive(present);
    if (present)
      b->onClick.add([self, action] {
        if (MainScreen* hub = self.get()) (hub->*action)();
      });
  };
  wire(_playButton, managerHas<LevelsScreen>(), &MainScreen::OnPlay);
  wire(_editorButton, managerHas<CustomLevelsScreen>(), &MainScreen::OnEditor);
  wire(_replaysButton, managerHas<ReplaysScreen>(), &MainScreen::OnReplays);
  wire(_customizationButton, managerHas<CustomizationScreen>(), &MainScreen::OnCustomization);
  wire(_statisticsButton, managerHas<StatisticsScreen>(), &MainScreen::OnStatistics);
  wire(_optionsButton, _optionsButtonsTransform.get() != nullptr, &MainScreen::OnOptions);
  wire(_soundButton, true, &MainScreen::OnSound);
  wire(_slowmoButton, true, &MainScreen::OnSlowmo);
  wire(_PvPButton, _panelFindMatch.get() != nullptr, &MainScreen::OnPvP);
  wire(_SpinButton, managerHas<SpinScreen>(), &MainScreen::OnSpin);
  wire(_SpinTicketButton, managerHas<SpinTicket>(), &MainScreen::OnSpinTicket);
  wire(_ArchiveButton, _panelArchivement.get() != nullptr, &MainScreen::OnArchive);
  // Both are needed: the popup to open, and the timer because OnOnlineBonus asks it whether the
  // reward is ready.
  wire(_OnlineBonusButton, _panelOnlineBonus.get() != nullptr && _timerScreen.get() != nullptr, &MainScreen::OnOnlineBonus);
  wire(_DailyRewardButton, _panelDailyReward.get() != nullptr, &MainScreen::OnDailyReward);
  // The backup dialogs need no scene target, so this button is neither tested nor hidden, and its
  // handler needs no hub.
  if (ui::Button* b = _backupButton.get()) b->onClick.add([] { hub_backup_dialogs::Open(); });
  // Wired by hand because `wire` would also set the object's visibility, which onEnable decides
  // from the bridge.
  if (engine::GameObject* g = btnGDPR.get())
    if (ui::Button* b = g->getComponent<ui::Button>())
      b->onClick.add([self] {
        if (MainScreen* hub = self.get()) hub->OnCornfirmAds();
      });
}

void MainScreen::RequestMenuInterstitial() {
  BrevakBridge* hub = BrevakBridge::instance.get();
  // Only the value 1 turns the menu interstitial on; with any other value, or no bridge, the tap
  // just opens its screen.
  if (!hub || hub->GameInterMenu() != 1) return;
  // The gateway applies its own gates (switch, delay, interval).
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->ShowInterAds();
}

// The dimmed background is the hub's own object and the panel lives under the popups' root, so
// each is switched on separately.
void MainScreen::showPanel(engine::Handle<engine::GameObject>& panel) {
  if (engine::GameObject* g = _panelBg.get()) g->setActive(true);
  if (engine::GameObject* g = panel.get()) g->setActive(true);
}

void MainScreen::OnPlay() {
  // The mode is set before the screen is shown, so code that runs while the list opens already
  // sees normal play. The list is adjusted after the show, and the interstitial is requested last.
  GameData::stateScreen = StateScreen::Level;
  GameData::mode = GameMode::Normal;
  showScreen<LevelsScreen>();
  if (LevelSelectPanel* list = _levelSelect.get()) list->CheckScollElement();
  RequestMenuInterstitial();
}

void MainScreen::OnEditor() {
  GameData::mode = GameMode::Editor;
  // This template switch does not hide the button, whose visibility depends on CustomLevelsScreen
  // alone; it only keeps the tap from opening the editor.
  if (!_isEditorOpen) return;
  showScreen<CustomLevelsScreen>();
  RequestMenuInterstitial();
}

void MainScreen::OnReplays() { showScreen<ReplaysScreen>(); }
void MainScreen::OnCustomization() { showScreen<CustomizationScreen>(); }
void MainScreen::OnStatistics() { showScreen<StatisticsScreen>(); }

// Opens the level list as OnPlay does, but leaves stateScreen alone and asks for no interstitial.
void MainScreen::ToLevel() {
  GameData::mode = GameMode::Normal;
  showScreen<LevelsScreen>();
  CheckLevel();
}

void MainScreen::CheckLevel() {
  if (LevelSelectPanel* list = _levelSelect.get()) list->CheckScollElement();
}

void MainScreen::OnPvP() { showPanel(_panelFindMatch); }

void MainScreen::OnSpin() {
  showScreen<SpinScreen>();
  if (engine::GameObject* g = _panelBg.get()) g->setActive(true);
  // Unlike a popup, which opens over the hub, the wheel replaces it. The hub turns itself off
  // last, after the screen and the background are on.
  gameObject().setActive(false);
}

void MainScreen::OnSpinTicket() {
  showScreen<SpinTicket>();
  if (engine::GameObject* g = _panelBg.get()) g->setActive(true);
  gameObject().setActive(false);
}

void MainScreen::OnArchive() { showPanel(_panelArchivement); }

void MainScreen::OnOnlineBonus() {
  TimerScreen* timer = _timerScreen.get();
  // A tap before the timer allows the reward does nothing.
  if (timer && timer->canGetReward()) showPanel(_panelOnlineBonus);
}

void MainScreen::OnDailyReward() { showPanel(_panelDailyReward); }

void MainScreen::OnCornfirmAds() {
  BrevakBridge* hub = BrevakBridge::instance.get();
  // One null covers both cases, no bridge and a bridge without a consent object, so a single check
  // below handles them.
  GDPRScript* consent = hub ? hub->gdpr.get() : nullptr;
  if (!consent) {
    engine::log::warn("Privacy options: no consent service is running");
    return;
  }
  consent->ShowPrivacyOptionsForm();
}

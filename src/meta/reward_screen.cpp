/*
 * Runs a trial offer from draw to expiry, with the stored preferences as the state that carries it
 * between scenes. SelectRandomReward only records and displays an offer; CheckRewardCurrent is
 * what applies it, both right after a completed advert and at later scene starts, and what ends it
 * once its count is 0. Refusal and advert failure both go through CancelOffer, which clears the
 * stored kind and count. Item unlocks pass through Unlock, so that trial_unlocked knows what to
 * take back.
 */
#include "meta/reward_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "core/sl.h"
#include "core/trial_unlocked.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "meta/coin_reward.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "prefs/process_store.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace {

constexpr const char* kOwner = "Trial offer";

// The Sl text of `key` with "{0}" and "{1}" filled in.
std::string Fill(const std::string& key, const std::string& a0, const std::string& a1 = "") {
  std::string s = Sl::GetValue(key);
  // Each mark is three characters long, hence the 3. The search resumes behind the inserted value,
  // so a value that contains its own mark can't loop forever.
  for (auto [mark, value] : {std::pair{"{0}", &a0}, std::pair{"{1}", &a1}})
    for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + value->size()))
      s.replace(at, 3, *value);
  return s;
}

void SetText(const engine::Handle<ui::Text>& t, const std::string& s) {
  if (ui::Text* text = t.get()) text->setText(s);
}

int NumberShowReward() {
  if (BrevakBridge* hub = BrevakBridge::instance.get()) return hub->NumberShowReward();
  return prefs::store().getInt("NumberShowReward", 0);
}

// Vehicles, dolls and props are all looked up by name in the same buy status, so one callback
// serves every kind in the draw.
bool Owned(const std::string& name) { return App::UserData().GetItemBuyStatus(name); }

}  // namespace

void RewardScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string panel = path("panelReward"), no = path("noThanksButton"), get = path("getReward"),
              label = path("labelReward"), question = path("labelRewardQuestion"), text = path("labelText"),
              icon = path("iconReward"), bone = path("breakBone"), coin = path("coinImage"),
              props = path("propsImage");
  ReadObjectList(f, "tutPointer", ctx, tutPointer);
  // The lookups run after load has returned, so the path strings are captured by value. ctx is
  // captured by reference and has to live until then.
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, kOwner);
    panelReward = engine::refs::Find(ctx, panel);
    resolveInto(no, noThanksButton);
    resolveInto(get, getReward);
    resolveInto(label, labelReward);
    resolveInto(question, labelRewardQuestion);
    resolveInto(text, labelText);
    resolveInto(icon, iconReward);
    breakBone = engine::refs::Find(ctx, bone);
    coinImage = engine::refs::Find(ctx, coin);
    // The props picture is optional: without a path no lookup is made, and ShowIcon skips the
    // empty handle.
    if (!props.empty()) propsImage = engine::refs::Find(ctx, props);
  });
}

void RewardScreen::awake() { instance = this; }

void RewardScreen::onDestroy() {
  // Another screen may have set itself as instance in its awake already; only the current holder
  // clears it.
  if (instance.get() == this) instance.reset();
  if (ui::Button* b = noThanksButton.get()) b->onClick.clear();
  if (ui::Button* b = getReward.get()) b->onClick.clear();
}

void RewardScreen::start() {
  for (auto& p : tutPointer)
    if (engine::GameObject* g = p.get()) g->setActive(false);
  if (GameData::mode == GameMode::Editor) {
    SetText(labelReward, "");
    ActivePanelReward(false);
  } else {
    // Must come before CheckRewardCurrent, which may unlock props and would then make them look
    // owned in this list.
    PropsStatus();
    // The panel opens only on an exact match. Refusing, failing or completing the advert sets the
    // counter back to 0, so the count toward the next offer starts over.
    if (GameData::totalDismountCurrent.Get() == NumberShowReward()) {
      ActivePanelReward(true);
      SelectRandomReward();
    } else {
      ActivePanelReward(false);
      CheckRewardCurrent();
    }
  }
  // The listeners hold a handle instead of this, so a click that arrives after the screen is gone
  // does nothing.
  engine::Handle<RewardScreen> self(this);
  if (ui::Button* b = noThanksButton.get())
    b->onClick.add([self] {
      if (self) self->NoThanks();
    });
  if (ui::Button* b = getReward.get())
    b->onClick.add([self] {
      if (self) self->WatchAdvert();
    });
}

void RewardScreen::PropsStatus() {
  // During a props trial the buy status includes the trial's own unlocks, so the list is left as
  // it is instead of recording them as owned.
  if (CurrentReward() == RewardGame::FreeProp) return;
  GameData::listProps.clear();
  const auto& names = App::PropNames();
  for (size_t i = 0; i < names.size(); ++i) GameData::listProps[static_cast<int>(i)] = Owned(names[i]) ? 1 : 0;
}

void RewardScreen::ActivePanelReward(bool active) {
  if (engine::GameObject* g = panelReward.get()) g->setActive(active);
}

void RewardScreen::ShowIcon(const std::string& sprite, float scale, engine::GameObject* drawn) {
  // With no drawn picture given, all three are switched off, which leaves the sprite icon alone on
  // the panel.
  for (engine::GameObject* g : {breakBone.get(), coinImage.get(), propsImage.get()})
    if (g) g->setActive(g == drawn);
  ui::Image* icon = iconReward.get();
  if (!icon) return;
  icon->gameObject().setActive(!sprite.empty());
  if (sprite.empty()) return;
  icon->sprite = sprite;
  // Native size is known once the sprite was drawn; until then the layout's box holds it whole.
  if (!icon->setNativeSize()) scale = 1;
  icon->transform().setLocalScale({scale, scale, 1});
}

void RewardScreen::SelectRandomReward() {
  // The running trial's unlocks are settled first, so a replaced trial leaves nothing unlocked.
  trial_unlocked::TakeBack();
  // The initialisers follow the field order of Catalogues: three name lists, then two price lists.
  // Swapping two lists of the same type would still compile and pair names with the wrong prices.
  reward_offer::Catalogues c{App::VehicleNames(), App::DollNames(), App::PropNames(), App::VehiclePrices(),
                             App::DollPrices()};
  // Drawn after the take-back, so items that only the last trial had unlocked count as unowned and
  // can be offered again.
  const reward_offer::Offer o = reward_offer::Draw(CurrentReward(), c, Owned, random_);
  numberVehicleUnlock = o.ownedVehicles;
  numberDollUnlock = o.ownedDolls;
  numberPropUnlock = o.ownedProps;
  SetCurrentReward(o.kind);
  const std::string n = std::to_string(o.dismounts);
  using reward_screen_tuning::kDollIconScale;
  switch (o.kind) {
    case RewardGame::TrialVehicle:
      VehicleNameReward.Set(o.name);
      SetText(labelRewardQuestion, Fill("Watch AD to try <color=orange>{0}</color> for the next {1} dismounts ?", Sl::GetValue(o.name), n));
      SetText(labelText, "");
      ShowIcon(reward_screen_tuning::kVehicleIcons + o.name, 1);
      break;
    case RewardGame::TrialDoll:
      DollNameReward.Set(o.name);
      SetText(labelRewardQuestion, Fill("Watch AD to try <color=orange>{0}</color> for the next {1} dismounts ?", Sl::GetValue(o.name), n));
      SetText(labelText, Sl::GetValue(o.name));
      ShowIcon(reward_screen_tuning::kDollIcons + o.name, kDollIconScale);
      break;
    case RewardGame::MultiCoin:
      hsCoin.Set(o.hsCoin);
      SetText(labelRewardQuestion, Fill("Watch AD to try <color=orange>x{0}</color> coin for the next {1} dismounts ?", std::to_string(o.hsCoin), n));
      SetText(labelText, "x" + std::to_string(o.hsCoin));
      ShowIcon("", 1, coinImage.get());
      break;
    case RewardGame::PlusCoin:
      plusCoin.Set(o.plusCoin);
      SetText(labelRewardQuestion, Fill("Watch AD to get <color=orange>+{0}</color> coins after each of the next {1} dismounts ?", std::to_string(o.plusCoin), n));
      SetText(labelText, "+" + std::to_string(o.plusCoin));
      ShowIcon("", 1, coinImage.get());
      break;
    case RewardGame::BreakBoneCoin:
      hsBreakBone.Set(o.hsBreakBone);
      SetText(labelRewardQuestion, Fill("Watch AD to try bone break <color=orange>x{0}</color> for the next {1} dismounts ?", std::to_string(o.hsBreakBone), n));
      SetText(labelText, "");
      ShowIcon("", 1, breakBone.get());
      break;
    case RewardGame::FreeProp:
      // This sentence names no item, so the dismount count fills {0} here and not {1}.
      SetText(labelRewardQuestion, Fill("Watch AD to try <color=orange>free all props</color> for the next {0} dismounts ?", n));
      SetText(labelText, Sl::GetValue("Free All Props"));
      ShowIcon("", 1, propsImage.get());
      break;
    case RewardGame::None:
      break;
  }
  // Kind, values and count are stored before the advert is watched. An offer that is turned down
  // must therefore be cleared, or the next scene start would apply it for free.
  CountPlayReward.Set(o.dismounts);
}

void RewardScreen::Unlock(const std::string& name) {
  // An item already owned is never listed, so the end of the trial can't lock a bought one. It
  // also makes the repeated calls at each scene start of a trial harmless.
  if (name.empty() || Owned(name)) return;
  trial_unlocked::Add(name);  // listed before the flush of the owned flag
  App::UserData().SetAndSaveItemBuyStatus(name, true);
}

void RewardScreen::UnlockVehicle() { Unlock(VehicleNameReward.Get()); }
void RewardScreen::UnlockDoll() { Unlock(DollNameReward.Get()); }
void RewardScreen::UnlockAllProps() {
  const auto& names = App::PropNames();
  // Keys are positions in the prop catalogue and 1 marks an owned prop. The range test drops a
  // position that the catalogue doesn't have.
  for (const auto& [index, owned] : GameData::listProps)
    if (owned != 1 && index >= 0 && static_cast<size_t>(index) < names.size()) Unlock(names[static_cast<size_t>(index)]);
}
// Only what the trial itself unlocked is locked again, once.
void RewardScreen::LockVehicle() { trial_unlocked::TakeBack(); }
void RewardScreen::LockDoll() { trial_unlocked::TakeBack(); }
void RewardScreen::LockProp() { trial_unlocked::TakeBack(); }

void RewardScreen::CheckRewardCurrent() {
  const RewardGame current = CurrentReward();
  const int n = CountPlayReward.Get();
  // Used up: the kind stays stored, so this branch runs again at later starts until a new draw or
  // a cancel, and writes the same values each time.
  if (n == 0 && current != RewardGame::None) {
    SetText(labelReward, "");
    switch (current) {
      case RewardGame::TrialVehicle: LockVehicle(); break;
      case RewardGame::TrialDoll: LockDoll(); break;
      // The coin kinds fall back to neutral values, a factor of 1 or a bonus of 0, because other
      // screens go on reading these keys after the trial.
      case RewardGame::MultiCoin: hsCoin.Set(1); break;
      case RewardGame::PlusCoin: plusCoin.Set(0); break;
      case RewardGame::BreakBoneCoin: hsBreakBone.Set(1); break;
      case RewardGame::FreeProp: LockProp(); break;
      case RewardGame::None: break;
    }
    return;
  }
  const std::string left = std::to_string(n);
  // Stays null when no offer is running, so such a start sends no event and only hides the panel.
  const char* event = nullptr;
  switch (current) {
    case RewardGame::TrialVehicle:
      SetText(labelReward, Fill("Free Trial: {0} {1} Dismounts left", Sl::GetValue(VehicleNameReward.Get()), left));
      UnlockVehicle();
      event = "Reward_event_1";
      break;
    case RewardGame::TrialDoll:
      SetText(labelReward, Fill("Free Trial: {0} {1} Dismounts left", Sl::GetValue(DollNameReward.Get()), left));
      UnlockDoll();
      event = "Reward_event_2";
      break;
    case RewardGame::MultiCoin:
      SetText(labelReward, Fill("Get x{0} Coins on Dismount done {1} Dismounts left", std::to_string(hsCoin.Get()), left));
      event = "Reward_event_3";
      break;
    case RewardGame::PlusCoin:
      SetText(labelReward, Fill("Get +{0} Coins on Dismount done {1} Dismounts left", std::to_string(plusCoin.Get()), left));
      event = "Reward_event_4";
      break;
    case RewardGame::BreakBoneCoin:
      SetText(labelReward, Fill("Get x{0} Bone Break Coin Reward {1} Dismounts left", std::to_string(hsBreakBone.Get()), left));
      event = "Reward_event_5";
      break;
    case RewardGame::FreeProp:
      SetText(labelReward, Fill("Free All Props {0} Dismounts left", left));
      UnlockAllProps();
      event = "Reward_event_6";
      break;
    case RewardGame::None:
      break;
  }
  if (event) window_wallet::LogEvent(event);
  ActivePanelReward(false);
}

void RewardScreen::CancelOffer() {
  // No unlock has to be undone here: the draw settled the old trial, and the new item is unlocked
  // only after a completed advert.
  SetCurrentReward(RewardGame::None);
  CountPlayReward.Set(0);
  GameData::totalDismountCurrent.Set(0);
}

void RewardScreen::NoThanks() {
  CancelOffer();
  ActivePanelReward(false);
}

void RewardScreen::WatchAdvert() {
  AdsBridge* ads = AdsBridge::instance.get();
  // Without the bridge the panel stays open and the offer stays stored, so the player can still
  // try again or refuse.
  if (!ads) return;
  engine::Handle<RewardScreen> self(this);
  ads->ShowRewarAds(
      [self] {
        if (self) self->AdvertCompleted();
      },
      [self] {
        if (self) self->AdvertFailed();
      });
}

void RewardScreen::AdvertCompleted() {
  // Reset before the trial begins: a counter that still matched at the next start would draw a new
  // offer and replace this trial.
  GameData::totalDismountCurrent.Set(0);
  // The draw stored a count of 1 or 2, so this takes the applying branch and not the one that ends
  // a trial.
  CheckRewardCurrent();
  ActivePanelReward(false);
  ShowPointer();
  window_wallet::LogEvent("reward_screen");
}

void RewardScreen::AdvertFailed() {
  // A failed advert cancels the offer and closes the panel (an empty panel would stay modal).
  CancelOffer();
  ActivePanelReward(false);
}

void RewardScreen::ShowPointer() {
  // Positions in tutPointer differ from the enum's order: doll 0, vehicle 1, props 2. The coin and
  // bone kinds keep -1 and show no pointer.
  int index = -1;
  switch (CurrentReward()) {
    case RewardGame::TrialDoll: index = 0; break;
    case RewardGame::TrialVehicle: index = 1; break;
    case RewardGame::FreeProp: index = 2; break;
    default: break;
  }
  if (index < 0 || static_cast<size_t>(index) >= tutPointer.size()) return;
  if (engine::GameObject* g = tutPointer[static_cast<size_t>(index)].get()) {
    g->setActive(true);
    startRoutine(PointerFor(engine::Handle<engine::GameObject>(g)));
  }
}

// Takes a handle because the pointer object may be destroyed during the wait; it is looked up
// again before it is hidden.
engine::Routine RewardScreen::PointerFor(engine::Handle<engine::GameObject> pointer) {
  co_await engine::wait::Seconds{reward_screen_tuning::kPointerSeconds};
  if (engine::GameObject* g = pointer.get()) g->setActive(false);
}

/*
 * Turns a finished run's score into coins, pays them into the wallet and connects the results
 * screen's buttons. Loading reads the element paths at once and resolves them to handles in a
 * deferred step; start then attaches the button listeners, which onDestroy removes. Show is the
 * entry point for a finished run and keeps the paid amount in getGold. The advert button leads
 * through WatchAds to AdvertBonusPaid, which multiplies that stored amount, so the bonus depends
 * on Show having run before. Enabling and disabling the screen switches the spells panel through
 * an optional hook.
 */
#include "screens/end_screen.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "core/game_data_pref.h"
#include "core/rounding.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "frontend/dynamic_text.h"
#include "frontend/indicator.h"
#include "core/loading.h"
#include "engine/template_refs.h"
#include "frontend/window_wallet.h"
#include "gameplay/run_hooks.h"
#include "gameplay/score_panel.h"
#include "services/ads_bridge.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// The reward screen's stored trial offer (it owns these keys; same names and defaults).
constexpr GameDataPref<int> kCurrentReward{"CurrentReward", 0};
constexpr GameDataPref<int> kHsCoin{"hsCoin", 2};
constexpr GameDataPref<int> kPlusCoin{"plusCoin", 500};
// The two values of the stored offer that change the coins; with another value, such as the
// default 0, CoinReward leaves them as they are.
constexpr int kMultiCoin = 3;
constexpr int kPlusCoinOffer = 4;

ui::Text* orNull(const engine::Handle<ui::Text>& h) { return h.get(); }

}  // namespace

// Reads the preferences at the moment of the call, so CoinReward works on plain values and needs
// no stored state of its own.
TrialCoins TrialCoins::Stored() { return {kCurrentReward.Get(), kHsCoin.Get(), kPlusCoin.Get()}; }

ui::Text* EndScreen::StatsTexts::Coins() const { return orNull(_coins); }
ui::Text* EndScreen::StatsTexts::Damage() const { return orNull(_damage); }
ui::Text* EndScreen::StatsTexts::AirTime() const { return orNull(_airTime); }
ui::Text* EndScreen::StatsTexts::Flips() const { return orNull(_flips); }
ui::Text* EndScreen::StatsTexts::BoneBreaking() const { return orNull(_boneBreaking); }
ui::Text* EndScreen::StatsTexts::DismembermentText() const { return orNull(_dismembermentText); }
ui::Text* EndScreen::StatsTexts::Dismemberment() const { return orNull(_dismemberment); }
ui::Text* EndScreen::StatsTexts::VehicleBreakingText() const { return orNull(_vehicleBreakingText); }
ui::Text* EndScreen::StatsTexts::VehicleBreaking() const { return orNull(_vehicleBreaking); }

void EndScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "textFly", textFly);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string panel = path("goalPanel"), goalText = path("goalText"), reward = path("goalRewardText"),
              stats = path("statsGroup"), restart = path("restartButton"), menu = path("menuButton"),
              editor = path("editorButton"), watch = path("watchAdsButton"), levels = path("levelsIndicator"),
              coins = path("coins"), damage = path("damage"), air = path("airTime"), flips = path("flips"),
              bones = path("boneBreaking"), tornCaption = path("dismembermentText"), torn = path("dismemberment"),
              vehicleCaption = path("vehicleBreakingText"), vehicle = path("vehicleBreaking");
  // The strings are captured by value because the step runs after load has returned and its locals
  // are gone. ctx is captured by reference and has to live until the step has run.
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, "Results screen");
    // A template without this path leaves the handle empty.
    if (!panel.empty()) _goalPanel = ctx.resolve(panel);
    resolveInto(goalText, _goalText);
    resolveInto(reward, _goalRewardText);
    resolveInto(stats, _statsGroup);
    resolveInto(restart, _restartButton);
    resolveInto(menu, _menuButton);
    resolveInto(editor, _editorButton);
    resolveInto(watch, _watchAdsButton);
    resolveInto(levels, _levelsIndicator);
    resolveInto(coins, _statsTexts._coins);
    resolveInto(damage, _statsTexts._damage);
    resolveInto(air, _statsTexts._airTime);
    resolveInto(flips, _statsTexts._flips);
    resolveInto(bones, _statsTexts._boneBreaking);
    resolveInto(tornCaption, _statsTexts._dismembermentText);
    resolveInto(torn, _statsTexts._dismemberment);
    resolveInto(vehicleCaption, _statsTexts._vehicleBreakingText);
    resolveInto(vehicle, _statsTexts._vehicleBreaking);
  });
}

void EndScreen::awake() {}

void EndScreen::start() { wireButtons(); }

void EndScreen::onEnable() {
  // The hook is empty until someone installs it, and calling an empty std::function throws.
  if (SetToolsVisibility) SetToolsVisibility(false);
}

void EndScreen::onDisable() {
  if (SetToolsVisibility) SetToolsVisibility(true);
}

// Clears whole listener lists, so listeners that other code put on these buttons go too. A button
// that is already gone gives null and is passed over.
void EndScreen::onDestroy() {
  for (ui::Button* b : {_restartButton.get(), _menuButton.get(), _editorButton.get(), _watchAdsButton.get()})
    if (b) b->onClick.clear();
}

// Example for a built-in level in mode Normal: a score of 10000 gives 300; an hsCoin offer of 2
// makes that 600, a plusCoin offer of 500 makes it 800; doubled, the run pays 1200 or 1600. The
// same score on a custom level gives 50 and pays 100.
int EndScreen::CoinReward(int score, bool customLevel, GameMode mode, const TrialCoins& trial, engine::Random& random) {
  using namespace end_screen_tuning;
  float factor = customLevel ? kCustomFactor : kBuiltInFactor;
  // The product is taken in single precision, as the score panel's totals are, then rounded.
  float product = static_cast<float>(score) * factor;
  int c = RoundToEven(static_cast<double>(product));
  // The cap acts before the offer and the doubling, so the payment can go well above it: a score
  // of 500000 gives 15000, which is replaced by a draw from 12000 to 14999 and then doubled to at
  // least 24000. The random generator is used in this case only.
  if (c >= kCapCoins) c = random.range(kCapCoins, kCapCoinsTop);
  if (!customLevel && mode == GameMode::Normal) {
    if (trial.currentReward == kMultiCoin) c = window_wallet::SaturatingMul(c, trial.hsCoin);
    else if (trial.currentReward == kPlusCoinOffer) c = window_wallet::SaturatingAdd(c, trial.plusCoin);
  }
  return window_wallet::SaturatingMul(c, 2);
}

// Expects to run once for each screen: every call pays coins again, and on a custom level moves
// the statistics again.
void EndScreen::Show(Doll* doll, Vehicle* vehicle, const std::map<ScoreType, int>& scores, const Goal* currentGoal,
                     bool currentGoalCompleted, const Goal* newGoal, bool customLevel) {
  gameObject().setActive(true);
  int score = 0;
  GameHooks* game = GameHooks::Instanse();
  if (::ScorePanel* panel = game ? game->ScorePanel() : nullptr) score = panel->Score();
  else engine::log::warn("Results screen: no score panel in this scene; the run pays for a score of 0");

  int c = CoinReward(score, customLevel, GameData::mode, TrialCoins::Stored(), engine().random());
  // Kept after the offer and the doubling, because the advert bonus is a multiple of what was
  // really paid.
  getGold = c;
  window_wallet::AddCoins(c);
  if (ui::Text* t = _statsTexts.Coins()) t->text = std::to_string(c);
  if (customLevel)
    if (ui::CanvasGroup* g = _statsGroup.get()) {
      // Through the rectangle: a screen shown for the first time has not been laid out yet.
      if (ui::RectTransform* rt = ui::rectOf(g->gameObject())) {
        // Added to the present position, not set, so the template's own placement still counts.
        rt->anchoredPosition.y += end_screen_tuning::kCustomStatsLift;
      } else {
        engine::Transform& t = g->transform();
        t.setLocalPosition(t.localPosition() + engine::Vec3{0, end_screen_tuning::kCustomStatsLift, 0});
      }
    }

  showStats(doll, vehicle, scores);
  showGoal(currentGoal, customLevel);
  playEntrances(customLevel);
  if (currentGoalCompleted) {
    std::optional<NextGoal> next;
    // With no new goal, next stays empty and the routine still runs for the completed one.
    if (newGoal) next = NextGoal{newGoal->Description(), newGoal->Reward()};
    startRoutine(ChangeGoal(next));
  }
  // Comes last, when the coins are already in the wallet and the screen is filled in.
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->ShowInterAds();
}

void EndScreen::SetTextFly() {
  // Made as a child of the screen, so it is hidden and destroyed together with it.
  engine::GameObject* g = engine().instantiate(textFly, &gameObject());
  if (!g) {
    if (engine::log::firstTime("end-screen-text-fly")) engine::log::warn("Results screen: no flying text \"{}\"", textFly);
    return;
  }
  g->setActive(true);
}

// Called from start, so each listener is added once. The first three capture nothing and work
// without the screen; the advert listener needs it and holds a handle, which turns empty when the
// screen is destroyed.
void EndScreen::wireButtons() {
  if (ui::Button* b = _restartButton.get()) b->onClick.add([] { Loading::Load("Game"); });
  if (ui::Button* b = _menuButton.get())
    b->onClick.add([] {
      // True after a run in mode Normal, false after any other; set before the menu scene is asked
      // for.
      GameData::backToLevel = GameData::mode == GameMode::Normal;
      if (ClearRunSelection) ClearRunSelection();
      Loading::Load("Menu");
    });
  if (ui::Button* b = _editorButton.get()) b->onClick.add([] { Loading::Load("LevelEditor"); });
  if (ui::Button* b = _watchAdsButton.get()) {
    engine::Handle<EndScreen> self(this);
    b->onClick.add([self] {
      if (self) self->WatchAds();
    });
  }
}

// Pays nothing by itself: the coins come only from the callback, which may run when the screen has
// already gone, hence the handle. Without an ads service the press has no effect and the button
// stays.
void EndScreen::WatchAds() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) return;
  engine::Handle<EndScreen> self(this);
  ads->ShowRewarAds([self] {
    if (self) self->AdvertBonusPaid();
  });
}

void EndScreen::AdvertBonusPaid() {
  // Comes on top of the first payment: a run that paid 1200 gets 4800 more, 6000 in all. The
  // product saturates instead of overflowing.
  window_wallet::AddCoins(window_wallet::SaturatingMul(end_screen_tuning::kAdvertBonusFactor, getGold));
  if (ui::Button* b = _watchAdsButton.get()) b->gameObject().setActive(false);
  window_wallet::LogEvent("reward_x4_coin_endgame");
}

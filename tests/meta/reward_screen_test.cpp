// The trial offer panel of the game scene: each kind applied with its label and event and taken
// back when used up (only what the trial itself unlocked, once), the three advert outcomes through
// the scripted stand-in, Editor mode, and the panel that keeps the HUD from starting a run.
#include <gtest/gtest.h>

#include <map>

#include "trial_fixture.h"
#include "core/sl.h"
#include "ui/button.h"
#include "ui/image.h"

namespace {

using trial_test::TrialTest;

// Each test stores a trial offer in the static RewardScreen prefs, starts a scene through
// openScene and reads back the panel, label, sent events and ownership. Since the offer and its
// remaining count are static, they survive the destruction of a screen, and the next start acts on
// them: a positive count applies the trial, a zero count takes it back, and a due offer draws a
// new one. Clicks go by object path, and the path here is the shared prefix for the card's
// buttons.
const std::string kCard = "RewardScreen(Clone)/Offer/Card";

// The dearest priced item of a catalogue other than its last (what a trial would offer).
std::string Offered(const std::vector<std::string>& names, const std::vector<int>& prices) {
  // The loop bound is written as i + 1 < size so that an empty list doesn't wrap around. Only a
  // strictly higher price replaces the best, so free items are never picked and the first of equal
  // prices wins: prices 0, 500, 900, 2000 give the third name. With no priced item before the last
  // the result is empty, which callers must check.
  std::string best;
  int price = 0;
  for (size_t i = 0; i + 1 < names.size(); ++i)
    if (prices[i] > price) price = prices[i], best = names[i];
  return best;
}

// All offer values are stored before the loop, so each case only switches the kind and the count.
// Each case runs two scene starts: one with dismounts left, which must apply the trial, and one
// with none left, which must undo it.
TEST_F(TrialTest, EachTrialIsAppliedWithItsLabelAndEventAndEndsWithNeutralValues) {
  const std::string vehicle = Offered(App::VehicleNames(), App::VehiclePrices());
  const std::string doll = Offered(App::DollNames(), App::DollPrices());
  ASSERT_FALSE(vehicle.empty());
  ASSERT_FALSE(doll.empty());
  RewardScreen::VehicleNameReward.Set(vehicle);
  RewardScreen::DollNameReward.Set(doll);
  RewardScreen::hsCoin.Set(3);
  RewardScreen::plusCoin.Set(1234);
  RewardScreen::hsBreakBone.Set(10);
  // Taken before any trial runs, since a profile may own some props from the start. The take-back
  // is judged on these names alone.
  std::vector<std::string> unownedProps;
  for (const std::string& p : App::PropNames())
    if (!owned(p)) unownedProps.push_back(p);
  // all_of and none_of are both true on an empty list, so without this check the free-props case
  // would pass with nothing tested.
  ASSERT_FALSE(unownedProps.empty());

  struct Case {
    RewardGame kind;
    int left;
    std::string label;
    const char* event;
    // Both checks are lambdas because they must read the state after each scene start, not while
    // the table is built. They capture locals by reference and so may not outlive this test.
    std::function<bool()> applied;  // the trial's effect holds
    std::function<bool()> ended;    // the neutral state after the take-back
  };
  const Case cases[] = {
      {RewardGame::TrialVehicle, 2, "Free Trial: " + Sl::GetValue(vehicle) + " 2 Dismounts left", "Reward_event_1",
       [&] { return owned(vehicle) && trial_unlocked::Has(vehicle); },
       [&] { return !owned(vehicle) && trial_unlocked::Names().empty(); }},
      {RewardGame::TrialDoll, 1, "Free Trial: " + Sl::GetValue(doll) + " 1 Dismounts left", "Reward_event_2",
       [&] { return owned(doll); }, [&] { return !owned(doll); }},
      {RewardGame::MultiCoin, 2, "Get x3 Coins on Dismount done 2 Dismounts left", "Reward_event_3",
       [&] { return RewardScreen::hsCoin.Get() == 3; }, [&] { return RewardScreen::hsCoin.Get() == 1; }},
      {RewardGame::PlusCoin, 2, "Get +1234 Coins on Dismount done 2 Dismounts left", "Reward_event_4",
       [&] { return RewardScreen::plusCoin.Get() == 1234; }, [&] { return RewardScreen::plusCoin.Get() == 0; }},
      {RewardGame::BreakBoneCoin, 1, "Get x10 Bone Break Coin Reward 1 Dismounts left", "Reward_event_5",
       [&] { return RewardScreen::hsBreakBone.Get() == 10; }, [&] { return RewardScreen::hsBreakBone.Get() == 1; }},
      {RewardGame::FreeProp, 1, "Free All Props 1 Dismounts left", "Reward_event_6",
       [&] { return std::all_of(unownedProps.begin(), unownedProps.end(), [&](auto& p) { return owned(p); }); },
       [&] { return std::none_of(unownedProps.begin(), unownedProps.end(), [&](auto& p) { return owned(p); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    RewardScreen::SetCurrentReward(c.kind);
    RewardScreen::CountPlayReward.Set(c.left);
    // Events pile up across scene starts, so the log is emptied before each one to make the count
    // of 1 mean this start alone.
    sdk::analytics().clearSent();
    ASSERT_NE(openScene(false), nullptr);
    EXPECT_FALSE(panelUp());
    EXPECT_EQ(label(), c.label);
    EXPECT_EQ(sent(c.event), 1);
    EXPECT_TRUE(c.applied());
    // Used up: the next scene start takes it back and keeps the offer's value.
    RewardScreen::CountPlayReward.Set(0);
    sdk::analytics().clearSent();
    openScene(false);
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(c.ended());
    // Only the effect is undone: the stored kind stays, so a zero count, not RewardGame::None, is
    // what marks a used-up trial here.
    EXPECT_EQ(RewardScreen::CurrentReward(), c.kind);
    // sent matches by prefix, so this one name covers Reward_event_1 to Reward_event_6.
    EXPECT_EQ(sent("Reward_event"), 0);
  }
}

TEST_F(TrialTest, TheTakeBackLocksOnlyWhatTheTrialUnlockedAndOnlyOnce) {
  const std::string vehicle = Offered(App::VehicleNames(), App::VehiclePrices());
  // Any vehicle other than the offered one will do: the second in the catalogue, or the third when
  // the second is itself on offer.
  const std::string bought = App::VehicleNames()[1] == vehicle ? App::VehicleNames()[2] : App::VehicleNames()[1];
  RewardScreen::VehicleNameReward.Set(vehicle);
  RewardScreen::SetCurrentReward(RewardGame::TrialVehicle);
  RewardScreen::CountPlayReward.Set(2);
  // Bought before the trial starts, so the trial has not unlocked it and the take-back must pass
  // it by.
  App::UserData().SetAndSaveItemBuyStatus(bought, true);
  openScene(false);
  EXPECT_TRUE(owned(vehicle));
  RewardScreen::CountPlayReward.Set(0);
  openScene(false);
  EXPECT_FALSE(owned(vehicle));
  EXPECT_TRUE(owned(bought));
  // Bought for coins after the trial: later scene starts leave it owned.
  App::UserData().SetAndSaveItemBuyStatus(vehicle, true);
  // The count is still 0 and the kind still TrialVehicle, the same state that locked the vehicle
  // before. It stays owned only if the first take-back also cleared the record of what the trial
  // unlocked.
  openScene(false);
  openScene(false);
  EXPECT_TRUE(owned(vehicle));
}

// The count is still 1 when the new offer comes, so the take-back for a used-up trial has not run.
// The draw itself has to lock the doll before it overwrites the stored kind, or the doll would
// stay unlocked for good.
TEST_F(TrialTest, ANewDrawFirstLocksWhatTheReplacedTrialUnlocked) {
  const std::string doll = Offered(App::DollNames(), App::DollPrices());
  RewardScreen::DollNameReward.Set(doll);
  RewardScreen::SetCurrentReward(RewardGame::TrialDoll);
  RewardScreen::CountPlayReward.Set(1);
  openScene(false);
  ASSERT_TRUE(owned(doll));
  // The count reaches the offer before the trial was taken back.
  openScene(true);
  EXPECT_TRUE(panelUp());
  // The draw is random, so this holds on every run only if a draw never repeats the kind it
  // replaces.
  EXPECT_NE(RewardScreen::CurrentReward(), RewardGame::TrialDoll);
  EXPECT_FALSE(owned(doll));
  EXPECT_TRUE(trial_unlocked::Names().empty());
}

TEST_F(TrialTest, RefusingCancelsTheOffer) {
  GameData::totalDismountCurrent.Set(3);
  ASSERT_NE(openScene(true), nullptr);
  ASSERT_TRUE(panelUp());
  // The draw stores its kind and count before the player answers, so refusing has to clear both.
  EXPECT_NE(RewardScreen::CurrentReward(), RewardGame::None);
  EXPECT_GT(RewardScreen::CountPlayReward.Get(), 0);
  ASSERT_TRUE(driver().click(kCard + "/NoThanks"));
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(RewardScreen::CurrentReward(), RewardGame::None);
  EXPECT_EQ(RewardScreen::CountPlayReward.Get(), 0);
  // Back at 0, the dismounts towards the next offer are counted afresh.
  EXPECT_EQ(GameData::totalDismountCurrent.Get(), 0);
}

TEST_F(TrialTest, AFailedAdvertCancelsAndClosesAGrantedOneAppliesThenNoAdvertReadyChangesNothing) {
  // The queued outcomes are used up in order, one for each advert shown: the first click on Watch
  // gets ClosedEarly, the second Granted.
  scripted->queueShows(sdk::AdFormat::Rewarded, {sdk::ShowScript::ClosedEarly, sdk::ShowScript::Granted});
  GameData::totalDismountCurrent.Set(2);
  openScene(true);
  ASSERT_TRUE(driver().click(kCard + "/Watch"));
  driver().frames(10);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(RewardScreen::CurrentReward(), RewardGame::None);
  EXPECT_EQ(RewardScreen::CountPlayReward.Get(), 0);
  EXPECT_EQ(GameData::totalDismountCurrent.Get(), 0);
  EXPECT_EQ(sent("reward_screen"), 0);

  driver().seconds(3);  // the advert loads again
  openScene(true);
  // The draw is random, so its result is remembered to show that the granted advert leaves kind
  // and count as they were.
  const RewardGame drawn = RewardScreen::CurrentReward();
  const int left = RewardScreen::CountPlayReward.Get();
  sdk::analytics().clearSent();
  // The loads after this advert fail, so the next offer finds none ready.
  scripted->queueLoads(sdk::AdFormat::Rewarded, {false, false, false, false, false, false});
  ASSERT_TRUE(driver().click(kCard + "/Watch"));
  driver().frames(10);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(RewardScreen::CurrentReward(), drawn);
  EXPECT_EQ(RewardScreen::CountPlayReward.Get(), left);
  EXPECT_EQ(sent("reward_screen"), 1);
  // The event number is the enum's value, so the name can be built for whichever kind was drawn.
  EXPECT_EQ(sent("Reward_event_" + std::to_string(static_cast<int>(drawn))), 1);
  EXPECT_NE(label(), "");

  // No advert ready: the offer stays as drawn and the panel open.
  openScene(true);
  const RewardGame again = RewardScreen::CurrentReward();
  // Guards the premise: with an advert still ready, the click below would play it and the rest
  // would test another path.
  ASSERT_FALSE(sdk::ads().isReady(sdk::AdFormat::Rewarded, AdsBridge::instance->adsManager->adUnitIdReward));
  ASSERT_TRUE(driver().click(kCard + "/Watch"));
  driver().frames(10);
  EXPECT_TRUE(panelUp());
  EXPECT_EQ(RewardScreen::CurrentReward(), again);
}

// The offer is due and a trial with dismounts left is stored, so in Normal mode this start would
// act. The multiplier staying at 4 shows it is neither applied anew nor reset to its neutral 1.
TEST_F(TrialTest, InEditorModeNothingIsDrawnAppliedOrLabelled) {
  GameData::mode = GameMode::Editor;
  RewardScreen::SetCurrentReward(RewardGame::MultiCoin);
  RewardScreen::CountPlayReward.Set(2);
  RewardScreen::hsCoin.Set(4);
  openScene(true);
  EXPECT_FALSE(panelUp());
  EXPECT_EQ(label(), "");
  EXPECT_EQ(RewardScreen::CurrentReward(), RewardGame::MultiCoin);
  EXPECT_EQ(RewardScreen::hsCoin.Get(), 4);
  EXPECT_EQ(sent("Reward_event"), 0);
}

TEST_F(TrialTest, AnUnansweredOfferKeepsTheHudFromStartingARun) {
  int presses = 0;
  engine::GameObject* hud = make(R"({"name": "Hud", "components": [{"type": "Canvas", "sortOrder": 50, "match": 0.5}],
    "children": [{"name": "Play", "components": [{"type": "RectTransform", "anchor": "bottom-right", "pivot": [1, 0],
      "pos": [-40, 40], "size": [300, 300]}, {"type": "Image", "color": "#F28C28"}, {"type": "Button"}]}]})");
  hud->find("Play")->getComponent<ui::Button>()->onClick.add([&] { ++presses; });
  openScene(true);
  ASSERT_TRUE(panelUp());
  // The click's own result is ignored, as only the press count matters. The same click counts once
  // the panel is closed, which proves that the path and layout are right and that the open panel
  // stopped the first one.
  driver().click("Hud/Play");
  EXPECT_EQ(presses, 0);
  driver().click(kCard + "/NoThanks");
  driver().click("Hud/Play");
  EXPECT_EQ(presses, 1);
}

}  // namespace

TEST_F(TrialTest, EveryOfferShowsOnePictureOfWhatItGives) {
  RewardScreen* s = openScene(true);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(panelUp());
  const std::map<RewardGame, std::string> expected = {
      {RewardGame::TrialVehicle, "Icon"}, {RewardGame::TrialDoll, "Icon"},  {RewardGame::MultiCoin, "Coin"},
      {RewardGame::PlusCoin, "Coin"},     {RewardGame::BreakBoneCoin, "Bone"}, {RewardGame::FreeProp, "Props"}};
  std::map<RewardGame, std::string> seen;
  // Draws are random, so it repeats until all six kinds have come up. The cap of 500 ends the loop
  // if one never does, and the final map comparison then fails on the missing kind.
  for (int draw = 0; draw < 500 && seen.size() < expected.size(); ++draw) {
    s->SelectRandomReward();
    std::vector<std::string> shown;
    // iconReward is a component, so its object is taken only when it is set, while the other three
    // already refer to objects. Exactly one of the four may be active, so each draw must also hide
    // the picture of the draw before.
    for (engine::GameObject* g : {s->iconReward ? &s->iconReward->gameObject() : nullptr, s->breakBone.get(),
                                  s->coinImage.get(), s->propsImage.get()})
      if (g && g->activeSelf()) shown.push_back(g->name());
    ASSERT_EQ(shown.size(), 1u) << "offer " << static_cast<int>(RewardScreen::CurrentReward());
    seen[RewardScreen::CurrentReward()] = shown.front();
  }
  EXPECT_EQ(seen, expected);
}

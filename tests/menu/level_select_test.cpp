// The level list: tiles per level, gift draws and their storage, unlocking by adverts, the
// full-level gift pop-up and its payment, culling, the wallet's refresh and the coin counter.
#include <gtest/gtest.h>

#include "core/app.h"
#include "frontend/dynamic_text.h"
#include "menu/level_gift.h"
#include "menu/level_select_fixture.h"
#include "sdk/scripted_ads.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace level_select_test {
namespace {

using level_gift::Draw;

// The same draw can mean another kind further down the list: 0.87 gives code 3 at index 4 but code
// 4 at indexes 9 and 19. At index 19 the steps are tried at 0.5, 0.625 and 0.75, which a float
// holds exactly, so those rows test the comparison itself and not rounding.
TEST(LevelGiftDraw, CodesByPlaceInTheListAndDraw) {
  struct Case {
    int index;
    float v;
    // Written as a plain number, not a level_gift constant: the codes are saved with each level,
    // so renumbering a kind would change what an already stored gift means, and these rows would
    // fail.
    int code;
  } cases[] = {
      {4, 0.87f, 3}, {9, 0.87f, 4}, {19, 0.87f, 4}, {19, 0.7f, 3},
      // A draw exactly at a threshold takes the next kind.
      {0, 0.8f, 2}, {8, 0.8f, 2}, {19, 0.5f, 2}, {19, 0.625f, 3}, {19, 0.75f, 4}, {40, 0.875f, 5},
      // The ends of the range.
      {0, 0.0f, 1}, {9, 0.6399f, 1}, {18, 1.0f, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(c.index, c.v), c.code) << "index " << c.index << ", v " << c.v;
}

// Adverts are booted after the base set-up, in the order restart() uses, so a test can press an
// advert button without further preparation.
struct LevelListTest : LevelSelectTest {
  void SetUp() override {
    LevelSelectTest::SetUp();
    bootAds();
  }
  size_t indexOf(const std::string& level) {
    const auto& names = App::LevelNames();
    return static_cast<size_t>(std::find(names.begin(), names.end(), level) - names.begin());
  }
  // An owned level at 100 % whose gift is `code`: its index.
  size_t finishedLevel(int code, size_t index = 1) {
    // Call this before the level list is built, since the tiles take progress and gift from the
    // stored user data. An index past the catalogue throws here instead of writing under a wrong
    // name.
    const std::string& name = App::LevelNames().at(index);
    user().SetAndSaveItemBuyStatus(name, true);
    user().SetAndSaveLevelProgress(name, 100);
    user().SetAndSaveLevelGift(name, code);
    return index;
  }
};

// Tile order, names and prices must all run parallel to the catalogue, because the other tests,
// and the advert counts, address a tile by its level's index.
TEST_F(LevelListTest, OneTilePerLevelInCatalogueOrderWithTheClosingTileLast) {
  LevelSelectPanel& panel = levelList();
  const auto& names = App::LevelNames();
  ASSERT_EQ(panel.scrollElementsList.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    LevelScrollElement& t = tile(panel, i);
    EXPECT_EQ(t.Name, names[i]);
    EXPECT_EQ(t.Price, App::LevelPrices()[i]);
    EXPECT_EQ(t._image->sprite, "Icons/LevelIconsRuvo/" + names[i]);
    EXPECT_TRUE(t._image->gameObject().activeSelf()) << "no icon for " << names[i];
    // No gift was stored beforehand, so the build itself must have drawn one. The next check
    // compares it with the user data: a kind held only by the tile would be drawn afresh at the
    // next build.
    EXPECT_NE(t.LevelGift(), level_gift::kNotDrawn);
    EXPECT_EQ(user().GetLevelGift(names[i]), t.LevelGift());
  }
  engine::GameObject* content = panel._content.get();
  EXPECT_EQ(content->child(content->childCount() - 1), panel._comingSoon.get());
  // A rebuild keeps it last.
  panel.Init();
  // A rebuild replaces the tiles, and the replaced ones may still hang under the content as dead
  // children. The frame lets the removal go through, and the count below takes only live children.
  driver().frames(1);
  size_t live = 0;
  for (auto& child : content->children())
    if (child->alive()) ++live;
  // One child per level plus the closing tile. A rebuild that left the old tiles alive would give
  // about twice as many, and one that dropped the closing tile would give one less.
  EXPECT_EQ(live, names.size() + 1);
  EXPECT_EQ(content->child(content->childCount() - 1), panel._comingSoon.get());
}

// Two codes are stored by the test and the rest are drawn by the first build, so both origins are
// covered. Codes drawn again could match by chance, hence the comparison over the whole list and
// over three rebuilds.
TEST_F(LevelListTest, AStoredGiftCodeIsKeptOnEveryBuild) {
  const auto& names = App::LevelNames();
  user().SetAndSaveLevelGift(names[0], level_gift::kProp);
  user().SetAndSaveLevelGift(names[5], level_gift::kLevel);
  LevelSelectPanel& panel = levelList();
  std::vector<int> first;
  for (size_t i = 0; i < names.size(); ++i) first.push_back(tile(panel, i).LevelGift());
  EXPECT_EQ(first[0], level_gift::kProp);
  EXPECT_EQ(first[5], level_gift::kLevel);
  for (int build = 0; build < 3; ++build) {
    panel.Init();
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(tile(panel, i).LevelGift(), first[i]) << names[i];
  }
}

TEST_F(LevelListTest, ThreeAdvertsUnlockALevelAndTheCounterStartsOver) {
  const size_t index = 3;
  LevelSelectPanel& panel = levelList();
  // The need is set to three for the whole list, so the test does not hang on the tuned counts.
  // Tiles are rebuilt afterwards to pick up the new need.
  panel.countAdsLevel.assign(App::LevelNames().size(), 3);
  panel.Init();
  driver().frames(1);
  LevelScrollElement& t = tile(panel, index);
  ASSERT_TRUE(t.IsLocked());
  ASSERT_TRUE(shown(t.buttonWatchADToUnlock.get()));
  // Only the fraction is looked for, which leaves the label free to carry other text around it.
  EXPECT_NE(t.texCountAds->text.find("0/3"), std::string::npos) << t.texCountAds->text;
  for (int watched = 1; watched <= 2; ++watched) {
    press(*t.buttonWatchADToUnlock);
    // The count is checked after the advert has closed, since the press alone earns nothing. With
    // a need of three, the first two rounds read 1/3 and 2/3 and must leave the level locked both
    // on the tile and in the user data.
    letAdvertClose();
    EXPECT_NE(t.texCountAds->text.find(std::to_string(watched) + "/3"), std::string::npos) << t.texCountAds->text;
    EXPECT_EQ(storedAds(t.Name), watched);
    EXPECT_TRUE(t.IsLocked());
    EXPECT_FALSE(user().GetItemBuyStatus(t.Name));
  }
  press(*t.buttonWatchADToUnlock);
  letAdvertClose();
  EXPECT_FALSE(t.IsLocked());
  EXPECT_TRUE(user().GetItemBuyStatus(t.Name));
  // The third advert takes the count to 3/3, which unlocks the level and sets the stored counter
  // back to 0 in place of leaving a 3 behind.
  EXPECT_EQ(storedAds(t.Name), 0);
  EXPECT_FALSE(shown(t.buttonWatchADToUnlock.get()));
  EXPECT_TRUE(shown(t._progessLevel.get()));
  // One advert per press: a press that showed two, or an unlock that came without its third
  // advert, would break this total.
  EXPECT_EQ(scripted_->presented(sdk::AdFormat::Rewarded), 3);
}

TEST_F(LevelListTest, AnAdvertCountsForItsLevelEvenWhenTheListWasRebuiltMeanwhile) {
  wallet();
  LevelSelectPanel& panel = levelList();
  LevelScrollElement& t = tile(panel, 4);
  // A copy, because the rebuild below replaces the tile that owns the string; after it neither t
  // nor a reference into it may be used.
  const std::string name = t.Name;
  ASSERT_EQ(t.CountAdsLevel(), panel.countAdsLevel.at(4));
  // One short of the need, so a single advert finishes the unlock: a need of 3 would store 2 here.
  // The value is written after the tile was built, so the count has to come from the store and not
  // from a number the tile kept.
  prefs::store().setInt(std::string(level_tile_tuning::kAdsCountPrefix) + name, t.CountAdsLevel() - 1);
  press(*t.buttonWatchADToUnlock);
  panel.Init();  // a gift taken elsewhere rebuilds the tiles while the advert plays
  // The reward arrives when the tile that asked for it has already been replaced. It must
  // therefore be credited by level name, and the new tile at the same index has to show the
  // result.
  letAdvertClose();
  EXPECT_TRUE(user().GetItemBuyStatus(name));
  EXPECT_EQ(storedAds(name), 0);
  // The tile is fetched again by index, as the reference taken before the rebuild no longer names
  // a live tile.
  EXPECT_FALSE(tile(panel, 4).IsLocked());
}

// Three ways for a press to earn nothing: the count already stands at the need, no advert has
// loaded, or the player closes it early. Only the last presents an advert, and all three must
// leave the counter, the label and the lock as they were.
TEST_F(LevelListTest, AnUnlockPressThatGetsNoAdvertChangesNothing) {
  struct Case {
    const char* name;
    int storedBefore;
    bool ready;
    sdk::ShowScript script;
    int presented;
  } cases[] = {
      {"counter already at the need", 2, true, sdk::ShowScript::Granted, 0},
      {"no advert ready", 0, false, sdk::ShowScript::Granted, 0},
      {"advert closed early", 1, true, sdk::ShowScript::ClosedEarly, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh install per case keeps one case's counter and advert scripts out of the next. When
    // the case wants no advert ready, the queued rewarded loads fail.
    restart(!c.ready);
    const std::string name = App::LevelNames().at(2);
    prefs::store().setInt(std::string(level_tile_tuning::kAdsCountPrefix) + name, c.storedBefore);
    LevelSelectPanel& panel = levelList();
    // With a need of 2 the first case starts at 2/2, while the early-closed one starts at 1/2,
    // where a wrongly granted advert would unlock the level at once.
    panel.countAdsLevel.assign(App::LevelNames().size(), 2);
    panel.Init();
    driver().frames(1);  // the new tiles start: their buttons are wired
    LevelScrollElement& t = tile(panel, 2);
    const std::string label = t.texCountAds->text;
    nextAdverts({c.script});
    // Read just before the press, so the difference below counts only what this press presented.
    const int presentedAtPress = scripted_->presented(sdk::AdFormat::Rewarded);
    press(*t.buttonWatchADToUnlock);
    letAdvertClose();
    EXPECT_EQ(scripted_->presented(sdk::AdFormat::Rewarded) - presentedAtPress, c.presented);
    EXPECT_EQ(storedAds(name), c.storedBefore);
    EXPECT_EQ(t.texCountAds->text, label);
    EXPECT_TRUE(t.IsLocked());
    EXPECT_FALSE(user().GetItemBuyStatus(name));
  }
}

// The counts list may be shorter than the catalogue. With {4, 2}, indexes 0 and 1 use their own
// entry and indexes from 2 on fall back to 1, so a level added without a count can still be
// unlocked and is not read past the end.
TEST_F(LevelListTest, LevelsPastTheAdvertCountsNeedOneAdvert) {
  LevelSelectPanel& panel = levelList();
  panel.countAdsLevel = {4, 2};
  panel.Init();
  driver().frames(1);
  EXPECT_EQ(tile(panel, 0).CountAdsLevel(), 4);
  EXPECT_EQ(tile(panel, 1).CountAdsLevel(), 2);
  for (size_t i = 2; i < panel.scrollElementsList.size(); ++i) EXPECT_EQ(tile(panel, i).CountAdsLevel(), 1) << i;
  // One advert then unlocks such a level.
  LevelScrollElement& last = tile(panel, panel.scrollElementsList.size() - 1);
  // The last tile lies furthest past the two counts. Its counter goes from 0 to 1, which meets the
  // fallback need, and is then cleared.
  press(*last.buttonWatchADToUnlock);
  letAdvertClose();
  EXPECT_TRUE(user().GetItemBuyStatus(last.Name));
  EXPECT_EQ(storedAds(last.Name), 0);
}

// Each marker follows one stored value alone: ready means progress of 100, taken means the claimed
// flag, the bar means owned and the unlock button means not owned. So a finished level whose gift
// is taken has both markers on, and a locked one at 100 shows ready beside its unlock button.
TEST_F(LevelListTest, TheGiftMarkersFollowProgressAndTheClaimedFlag) {
  const auto& names = App::LevelNames();
  struct Case {
    const char* name;
    bool owned;
    int progress;
    bool claimed;
    bool ready, taken, bar, unlock;
  } cases[] = {
      {"owned, half way", true, 50, false, false, false, true, false},
      {"owned, done", true, 100, false, true, false, true, false},
      {"owned, done, gift taken", true, 100, true, true, true, true, false},
      {"owned, part way, gift taken", true, 30, true, false, true, true, false},
      // Played through the play-once advert to the end: ready while still locked.
      {"locked, done", false, 100, false, true, false, false, true},
      {"locked, not played", false, 0, false, false, false, false, true},
  };
  // Case i is written to level i + 1, which leaves the first level as the install made it.
  // Everything is stored before the list is built, so the tiles are checked in the state they
  // start with.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string& name = names.at(i + 1);
    user().SetAndSaveItemBuyStatus(name, c.owned);
    user().SetAndSaveLevelProgress(name, c.progress);
    user().SetAndSaveLevelRewardAD(name, c.claimed);
  }
  LevelSelectPanel& panel = levelList();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    LevelScrollElement& t = tile(panel, i + 1);
    EXPECT_EQ(shown(t.iconCanClaim.get()), c.ready);
    EXPECT_EQ(shown(t.iconClaimed.get()), c.taken);
    EXPECT_EQ(shown(t._progessLevel.get()), c.bar);
    EXPECT_EQ(shown(t.buttonWatchADToUnlock.get()), c.unlock);
    // The bar takes a share from 0 to 1, so progress 30 becomes 0.3. It is set for locked levels
    // too, whose bar is hidden: the locked, finished case still expects 1.
    EXPECT_FLOAT_EQ(t._progessLevel->value(), c.progress * 0.01f);
    // The claim button sits on the ready marker.
    EXPECT_TRUE(t.getRewardFullLevel->gameObject().isChildOf(*t.iconCanClaim));
  }
}

TEST_F(LevelListTest, ACoinGiftPaysTheAmountShownInThePopUp) {
  const size_t index = finishedLevel(level_gift::kCoins);
  GuiShop& shop = wallet();
  LevelSelectPanel& panel = levelList();
  LevelScrollElement& t = tile(panel, index);
  const int before = user().Coins().Value();
  tap(*t.getRewardFullLevel);
  ASSERT_TRUE(panel.GiftShown());
  // Kept from the moment the pop-up opens: this is the sum the player was promised, and the
  // payment below is measured against it. The lower bound is included in the range, the upper one
  // is not.
  const int offered = panel.coin;
  EXPECT_GE(offered, level_gift::kMinCoins);
  EXPECT_LT(offered, level_gift::kMaxCoins);
  EXPECT_EQ(panel.textCoin->text, std::to_string(offered));
  EXPECT_TRUE(shown(panel.textCoin.get()));
  EXPECT_EQ(panel.icon->sprite, panel.spriteCoin);
  // Draws made meanwhile change nothing of what is paid.
  for (int i = 0; i < 5; ++i) engine().random().value();
  tap(*panel.btnWatchAds);
  letAdvertClose();
  // The payment has to reach three places: the user data in memory, the stored value and the
  // wallet on screen. With 100 coins before and 40 offered, all three must read 140.
  EXPECT_EQ(user().Coins().Value(), before + offered);
  EXPECT_EQ(storedCoins(), before + offered);
  EXPECT_EQ(shop.Coins(), before + offered);
  EXPECT_FALSE(panel.GiftShown());
  EXPECT_TRUE(user().GetLevelRewardAD(App::LevelNames()[index]));
}

// The four item kinds share one path and differ in catalogue, picture folder, picture scale and
// the item kept out of the draw. Each case needs a fresh install, since the gift it pays leaves an
// item owned.
TEST_F(LevelListTest, AnItemGiftStoresTheItemRebuildsTheTilesAndShowsTheTakenMarker) {
  struct Case {
    int code;
    const std::vector<std::string>& (*catalogue)();  // read after each fresh install
    const char* excluded;  // the daily reward's item of the kind
    const char* folder;
    float scale;
  } cases[] = {
      {level_gift::kDoll, &App::DollNames, "Wirior", "Icons/dolliconsRuvo/", 0.8f},
      {level_gift::kVehicle, &App::VehicleNames, "Drone", "Icons/VehicleIconsRuvo/", 1.0f},
      {level_gift::kProp, &App::PropNames, "", "Icons/propiconsRuvo/", 1.0f},
      {level_gift::kLevel, &App::LevelNames, "", "Icons/LevelIconsRuvo/", 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    restart();
    const size_t index = finishedLevel(c.code);
    const std::string level = App::LevelNames()[index];
    LevelSelectPanel& panel = levelList();
    // A handle, not a reference, so that the test can still ask after the payment whether the old
    // tile is alive.
    engine::Handle<ScrollElement> oldTile(panel.scrollElementsList[index].get());
    // Every open draws again among what is left, never the daily reward's item.
    for (int open = 0; open < 20; ++open) {
      // The pop-up is opened repeatedly without paying. The draw is random, so one open could miss
      // an owned or excluded item by luck; twenty make such a slip likely to show.
      panel.OpenLevelGift(c.code, level);
      EXPECT_NE(panel.nameGift, c.excluded);
      EXPECT_FALSE(user().GetItemBuyStatus(panel.nameGift)) << panel.nameGift;
      const std::vector<std::string>& names = c.catalogue();
      EXPECT_NE(std::find(names.begin(), names.end(), panel.nameGift), names.end());
    }
    // The item of the last open is the one on offer. Its name is copied before the payment, which
    // the checks afterwards compare against.
    const std::string item = panel.nameGift;
    EXPECT_EQ(panel.icon->sprite, c.folder + item);
    EXPECT_FALSE(shown(panel.textCoin.get()));
    EXPECT_FLOAT_EQ(panel.icon->transform().localScale().x, c.scale);
    const int coins = user().Coins().Value();
    press(*panel.btnWatchAds);
    letAdvertClose();
    EXPECT_TRUE(user().GetItemBuyStatus(item));
    // An item gift must not pay coins as well.
    EXPECT_EQ(user().Coins().Value(), coins);
    EXPECT_TRUE(user().GetLevelRewardAD(level));
    EXPECT_FALSE(panel.GiftShown());
    EXPECT_FALSE(oldTile) << "the tiles are rebuilt";
    LevelScrollElement& rebuilt = tile(panel, index);
    EXPECT_TRUE(shown(rebuilt.iconClaimed.get()));
    EXPECT_EQ(rebuilt.LevelGift(), c.code);
  }
}

// With the whole prop catalogue owned there is nothing to draw, so the pop-up switches to coins
// for this offer. Only the panel's gift changes; the kind stored for the level stays kProp.
TEST_F(LevelListTest, AGiftKindWithNothingLeftOffersCoins) {
  for (const std::string& prop : App::PropNames()) user().SetAndSaveItemBuyStatus(prop, true);
  const size_t index = finishedLevel(level_gift::kProp);
  LevelSelectPanel& panel = levelList();
  press(*tile(panel, index).getRewardFullLevel);
  ASSERT_TRUE(panel.GiftShown());
  EXPECT_EQ(panel.gift, level_gift::kCoins);
  EXPECT_TRUE(panel.nameGift.empty());
  EXPECT_TRUE(shown(panel.textCoin.get()));
  EXPECT_EQ(panel.textCoin->text, std::to_string(panel.coin));
  const int before = user().Coins().Value(), offered = panel.coin;
  press(*panel.btnWatchAds);
  letAdvertClose();
  EXPECT_EQ(user().Coins().Value(), before + offered);
  // The level keeps its drawn kind.
  EXPECT_EQ(user().GetLevelGift(App::LevelNames()[index]), level_gift::kProp);
}

// An advert closed early leaves the pop-up open and the gift unclaimed, so the player can try
// again or leave by the exit button. Setting the claimed flag before the reward is granted would
// cost them the gift.
TEST_F(LevelListTest, AGiftAdvertThatDoesNotCompletePaysNothing) {
  const size_t index = finishedLevel(level_gift::kCoins);
  LevelSelectPanel& panel = levelList();
  press(*tile(panel, index).getRewardFullLevel);
  const int before = user().Coins().Value();
  nextAdverts({sdk::ShowScript::ClosedEarly});
  press(*panel.btnWatchAds);
  letAdvertClose();
  EXPECT_EQ(user().Coins().Value(), before);
  EXPECT_TRUE(panel.GiftShown());
  EXPECT_FALSE(user().GetLevelRewardAD(App::LevelNames()[index]));
  press(*panel.btnExit);
  EXPECT_FALSE(panel.GiftShown());
}

// For a tile 200 pixels wide on a 1280 pixel screen, the rows place it at -120 (hidden), -116
// (drawn), 640 (drawn), 1396 (drawn) and 1404 (hidden). Only the tile's content is switched off;
// its own rectangle stays and can still be measured.
TEST_F(LevelListTest, ATileDrawsOnlyWithinAMarginOfSixTenthsOfItsWidth) {
  LevelSelectPanel& panel = levelList();
  LevelScrollElement& t = tile(panel, 0);
  ui::RectTransform& content = *ui::rectOf(*panel._content);
  ui::ScrollRect& scroll = *panel.scrollRect;
  const float screenW = static_cast<float>(engine().screenWidth());
  ui::UiSystem::of(engine())->layout();
  // The width is measured on screen, from the left edge to the right, because the margin is
  // compared with pixel positions and the rectangle's own width is in canvas units.
  const float w = t.RectTransform->localToScreen({t.RectTransform->rect().x + t.RectTransform->rect().w, 0}).x -
                  t.RectTransform->localToScreen({t.RectTransform->rect().x, 0}).x;
  ASSERT_GT(w, 100);
  struct Case {
    float x;  // the tile's place on screen, in pixels
    bool drawn;
  } cases[] = {
      {-0.6f * w, false}, {-0.58f * w, true}, {screenW / 2, true}, {screenW + 0.58f * w, true}, {screenW + 0.62f * w, false},
  };
  scroll.setEnabled(false);  // the test places the strip itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ui::UiSystem::of(engine())->layout();
    const float now = t.RectTransform->localToScreen({0, 0}).x;
    // The whole strip is moved by the distance the tile still has to go: from 200 to -116 is a
    // shift of -316. This takes one canvas unit as one pixel, which the position check below
    // confirms to half a pixel.
    content.anchoredPosition.x += c.x - now;
    ui::UiSystem::of(engine())->layout();
    t.Cull();
    EXPECT_NEAR(t.RectTransform->localToScreen({0, 0}).x, c.x, 0.5f);
    EXPECT_EQ(shown(t._content.get()), c.drawn);
  }
}

// The strip is dragged away first and its position checked, as a strip that had not moved would
// pass the final check for nothing. No frame runs between the activation and that check, so the
// reset has to come with the activation itself.
TEST_F(LevelListTest, TheStripStartsAtItsLeftEndEachTimeItOpens) {
  LevelSelectPanel& panel = levelList();
  // The player drags the strip by its tiles.
  ASSERT_TRUE(driver().drag("MenuCanvas/" + panel.scrollRect->gameObject().pathFromRoot(), {-1500, 0}, 20));
  driver().seconds(1);
  ASSERT_GT(panel.scrollRect->horizontalNormalizedPosition(), 0.3f);
  panel.gameObject().setActive(false);
  panel.gameObject().setActive(true);
  EXPECT_NEAR(panel.scrollRect->horizontalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(LevelListTest, ThePurchaseRefreshesEveryTileAndTheListsCoinCounterFollowsTheWallet) {
  const auto& names = App::LevelNames();
  const auto& prices = App::LevelPrices();
  // Enough for the two cheapest locked levels but not a third.
  std::vector<size_t> locked;
  for (size_t i = 0; i < names.size(); ++i)
    if (!user().GetItemBuyStatus(names[i])) locked.push_back(i);
  ASSERT_GE(locked.size(), 3u);
  // Exactly the two prices together: with prices of 100 and 150 the player has 250, and 150
  // remains after the first purchase.
  const int coins = prices[locked[0]] + prices[locked[1]];
  user().Coins().SetAndSave(coins);
  GuiShop& shop = wallet();
  // Opened directly and not through levelList(), since the test also needs the screen's own coin
  // counter.
  engine::GameObject* screenObject = openScreen("UI/LevelsScreen");
  GameData::stateScreen = StateScreen::Level;
  LevelsScreen& screen = *screenObject->getComponent<LevelsScreen>();
  LevelSelectPanel& panel = *screen._levelSelectPanel;
  EXPECT_EQ(screen._coinsText->Value(), coins);
  EXPECT_TRUE(tile(panel, locked[1]).IsEnoughMoney());

  // Buying asks for confirmation first, and the coins are spent once the dialog is answered with
  // yes.
  tile(panel, locked[0]).BuyMap();
  answerDialog(true);
  const int left = coins - prices[locked[0]];
  EXPECT_EQ(user().Coins().Value(), left);
  EXPECT_EQ(shop.Coins(), left);
  EXPECT_FALSE(tile(panel, locked[0]).IsLocked());
  // What is left equals the second level's price to the coin, so this also checks that having
  // exactly the price is enough. The tile was not the one bought: its state is right only if the
  // purchase refreshed the other tiles too.
  EXPECT_EQ(tile(panel, locked[1]).IsEnoughMoney(), left >= prices[locked[1]]);
  EXPECT_FALSE(tile(panel, locked[2]).IsEnoughMoney());
  driver().seconds(1.5);  // both counters have counted down
  // Value is the amount the counter heads for and CurrentValue the number it has reached, so both
  // are compared once the count has run out.
  EXPECT_EQ(screen._coinsText->Value(), left);
  EXPECT_EQ(screen._coinsText->CurrentValue, left);

  // A tap on a tile the player cannot afford opens the coin shop.
  ASSERT_FALSE(shop.panelShop->activeSelf());
  // The third locked level costs more than what remains, so the tap leads to the shop and not to a
  // purchase.
  tap(*tile(panel, locked[2])._text);
  EXPECT_TRUE(shop.panelShop->activeSelf());
  shop.SetShop(false);

  // A grant that bypasses the wallet shows on the list's counter too.
  user().Coins().SetAndSave(left + 777);
  driver().seconds(1.5);
  EXPECT_EQ(screen._coinsText->CurrentValue, left + 777);
}

}  // namespace
}  // namespace level_select_test

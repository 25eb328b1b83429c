// The achievements screen on the game's own layout and ladders: each row shows its counter over
// the current tier's target, claims pay the tier's coins and lower or clear the counter, the last
// tier repeats, and only Normal runs feed the counters.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "frontend/frontend_fixture.h"
#include "meta/achievement_ladders.h"
#include "meta/archievement_row.h"
#include "meta/archivement_screeen.h"
#include "prefs/process_store.h"
#include "ui/text.h"

void RegisterMetaRewardsComponents(engine::Engine& engine);

namespace {

using achievements::KindOf;

struct AchievementsTest : frontend_test::FrontendTest {
  explicit AchievementsTest(bool withWindow = false) : FrontendTest(withWindow) {
    RegisterMetaRewardsComponents(engine());
  }
  ArchivementScreeen* open() {
    engine::GameObject* g = engine().instantiate("UI/ArchivementScreen");
    driver().frames(2);
    return g ? g->getComponent<ArchivementScreeen>() : nullptr;
  }
  static std::string text(const engine::Handle<ui::Text>& t) { return t ? t->text : "<none>"; }
};

// Row, counter before, what the claim leaves, and the texts of the shown tier (the first).
struct ClaimCase {
  int row;
  float counter;
  float left;
  const char* progressBefore;
};

TEST_F(AchievementsTest, EachKindShowsItsFirstTierAndAClaimPaysThenLowersOrClearsItsCounter) {
  ArchivementScreeen* screen = open();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->listArchivement.size(), 7u);
  const auto& tiers = screen->ladders.tiers;
  for (const auto& ladder : tiers) ASSERT_GE(ladder.size(), 2u);

  // Each counter sits at 1.3 x its first target: dismounts and score keep the surplus, the
  // other five start again from 0.
  for (int row = 0; row < achievements::kKinds; ++row) {
    SCOPED_TRACE(KindOf(row).assetClass);
    const achievements::Tier first = tiers[static_cast<size_t>(row)][0];
    const achievements::Tier second = tiers[static_cast<size_t>(row)][1];
    const float counter = static_cast<float>(first.target) * 1.3f;
    KindOf(row).counter->Set(counter);
    screen->ArchiveCheck(row);
    ArchievementRow& r = *screen->listArchivement[static_cast<size_t>(row)].get();
    EXPECT_TRUE(r.claim);
    EXPECT_EQ(r.id, 0);
    EXPECT_EQ(r.coin, first.coinGift);
    EXPECT_EQ(text(r._coin), std::to_string(first.coinGift));
    EXPECT_NE(text(r._archivement).find(std::to_string(first.target)), std::string::npos) << text(r._archivement);
    EXPECT_EQ(r._complete->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(r.claimOff->activeSelf());

    const int coins = App::UserData().Coins().Value();
    r.ClickClaim();
    EXPECT_EQ(App::UserData().Coins().Value(), coins + first.coinGift);
    const float left = KindOf(row).keepsSurplus ? counter - static_cast<float>(first.target) : 0.0f;
    EXPECT_FLOAT_EQ(KindOf(row).counter->Get(), left);
    EXPECT_EQ(KindOf(row).tierIndex->Get(), 1);
    EXPECT_FALSE(r.claim);
    EXPECT_TRUE(r.claimOff->activeSelf());
    if (row != 1) {
      EXPECT_EQ(text(r._complete), "0\\" + std::to_string(second.target));
    }
    EXPECT_EQ(text(r._coin), std::to_string(second.coinGift));
    // A second tap pays nothing.
    r.ClickClaim();
    EXPECT_EQ(App::UserData().Coins().Value(), coins + first.coinGift);
  }
}

TEST_F(AchievementsTest, ThirtyDismountsAreLeftOfAHundredAndThirtyWithTargetAHundred) {
  achievements::Ladder ladder{{100, 4000}, {200, 8000}};
  GameData::totalDismount.Set(130);
  const achievements::RowView v = achievements::Refresh(0, ladder);
  EXPECT_EQ(v.progress, "130\\100");
  EXPECT_TRUE(v.claimable);
  achievements::ResetAfterClaim(0, ladder, v.shownTier);
  EXPECT_FLOAT_EQ(GameData::totalDismount.Get(), 30);
  EXPECT_EQ(GameData::archiveCurrentDismount.Get(), 1);
  // Broken bones are cleared.
  GameData::breakBoneTime.Set(130);
  achievements::ResetAfterClaim(2, ladder, 0);
  EXPECT_FLOAT_EQ(GameData::breakBoneTime.Get(), 0);
}

TEST_F(AchievementsTest, TheLastTierRepeatsAndAnOddStoredIndexShowsIt) {
  const achievements::Ladder ladder{{10, 100}, {20, 200}, {30, 300}};
  struct Case {
    int index, flag;
    int shown, targetNext;
  } cases[] = {
      {0, 0, 0, 20}, {1, 0, 1, 30}, {2, 0, 2, 30},  // the last tier's next is itself
      {7, 0, 2, 30}, {-3, 0, 2, 30},                 // out of range: the last tier
      {0, 1, 2, 30},                                 // a set flag shows the last tier
  };
  for (const Case& c : cases) {
    GameData::archiveCurrentDismount.Set(c.index);
    GameData::getArchiveDismount.Set(c.flag);
    const achievements::RowView v = achievements::Refresh(0, ladder);
    EXPECT_EQ(v.shownTier, c.shown) << c.index << "/" << c.flag;
    EXPECT_EQ(v.targetNext, c.targetNext) << c.index << "/" << c.flag;
  }
  GameData::archiveCurrentDismount.Set(2);
  GameData::getArchiveDismount.Set(1);
  GameData::totalDismount.Set(75);
  achievements::ResetAfterClaim(0, ladder, 2);
  EXPECT_EQ(GameData::archiveCurrentDismount.Get(), 2);
  EXPECT_EQ(GameData::getArchiveDismount.Get(), 0);
  EXPECT_FLOAT_EQ(GameData::totalDismount.Get(), 45);
  // An empty ladder shows nothing and a claim on it changes nothing.
  EXPECT_FALSE(achievements::Refresh(3, {}).valid);
  GameData::dismemberPart.Set(9);
  achievements::ResetAfterClaim(3, {}, 0);
  EXPECT_FLOAT_EQ(GameData::dismemberPart.Get(), 9);
}

TEST_F(AchievementsTest, ProgressUsesTheGeneralFormatAndAirTimeRoundsHalfToEven) {
  const achievements::Ladder ladder{{30, 500}};
  struct Case {
    int row;
    float counter;
    const char* shown;
  } cases[] = {
      {4, 12.5f, "12\\30"}, {4, 13.5f, "14\\30"}, {4, 0.02f, "0\\30"},
      {2, 12.5f, "12.5\\30"}, {1, 1.2345678e7f, "1.234568E+07\\30"}, {5, 0, "0\\30"},
  };
  for (const Case& c : cases) {
    KindOf(c.row).counter->Set(c.counter);
    EXPECT_EQ(achievements::Refresh(c.row, ladder).progress, c.shown);
  }
}

TEST_F(AchievementsTest, AClaimIsStoredBeforeItsCoinsSoAKillInBetweenCannotClaimTwice) {
  ArchivementScreeen* screen = open();
  ASSERT_NE(screen, nullptr);
  const int target = screen->ladders.tiers[2][0].target;
  GameData::breakBoneTime.Set(static_cast<float>(target));
  screen->ArchiveCheck(2);
  ArchievementRow& row = *screen->listArchivement[2].get();
  // Listeners run in order: this one sees the store as the payment finds it.
  float counterAtPayment = -1;
  const int coins = App::UserData().Coins().Value();
  row.OnClickClaim.add([&](int) { counterAtPayment = GameData::breakBoneTime.Get(); });
  row.ClickClaim();
  EXPECT_FLOAT_EQ(counterAtPayment, 0);
  EXPECT_GT(App::UserData().Coins().Value(), coins);
  // What reaches the disk: the cleared counter together with the coins.
  prefs::openStore(dir_ / "prefs.json");
  EXPECT_FLOAT_EQ(GameData::breakBoneTime.Get(), 0);
  EXPECT_EQ(GameData::archiveCurrentBreakBone.Get(), 1);
}

TEST_F(AchievementsTest, ShowingTheScreenAgainRefreshesTheRowsAndTheBackButtonHidesIt) {
  ArchivementScreeen* screen = open();
  ASSERT_NE(screen, nullptr);
  ArchievementRow& row = *screen->listArchivement[0].get();
  EXPECT_FALSE(row.claim);
  GameData::totalDismount.Set(1e6f);
  screen->gameObject().setActive(false);
  screen->gameObject().setActive(true);
  EXPECT_TRUE(row.claim);
  EXPECT_EQ(text(row._complete).substr(0, 8), "1000000\\");
  ASSERT_TRUE(driver().click(screen->gameObject().name() + "/Panel/Header/Back"));
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

struct AchievementsShot : AchievementsTest {
  AchievementsShot() : AchievementsTest(true) {}
};

TEST_F(AchievementsShot, TheScreenWithOneRowToClaim) {
  GameData::totalDismount.Set(14);
  GameData::scorePoint.Set(43210.5f);
  GameData::breakBoneTime.Set(63);
  GameData::onAirTime.Set(12.5f);
  GameData::doFlip.Set(1);
  ASSERT_NE(open(), nullptr);
  driver().seconds(0.5);
  screenshot("achievements");
}

}  // namespace

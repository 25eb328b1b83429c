/*
 * Checks the window that offers coins for watching an advert, from the size of the offer to the
 * payment and the closing. The tests call AdvertWatched themselves in place of a real advert, then
 * step time across the payment at 0.5 s and the closing 2 s later. The success callback given to
 * Show runs at that closing and not at the payment.
 */
#include <gtest/gtest.h>

#include <climits>

#include "frontend/dynamic_text.h"
#include "screens/free_coins_window.h"
#include "frontend/windows_fixture.h"
#include "ui/image.h"

namespace windows_test {
namespace {

class FreeCoinsTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    engine::GameObject* g = layout(free_coins_tuning::kTemplate);
    // A missing layout ends in the assertion below, not in a null dereference.
    window_ = g ? g->getComponentInChildren<FreeCoinsWindow>(true) : nullptr;
    ASSERT_NE(window_, nullptr);
  }
  bool interactable(const engine::Handle<ui::Button>& b) { return b && b->interactable(); }

  FreeCoinsWindow* window_ = nullptr;
};

// The offer is 250 + 10 * index, so 100 gives 1250. At INT_MAX / 10 + 1 the product alone no
// longer fits an int, and the offer stops at INT_MAX.
TEST(FreeCoinsOffer, TwoHundredFiftyAndTenMorePerGoalReached) {
  struct Case {
    int goalIndex;
    int coins;
  } cases[] = {{0, 250}, {1, 260}, {100, 1250}, {INT_MAX / 10 + 1, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(FreeCoinsWindow::OfferedCoins(c.goalIndex), c.coins) << c.goalIndex;
}

TEST_F(FreeCoinsTest, ShowGrowsTheOfferOnceHoweverOftenItIsTapped) {
  user().GoalIndex().SetAndSave(100);
  int successes = 0, others = 0;
  window_->Show([&] { ++successes; });
  EXPECT_TRUE(window_->IsVisible);
  EXPECT_TRUE(window_->gameObject().activeSelf());
  EXPECT_EQ(window_->_coinsText->Value(), 1250);
  // One frame in, the window is still growing and the backdrop still fading in.
  driver().frames(1);
  EXPECT_LT(window_->transform().localScale().x, 1);
  EXPECT_LT(window_->_black->color.a, window_->_blackColor.a);
  window_->Show([&] { ++others; });  // a second tap while it is open
  window_->Hide();                   // and a close while it still grows: both ignored
  EXPECT_TRUE(window_->IsVisible);
  driver().seconds(0.3);
  EXPECT_FLOAT_EQ(window_->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(window_->_black->color.a, window_->_blackColor.a);

  window_->AdvertWatched();
  driver().seconds(3);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(others, 0);
}

TEST_F(FreeCoinsTest, CancelClosesWithoutPaying) {
  user().Coins().SetAndSave(100);
  window_->Show({});
  driver().seconds(0.3);
  ASSERT_TRUE(driver().click("FreeCoins(Clone)/Panel/Header/Close"));
  // IsVisible drops at once; the objects are checked only after the closing has had time to run.
  EXPECT_FALSE(window_->IsVisible);
  driver().seconds(0.3);
  EXPECT_FALSE(window_->gameObject().activeSelf());
  EXPECT_FALSE(window_->_black->gameObject().activeSelf());
  EXPECT_EQ(user().Coins().Value(), 100);
  // No advert is ever ready here: the watch button pays nothing either.
  window_->Show({});
  driver().seconds(0.3);
  ASSERT_TRUE(driver().click("FreeCoins(Clone)/Panel/Watch"));
  driver().seconds(3);
  EXPECT_EQ(user().Coins().Value(), 100);
  EXPECT_TRUE(window_->IsVisible);
}

TEST_F(FreeCoinsTest, AfterTheAdvertTheOfferIsPaidCountedDownAndClosed) {
  user().Coins().SetAndSave(100);
  user().GoalIndex().SetAndSave(3);
  int successes = 0;
  window_->Show([&] { ++successes; });
  driver().seconds(0.3);
  window_->AdvertWatched();
  // Both buttons lock at once, so neither a second watch nor a cancel can be tapped during the
  // payment.
  EXPECT_FALSE(interactable(window_->_watchButton));
  EXPECT_FALSE(interactable(window_->_cancelButton));
  driver().seconds(0.45);
  EXPECT_EQ(user().Coins().Value(), 100);  // paid 0.5 s after the advert
  driver().seconds(0.1);
  // Index 3 offers 280, so 100 becomes 380.
  EXPECT_EQ(user().Coins().Value(), 380);
  EXPECT_EQ(storedCoins(), 380);
  EXPECT_EQ(window_->_coinsText->Value(), 0);
  // 0.55 + 1.8 = 2.35 s is just before the closing at 2.5 s; another 0.3 s is past it.
  driver().seconds(1.8);
  EXPECT_TRUE(window_->IsVisible);  // shown for 2 s after the payment
  EXPECT_EQ(successes, 0);
  driver().seconds(0.3);
  EXPECT_FALSE(window_->IsVisible);
  EXPECT_EQ(successes, 1);
  driver().seconds(0.3);
  EXPECT_FALSE(window_->gameObject().activeSelf());
  // The offer is spent for this scene: its buttons stay inert.
  window_->Show({});
  EXPECT_FALSE(interactable(window_->_watchButton));
}

}  // namespace
}  // namespace windows_test

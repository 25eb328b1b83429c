/*
 * Follows a purchase from a tap on a cell through the confirmation dialog to coins, ownership and
 * the cell's lock. The fixture listens to the window's ElementClick, selects unlocked items and
 * offers locked ones through Window::OfferPurchase, recording each outcome in a list or counter
 * that the tests read. Checks cover the values in memory and, where it matters, the coins stored
 * on disk. Coins must be set before the tap, since a balance that is too small stops the offer
 * before any dialog.
 */
#include <gtest/gtest.h>

#include "screens/scroll_element.h"
#include "screens/selection_window.h"
#include "frontend/windows_fixture.h"
#include "prefs/process_store.h"

namespace windows_test {
namespace {

constexpr engine::Vec2 kTapPoint{960, 900};

// A run controller's answer to the window's clicks, as the game scene gives it: an unlocked item
// is selected, a locked one offered for coins.
class WindowPurchaseTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    window_ = &selectionWindow();
    window_->ElementClick.add([this](WindowType, ScrollElement& cell) {
      if (!cell.IsLocked()) {
        selected.push_back(cell.Name);
        return;
      }
      // The name is copied because the callback runs later, at OK, when the same cell may already
      // list another item.
      std::string name = cell.Name;
      // False means that no dialog was opened, as with too few coins; the callback then never runs
      // and the refusal is counted instead.
      if (!Window::OfferPurchase(cell, [this, name] { bought.push_back(name); })) ++refused;
    });
  }
  void show(WindowType type, int coins) {
    user().Coins().SetAndSave(coins);
    window_->Show(type, kTapPoint);
    driver().seconds(0.4);
  }
  // Searches the cells on show and throws if the name is absent. The reference is to a reused
  // cell, so its content changes when the window is filled with another type.
  ScrollElement& cell(const std::string& name) {
    for (ScrollElement* c : shownCells(*window_))
      if (c->Name == name) return *c;
    throw std::runtime_error("no cell " + name);
  }

  // Not owned: it points into the current engine's objects and is replaced on each SetUp. It is a
  // different thing from the base fixture's private window_, which is the drawing window.
  Window* window_ = nullptr;
  std::vector<std::string> selected, bought;
  int refused = 0;
};

TEST_F(WindowPurchaseTest, WithEnoughCoinsOkBuysTheItemAndSelectsIt) {
  show(WindowType::Props, 1000);
  tap(cell("Crates"));  // 300 coins
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialogText(), Sl::Format(Sl::GetValue("Do you want to buy this item?"), "CRATES"));
  answerDialog(true);
  EXPECT_EQ(bought, std::vector<std::string>{"Crates"});
  EXPECT_EQ(user().Coins().Value(), 700);
  EXPECT_TRUE(user().GetItemBuyStatus("Crates"));
  EXPECT_FALSE(cell("Crates").IsLocked());
  // Read back from the preferences file, so the charge of 300 is known to be saved and not just
  // held in memory.
  EXPECT_EQ(storedCoins(), 700);
  // Now owned: a tap selects it without another offer.
  tap(cell("Crates"));
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(selected, std::vector<std::string>{"Crates"});
}

TEST_F(WindowPurchaseTest, CancelKeepsCoinsAndLock) {
  show(WindowType::Doll, 1000);
  tap(cell("Rookie"));  // 500 coins
  answerDialog(false);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(user().Coins().Value(), 1000);
  EXPECT_FALSE(user().GetItemBuyStatus("Rookie"));
  EXPECT_TRUE(cell("Rookie").IsLocked());
}

TEST_F(WindowPurchaseTest, WithTooFewCoinsNothingIsOfferedOrCharged) {
  // One coin below the price of 300, the largest balance that must still be refused.
  show(WindowType::Props, 299);
  tap(cell("Crates"));
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(user().Coins().Value(), 299);
  EXPECT_TRUE(cell("Crates").IsLocked());
}

// The purchase is checked again at OK: what changed while the dialog was up decides.
TEST_F(WindowPurchaseTest, OkChecksCoinsAndOwnershipAgain) {
  struct Case {
    const char* what;
    // Runs between the opening of the dialog and the press on OK. With 250 coins left the purchase
    // fails and nothing is charged. An item already owned costs nothing, so 1000 stays, but the
    // callback still runs so that the item can be selected.
    std::function<void(WindowPurchaseTest&)> meanwhile;
    int coinsAfter;
    bool owned;
    bool onBought;
  } cases[] = {
      {"coins spent elsewhere", [](WindowPurchaseTest&) { App::UserData().Coins().SetAndSave(250); }, 250, false, false},
      {"owned meanwhile (a gift)", [](WindowPurchaseTest&) { App::UserData().SetAndSaveItemBuyStatus("Crates", true); }, 1000,
       true, true},
      {"nothing changed", [](WindowPurchaseTest&) {}, 700, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bought.clear();
    selected.clear();
    refused = 0;
    // start() shuts down the previous engine before making a new one, and window_ then points to
    // the new window. The lists and the counter belong to the fixture and survive this, hence the
    // clearing above.
    SetUp();  // a fresh game: a new window and stored state
    show(WindowType::Props, 1000);
    tap(cell("Crates"));
    ASSERT_TRUE(dialogShown());
    c.meanwhile(*this);
    answerDialog(true);
    EXPECT_EQ(user().Coins().Value(), c.coinsAfter);
    EXPECT_EQ(storedCoins(), c.coinsAfter);
    EXPECT_EQ(user().GetItemBuyStatus("Crates"), c.owned);
    EXPECT_EQ(bought.size(), c.onBought ? 1u : 0u);
  }
}

TEST_F(WindowPurchaseTest, ACellRefilledWhileTheDialogIsUpBuysWhatWasAskedAbout) {
  show(WindowType::Props, 1000);
  ScrollElement& first = cell("Crates");
  // The cell is remembered by its place in Elements(), because its name will no longer identify it
  // after the refill.
  size_t index = 0;
  while (window_->Elements()[index].get() != &first) ++index;
  tap(first);
  ASSERT_TRUE(dialogShown());
  // The same cell now lists a vehicle.
  window_->Hide();
  driver().seconds(0.4);
  window_->Show(WindowType::Vehicles, kTapPoint);
  ScrollElement* refilled = window_->Elements()[index].get();
  // Without a different item in the cell the test would prove nothing.
  ASSERT_NE(refilled->Name, "Crates");
  std::string other = refilled->Name;
  // The lock is noted before OK: buying Crates must not unlock the cell, which now stands for
  // another item.
  bool otherLocked = refilled->IsLocked();
  answerDialog(true);
  EXPECT_EQ(bought, std::vector<std::string>{"Crates"});
  EXPECT_TRUE(user().GetItemBuyStatus("Crates"));
  EXPECT_EQ(user().Coins().Value(), 700);
  EXPECT_FALSE(user().GetItemBuyStatus(other));
  EXPECT_EQ(refilled->IsLocked(), otherLocked);
}

// The level tiles' own purchase goes through the same checked dialog.
TEST_F(WindowPurchaseTest, BuyMapAsksForAMapAndPlayMapStartsOnlyAnOwnedLevel) {
  std::vector<std::string> launched;
  // The loader is replaced by a recorder, so PlayMap reports the level name instead of starting
  // it.
  ScrollElement::SetLevelLoader([&](const std::string& level) { launched.push_back(level); });
  show(WindowType::Props, 100);
  ScrollElement& tile = cell("Kicker");
  // Turns an ordinary cell into a locked level tile priced at 500. With 600 coins the purchase
  // later leaves 100.
  tile.Init(nullptr, "", "Big Jump", 500, false, true, 3);
  EXPECT_EQ(tile.CountAdsLevel(), 3);
  tile.PlayMap();
  EXPECT_TRUE(launched.empty());

  tile.BuyMap();  // 100 coins: the shop instead (none in this scene), no dialog
  EXPECT_FALSE(dialogShown());
  user().Coins().SetAndSave(600);
  tile.BuyMap();
  EXPECT_EQ(dialogText(), Sl::Format(Sl::GetValue("Do you want to buy this map?"), "BIG JUMP"));
  answerDialog(true);
  EXPECT_EQ(user().Coins().Value(), 100);
  EXPECT_TRUE(user().GetItemBuyStatus("Big Jump"));
  EXPECT_FALSE(tile.IsLocked());
  tile.PlayMap();
  EXPECT_EQ(launched, std::vector<std::string>{"Big Jump"});
  // The loader is set on the class and would outlive this test, while the recorder refers to a
  // local list, so it has to be removed here.
  ScrollElement::SetLevelLoader({});
}

}  // namespace
}  // namespace windows_test

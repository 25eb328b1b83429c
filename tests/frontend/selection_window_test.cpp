/*
 * Tests the selection window, which lists props, vehicles or dolls as cells with a price and a
 * lock. Tests usually save a coin balance, show the window for one kind, let it grow, and then
 * read the cells through shownCells() or tap them. Prices and ownership come from App and user(),
 * so the expected values are taken from the same catalogue that fills the window. Growing and
 * shrinking take simulated time, and several tests depend on which calls are ignored in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "screens/scroll_element.h"
#include "screens/selection_window.h"
#include "frontend/windows_fixture.h"
#include "frontend/gui_shop.h"
#include "support/temp_dir.h"
#include "ui/image.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"

namespace windows_test {
namespace {

constexpr engine::Vec2 kTapPoint{200, 650};  // screen pixels of the button that opens the window

class SelectionWindowTest : public WindowsTest {
 protected:
  // The balance is saved before Show so that the cells are filled with it in place. The wait
  // matters to callers that close the window, as Hide is ignored while it grows.
  Window& open(WindowType type, int coins) {
    user().Coins().SetAndSave(coins);
    Window& w = selectionWindow();
    w.Show(type, kTapPoint);
    driver().seconds(0.4);  // grown
    return w;
  }
  // Searches the shown cells only; a missing name records a failure and gives null.
  ScrollElement* cellNamed(const Window& w, const std::string& name) {
    for (ScrollElement* c : shownCells(w))
      if (c->Name == name) return c;
    ADD_FAILURE() << "no cell " << name;
    return nullptr;
  }
  ui::Text* priceText(ScrollElement& c) { return c._buyPrice.get(); }
  // Gives null when the layout cannot be loaded. The frame runs before the component is handed
  // out.
  GuiShop* wallet() {
    engine::GameObject* g = layout("UI/GuiShop");
    driver().frames(1);
    return g ? g->getComponent<GuiShop>() : nullptr;
  }
};

TEST_F(SelectionWindowTest, EachKindListsItsCatalogueInPriceOrderUnderItsOwnHeader) {
  struct Case {
    WindowType type;
    engine::Color header;
    const char* titleKey;
    // Names and prices run in parallel: index i of both describes the same item, in the order the
    // cells must have.
    const std::vector<std::string>& names;
    const std::vector<int>& prices;
    const char* iconFolder;
  } cases[] = {
      {WindowType::Props, {0.4f, 0.4f, 0.2f, 1}, "PROPS SELECT", App::PropNames(), App::PropPrices(), "Icons/propiconsRuvo/"},
      {WindowType::Vehicles, {0.2f, 0.4f, 0.2f, 1}, "VEHICLE SELECT", App::VehicleNames(), App::VehiclePrices(),
       "Icons/VehicleIconsRuvo/"},
      {WindowType::Doll, {0.2f, 0.4f, 0.4f, 1}, "CHARACTER SELECT", App::DollNames(), App::DollPrices(), "Icons/dolliconsRuvo/"},
  };
  // One window serves the three kinds in turn, so cells, title and colour left by the kind before
  // must be replaced.
  Window& w = selectionWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titleKey);
    ASSERT_FALSE(c.names.empty());
    w.Show(c.type, kTapPoint);
    driver().seconds(0.4);
    EXPECT_EQ(w.Type(), c.type);
    EXPECT_EQ(w._headerPanel->color, c.header);
    EXPECT_EQ(w._title->text, Sl::GetValue(c.titleKey));
    std::vector<ScrollElement*> cells = shownCells(w);
    ASSERT_EQ(cells.size(), c.names.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i]->Name, c.names[i]);
      EXPECT_EQ(cells[i]->Price, c.prices[i]);
      EXPECT_EQ(priceText(*cells[i])->text, std::to_string(c.prices[i]));
      // Free items are owned from the first start; the rest are locked.
      EXPECT_EQ(cells[i]->IsLocked(), c.prices[i] > 0) << c.names[i];
      EXPECT_EQ(cells[i]->_image->sprite, c.iconFolder + c.names[i]) << "no icon for " << c.names[i] << ": run make_icons";
      EXPECT_TRUE(cells[i]->_image->gameObject().activeSelf());
    }
    w.Hide();
    // The window has to be closed before the next round, because Show is ignored while it is open.
    driver().seconds(0.4);
  }
  // The window itself is hidden by now, yet its cells still count, so shownCells() goes by the
  // cells and not by the window.
  EXPECT_EQ(shownCells(w).size(), App::DollNames().size());  // the cells past the catalogue stay hidden
}

TEST_F(SelectionWindowTest, LabelsAreTheUpperCaseLocalisedNames) {
  Window& w = open(WindowType::Doll, 100);
  ScrollElement* c = cellNamed(w, "CrashDummy");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Text(), "CRASH DUMMY");  // the text table's "Crash Dummy"
  // Upper-casing has to work beyond ASCII: "ß" turns into two letters and "ö" into "Ö", which a
  // conversion byte by byte would miss.
  c->Init(&w, "", "Straße Ölfass", 10, false, false, 0);
  EXPECT_EQ(c->Text(), "STRASSE ÖLFASS");
  EXPECT_FALSE(c->_image->gameObject().activeSelf());  // no icon: hidden
}

TEST_F(SelectionWindowTest, ALockedCellShowsWhetherThePlayerCanAffordIt) {
  // Crates cost 300.
  struct Case {
    int coins;
    // With a price of 300, 320 is above it, 280 below and 300 exactly on it, so an exact match
    // must count as affordable.
    bool affordable;
  } cases[] = {{320, true}, {280, false}, {300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Each case starts afresh, so the window and the cell are looked up again and nothing is kept
    // from the case before.
    start(STICKFALL_RESOURCES);
    Window& w = open(WindowType::Props, c.coins);
    ScrollElement* crates = cellNamed(w, "Crates");
    ASSERT_NE(crates, nullptr);
    EXPECT_TRUE(crates->IsLocked());
    EXPECT_EQ(crates->IsEnoughMoney(), c.affordable);
    EXPECT_EQ(priceText(*crates)->color, c.affordable ? crates->_canBuyColor : engine::Color::white());
    EXPECT_EQ(crates->LockWobbles(), c.affordable);
    // Over one swing the wobble turns the lock by up to 2 degrees and eases its scale from 1.05;
    // a still lock stays square.
    engine::Transform& lock = crates->_lockImage->transform();
    // The minimum starts above any scale expected here and the maxima at zero, so the first frame
    // replaces the scales.
    float maxAngle = 0, maxScale = 0, minScale = 2;
    for (int i = 0; i < 30; ++i) {
      driver().frames(1);
      // The lock may turn to either side, so the size of the angle counts and not its sign.
      maxAngle = std::max(maxAngle, std::abs(lock.localAngle()));
      maxScale = std::max(maxScale, lock.localScale().x);
      minScale = std::min(minScale, lock.localScale().x);
    }
    if (c.affordable) {
      // The lower bounds prove that the lock really moved; the upper ones hold it to the tuned
      // limits, with a little room for rounding.
      EXPECT_GT(maxAngle, 1.0f);
      EXPECT_LE(maxAngle, scroll_element_tuning::kWobbleDegrees + 1e-3f);
      EXPECT_GT(maxScale, 1.02f);
      EXPECT_LE(maxScale, scroll_element_tuning::kWobbleScale + 1e-4f);
      EXPECT_GE(minScale, 1.0f - 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(maxAngle, 0);
      EXPECT_FLOAT_EQ(maxScale, 1);
      EXPECT_FLOAT_EQ(minScale, 1);
    }
    // Once unlocked the lock is still and square again.
    crates->SetIsLocked(false);
    EXPECT_FALSE(crates->LockWobbles());
    EXPECT_FLOAT_EQ(lock.localAngle(), 0);
  }
}

TEST_F(SelectionWindowTest, AClickReachesTheRunControllerFirstAndAPoorPlayerThenSeesTheCoinShop) {
  GuiShop* shop = wallet();
  ASSERT_NE(shop, nullptr);
  Window& w = open(WindowType::Props, 100);
  std::vector<std::pair<WindowType, std::string>> clicks;
  // Starts as true so that the check below fails if the listener never runs.
  bool shopOpenAtClick = true;
  w.ElementClick.add([&](WindowType type, ScrollElement& cell) {
    clicks.emplace_back(type, cell.Name);
    // Reading the panel inside the listener is what proves the order: still closed during the
    // click, open once tap() has returned.
    shopOpenAtClick = shop->panelShop->activeSelf();
  });
  // Crates cost 300 and the player has 100.
  tap(*cellNamed(w, "Crates"));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(WindowType::Props, std::string("Crates")));
  EXPECT_FALSE(shopOpenAtClick);
  EXPECT_TRUE(shop->panelShop->activeSelf());

  // An owned item never opens the shop.
  shop->SetShop(false);
  tap(*cellNamed(w, "Ramp"));
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1].second, "Ramp");
  EXPECT_FALSE(shop->panelShop->activeSelf());
}

TEST_F(SelectionWindowTest, ASecondShowIsIgnoredAndTheWindowCannotCloseWhileItGrows) {
  Window& w = selectionWindow();
  w.Show(WindowType::Props, kTapPoint);
  driver().frames(1);
  // It grows from the tapped point.
  engine::Transform& t = w.transform();
  EXPECT_LT(t.localScale().x, 0.5f);
  // Both the kind and the tapped point differ from the first call, and the type and title must
  // keep the first values.
  w.Show(WindowType::Doll, {900, 100});
  EXPECT_EQ(w.Type(), WindowType::Props);
  EXPECT_EQ(w._title->text, Sl::GetValue("PROPS SELECT"));
  // Comes before the growth is done, so it must do nothing; the window then grows on to full size
  // below.
  w.Hide();
  EXPECT_TRUE(w.IsVisible);
  driver().seconds(0.3);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_EQ(t.localPosition(), w._startPosition);
  EXPECT_TRUE(w._black->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(w._black->color.a, w._blackColor.a);

  // The close button shrinks it back to the tapped point and puts it away.
  ASSERT_TRUE(driver().click("SelectionWindow(Clone)/Panel/Header/Close"));
  // IsVisible drops with the click itself, while the object is only expected to be inactive after
  // the shrinking time.
  EXPECT_FALSE(w.IsVisible);
  driver().seconds(0.3);
  EXPECT_FALSE(w.gameObject().activeSelf());
  EXPECT_FALSE(w._black->gameObject().activeSelf());
  // Hidden again: a new Show opens it for its kind.
  w.Show(WindowType::Doll, kTapPoint);
  EXPECT_EQ(w.Type(), WindowType::Doll);
}

TEST_F(SelectionWindowTest, ClosingThePropsWindowSnapshotsPropOwnership) {
  // Ramp is owned from the start, so with Kicker bought exactly these two should read 1 in the
  // snapshot.
  user().SetAndSaveItemBuyStatus("Kicker", true);
  struct Case {
    WindowType type;
    bool snapshot;
  } cases[] = {{WindowType::Vehicles, false}, {WindowType::Props, true}};
  Window& w = selectionWindow();
  for (const Case& c : cases) {
    // Emptied for each case so that entries can only come from the Hide that follows.
    GameData::listProps.clear();
    w.Show(c.type, kTapPoint);
    driver().seconds(0.4);
    w.Hide();
    if (!c.snapshot) {
      EXPECT_TRUE(GameData::listProps.empty());
      driver().seconds(0.4);
      continue;
    }
    // No frame runs after Hide, so the snapshot must be taken within the call and not when the
    // shrinking ends.
    ASSERT_EQ(GameData::listProps.size(), App::PropNames().size());
    for (size_t i = 0; i < App::PropNames().size(); ++i) {
      const std::string& name = App::PropNames()[i];
      // The comparisons bind tighter than the conditional, so either name gives 1 and the others
      // give 0. The key is the item's index in PropNames().
      EXPECT_EQ(GameData::listProps[static_cast<int>(i)], name == "Ramp" || name == "Kicker" ? 1 : 0) << name;
    }
  }
  // While the free-props trial runs, its snapshot from before the trial stays.
  prefs::store().setInt("CurrentReward", 6);
  // A single entry stands for the earlier snapshot. A new one would hold an entry for each prop,
  // so a size of 1 shows that Hide left it alone.
  GameData::listProps = {{0, 1}};
  w.Show(WindowType::Props, kTapPoint);
  driver().seconds(0.4);
  w.Hide();
  EXPECT_EQ(GameData::listProps.size(), 1u);
}

TEST_F(SelectionWindowTest, ACellBoughtWhileHiddenShowsUnlockedWhenShownAgain) {
  Window& w = open(WindowType::Props, 100);
  ScrollElement* kicker = cellNamed(w, "Kicker");
  ASSERT_TRUE(kicker->IsLocked());
  // The cell is inactive while the purchase is saved, so switching it on again is what must bring
  // it up to date.
  kicker->gameObject().setActive(false);
  user().SetAndSaveItemBuyStatus("Kicker", true);
  kicker->gameObject().setActive(true);
  EXPECT_FALSE(kicker->IsLocked());
  // An owned cell counts as affordable whatever its price: the balance is still 100, and the next
  // test finds a locked Kicker too dear even after SetCoins(400).
  EXPECT_TRUE(kicker->IsEnoughMoney());
}

TEST_F(SelectionWindowTest, ACoinChangeRefreshesTheOpenWindowThroughTheWallet) {
  GuiShop* shop = wallet();
  Window& w = open(WindowType::Props, 100);
  // Set before CheckValueData() runs, to say that the props window is the one in view.
  GameData::stateScreen = StateScreen::Prop;
  ScrollElement* crates = cellNamed(w, "Crates");
  EXPECT_FALSE(crates->IsEnoughMoney());
  shop->SetCoins(400);
  shop->CheckValueData();
  // The same cell pointer is read again without a frame or a new Show, so the refresh must update
  // the open cells in place.
  EXPECT_TRUE(crates->IsEnoughMoney());
  EXPECT_TRUE(crates->LockWobbles());
  EXPECT_FALSE(cellNamed(w, "Kicker")->IsEnoughMoney());
}

// More catalogue items than the run controller's 20 cells: each gets a cell.
TEST_F(SelectionWindowTest, ACatalogueLongerThanTheCellsGetsACellForEveryItem) {
  // Holds copies of the layouts and texts plus a generated prop folder, so the catalogue consists
  // of just the 26 props written below.
  testing_support::TempDir resources("windows-resources");
  for (const char* folder : {"UI", "Texts"})
    std::filesystem::copy(std::filesystem::path(STICKFALL_RESOURCES) / folder, resources / folder,
                          std::filesystem::copy_options::recursive);
  constexpr int kProps = 26;
  for (int i = 0; i < kProps; ++i) {
    // The innermost braces make an object and the ones around it an array with that single
    // component. Prices run from 100 for i = 0 to 350 for i = 25.
    nlohmann::json prop = {{"name", "Thing" + std::to_string(i)},
                           {"components", {{{"type", "Prop"}, {"price", 100 + 10 * i}}}}};
    testing_support::writeText(resources / "propsVer" / ("Thing" + std::to_string(i) + ".json"), prop.dump());
  }
  start(resources.path());
  // Equal to the price of i = 22 (100 + 220), so 23 props are affordable and the last three, at
  // 330, 340 and 350, are not.
  user().Coins().SetAndSave(320);
  Window& w = selectionWindow(window_tuning::kCellCount);
  w.Show(WindowType::Props, kTapPoint);
  driver().seconds(0.4);
  std::vector<ScrollElement*> cells = shownCells(w);
  ASSERT_EQ(cells.size(), static_cast<size_t>(kProps));
  for (int i = 0; i < kProps; ++i) {
    // Compared with App's list and not with i, since the order of the files on disk need not
    // follow their numbers.
    EXPECT_EQ(cells[i]->Name, App::PropNames()[i]);
    EXPECT_EQ(cells[i]->IsEnoughMoney(), App::PropPrices()[i] <= 320);
    EXPECT_EQ(cells[i]->_buyPrice->color, App::PropPrices()[i] <= 320 ? cells[i]->_canBuyColor : engine::Color::white());
  }
  // The cells made for the longer list take clicks like the first ones.
  int clicks = 0;
  // Adds 1 only when the tapped cell is the last item, so a tap landing on another cell leaves the
  // count at 0.
  w.ElementClick.add([&](WindowType, ScrollElement& cell) { clicks += cell.Name == App::PropNames().back(); });
  // Position 0 is the bottom of the list; the last cell has to be in view before it can be tapped.
  w._scrollRect->setVerticalNormalizedPosition(0);  // scrolled to the end
  driver().frames(2);
  tap(*cells.back());
  EXPECT_EQ(clicks, 1);
  // The re-check after a coin change reaches the last ones too, and a price shown affordable
  // goes back to the colour it was made with.
  user().Coins().SetAndSave(1000);
  w.CheckWindowElement();
  EXPECT_TRUE(cells.back()->IsEnoughMoney());
  user().Coins().SetAndSave(0);
  w.CheckWindowElement();
  for (ScrollElement* c : cells) EXPECT_EQ(c->_buyPrice->color, engine::Color::white()) << c->Name;
}

TEST_F(SelectionWindowTest, EventNamesAreTrimmedWithBlanksAndDotsJoined) {
  struct Case {
    const char* name;
    const char* event;
  } cases[] = {{" Neon City 2.1 ", "Neon_City_2_1"}, {"Big Jump 2.0", "Big_Jump_2_0"}, {"Ramp", "Ramp"}, {"   ", ""}};
  // Trimming has to come before the joining: " Neon City 2.1 " first loses its outer blanks, which
  // would otherwise turn into underscores at both ends. A name of blanks alone ends up empty.
  for (const Case& c : cases) EXPECT_EQ(ScrollElement::EventName(c.name), c.event) << c.name;
}

}  // namespace
}  // namespace windows_test

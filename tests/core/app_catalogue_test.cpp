/*
 * Checks the shop catalogues the hub builds from item templates: their order and prices, which
 * items count as owned, and how many the coins can buy. The tests write templates into the item
 * folders, start the engine and then use App, whose first use runs a set-up that reads the
 * folders, so templates have to be in place before that. Names and prices come back as two
 * parallel lists. Ownership and coins go through App::UserData(), and restart() shows what
 * survives a new start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/base_shop_element.h"
#include "hub_fixture.h"

namespace hub_test {
namespace {

using engine::log::Capture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using CatalogueTest = HubTest;

TEST_F(CatalogueTest, EachFolderIsListedCheapestFirstWithItsPrices) {
  addShopItem("LevelsRenew", "Canyon", "Level", 500);
  addShopItem("LevelsRenew", "Yard", "Level", 0);
  addShopItem("LevelsRenew", "Factory", "Level", std::nullopt);  // the default price
  addShopItem("LevelsRenew", "Bridge", "Level", 20000);
  addShopItem("propsVer", "Ramp", "Prop", 300);
  addShopItem("propsVer", "Crate", "Prop", 150);
  addShopItem("VehiclesRuvo", "Monster", "Vehicle", 2500);
  addShopItem("VehiclesRuvo", "Cart", "Vehicle", 400);
  addShopItem("DollsRuvo", "Wirior", "Doll", 7000);
  addShopItem("DollsRuvo", "Stick", "Doll", 0);
  startEngine();

  // Factory stores no price and is listed at 1000, between Canyon at 500 and Bridge at 20000, so
  // the default takes part in the sort. Entry 2 of both lists belongs to Factory.
  EXPECT_THAT(App::LevelNames(), ElementsAre("Yard", "Canyon", "Factory", "Bridge"));
  EXPECT_THAT(App::LevelPrices(), ElementsAre(0, 500, 1000, 20000));
  EXPECT_THAT(App::PropNames(), ElementsAre("Crate", "Ramp"));
  EXPECT_THAT(App::PropPrices(), ElementsAre(150, 300));
  EXPECT_THAT(App::VehicleNames(), ElementsAre("Cart", "Monster"));
  EXPECT_THAT(App::VehiclePrices(), ElementsAre(400, 2500));
  EXPECT_THAT(App::DollNames(), ElementsAre("Stick", "Wirior"));
  EXPECT_THAT(App::DollPrices(), ElementsAre(0, 7000));
}

TEST_F(CatalogueTest, ItemsOfEqualPriceAreAllListed) {
  addShopItem("DollsRuvo", "Red", "Doll", 100);
  addShopItem("DollsRuvo", "Blue", "Doll", 100);
  addShopItem("DollsRuvo", "Cheap", "Doll", 10);
  startEngine();
  // Has to be an ASSERT: the lines below index the list and step past its first entry, which an
  // empty list would not allow.
  ASSERT_EQ(App::DollNames().size(), 3u);
  EXPECT_EQ(App::DollNames()[0], "Cheap");
  // Red and Blue both cost 100, so either order is accepted behind Cheap. What must not happen is
  // that one replaces the other, as it would in a table keyed by price.
  EXPECT_THAT(std::vector<std::string>(App::DollNames().begin() + 1, App::DollNames().end()),
              UnorderedElementsAre("Red", "Blue"));
}

TEST_F(CatalogueTest, TheVehicleCatalogueKeepsNone) {
  addShopItem("VehiclesRuvo", "None", "Vehicle", 0);
  addShopItem("VehiclesRuvo", "Buggy", "Vehicle", 800);
  startEngine();
  EXPECT_THAT(App::VehicleNames(), ElementsAre("None", "Buggy"));
}

TEST_F(CatalogueTest, AnEmptyOrMissingFolderGivesAnEmptyCatalogue) {
  // LevelsRenew exists but holds no template, while propsVer is never created. Both give empty
  // lists, and neither keeps Stick in the third folder from being listed.
  makeFolder("LevelsRenew");
  addShopItem("DollsRuvo", "Stick", "Doll", 0);
  startEngine();
  EXPECT_THAT(App::LevelNames(), IsEmpty());
  EXPECT_THAT(App::LevelPrices(), IsEmpty());
  EXPECT_THAT(App::PropNames(), IsEmpty());  // no folder at all
  EXPECT_THAT(App::DollNames(), ElementsAre("Stick"));
}

TEST_F(CatalogueTest, ItemsPricedBelowOneAreOwnedFromTheFirstStartAndAfterARestart) {
  addShopItem("LevelsRenew", "Yard", "Level", 0);
  // A negative price counts as free, just like 0. Penny at 1 is the lowest price here that still
  // has to be bought.
  addShopItem("propsVer", "Gift", "Prop", -5);
  addShopItem("VehiclesRuvo", "None", "Vehicle", 0);
  addShopItem("VehiclesRuvo", "Penny", "Vehicle", 1);
  addShopItem("DollsRuvo", "Stick", "Doll", 0);
  addShopItem("DollsRuvo", "Wirior", "Doll", 7000);
  startEngine();
  App::Init();

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "after a restart");
    for (const char* free : {"Yard", "Gift", "None", "Stick"}) EXPECT_TRUE(App::UserData().GetItemBuyStatus(free)) << free;
    EXPECT_FALSE(App::UserData().GetItemBuyStatus("Penny"));
    EXPECT_FALSE(App::UserData().GetItemBuyStatus("Wirior"));
    // Closes each pass, so pass 0 checks the state right after Init() and pass 1 the state after
    // one restart.
    restart();
  }
}

TEST_F(CatalogueTest, OwnedFlagsAreOnDiskBeforeAnyoneElseFlushes) {
  addShopItem("DollsRuvo", "Stick", "Doll", 0);
  startEngine();
  App::Init();
  // Read the file as a new process would, without the hub's own store object.
  prefs::Store fromDisk(prefsFile());
  // The flag is stored under the encrypted form of the item name plus " HasBought", so the lookup
  // has to build the key the same way. Stick costs 0, so the set-up itself wrote this flag without
  // a purchase.
  EXPECT_TRUE(fromDisk.hasKey(PlayerPrefBool::Encrypt("Stick HasBought")));
}

TEST_F(CatalogueTest, BadTemplatesAreLoggedAndTheRestIsListed) {
  // The text ends in the middle of the object and cannot be parsed. This is the one template that
  // is missing from the list below.
  addRaw("propsVer", "Broken", "{ \"name\": ");
  // Plain has no shop component and Odd below has a price that is text, not a number. Both stay
  // listed at the default of 1000, and both are logged.
  addTemplate("propsVer", "Plain", {{"name", "Plain"}, {"components", {{{"type", "SpriteRenderer"}}}}});
  addTemplate("propsVer", "Odd", {{"name", "Odd"}, {"components", {{{"type", "Prop"}, {"price", "cheap"}}}}});
  addShopItem("propsVer", "Crate", "Prop", 150);
  startEngine();
  // Starts before Init(), because the messages come from the set-up that reads the templates.
  Capture log;
  App::Init();
  EXPECT_THAT(App::PropNames(), ElementsAre("Crate", "Odd", "Plain"));  // equal prices: folder order
  EXPECT_THAT(App::PropPrices(), ElementsAre(150, 1000, 1000));
  EXPECT_TRUE(log.contains("propsVer/Broken"));
  EXPECT_TRUE(log.contains("Plain"));
  EXPECT_TRUE(log.contains("Odd"));
}

// A shop component that counts how often one is made.
struct CountingShop : BaseShopElement {
  // Static, so the count outlives a single object and has to be reset before it is used.
  static inline int made = 0;
  CountingShop() { ++made; }
};

TEST_F(CatalogueTest, ReadingPricesBuildsNoTemplate) {
  // The child also carries a Vehicle component, without a price. The single expected entry of 900
  // shows that the root's component sets the price and that the child adds no entry of its own.
  addTemplate("VehiclesRuvo", "Truck",
              {{"name", "Truck"},
               {"components", {{{"type", "Vehicle"}, {"price", 900}}}},
               {"children", {{{"name", "Wheel"}, {"components", {{{"type", "Vehicle"}}}}}}}});
  engine::Engine& e = startEngine();
  // Registered under the type name the template uses, so building the template would raise the
  // counter.
  e.components().add<CountingShop>("Vehicle");
  CountingShop::made = 0;
  App::Init();
  EXPECT_THAT(App::VehiclePrices(), ElementsAre(900));
  EXPECT_EQ(CountingShop::made, 0);
  EXPECT_THAT(e.roots(), IsEmpty());
  // The same template built for a run carries the same price.
  engine::GameObject* truck = e.instantiate("VehiclesRuvo/Truck");
  ASSERT_NE(truck, nullptr);
  // Guards against the price reader and the component loader drifting apart: both have to find 900
  // in the same template.
  EXPECT_EQ(truck->getComponent<CountingShop>()->Price(), 900);
}

TEST_F(CatalogueTest, TheSetUpRunsOnceAtTheFirstUse) {
  addShopItem("DollsRuvo", "Stick", "Doll", 0);
  startEngine();
  // Turned off first, so that finding it on afterwards proves the set-up ran at the call below.
  tween::Tweens::current()->setReplaceSameProperty(false);
  App::UserData().Coins().Set(5);  // the first use: the set-up runs here
  EXPECT_TRUE(tween::Tweens::current()->replaceSameProperty());
  // Keeps the address and not the value: a rebuilt list could hold equal goals, but a changed
  // address gives the rebuild away.
  const Goal* firstGoal = &App::Goals().front();
  App::Init();
  App::Init();
  // Set() does not save, so the 5 exists in memory alone and a second read of the store would
  // replace it.
  EXPECT_EQ(App::UserData().Coins().Value(), 5) << "the stored state is not read again";
  EXPECT_EQ(&App::Goals().front(), firstGoal);
  EXPECT_THAT(App::DollNames(), ElementsAre("Stick"));
}

TEST_F(CatalogueTest, WithoutAnEngineTheCataloguesAreEmptyAndTheRestIsSetUp) {
  Capture log;
  EXPECT_THAT(App::LevelNames(), IsEmpty());
  EXPECT_EQ(App::Goals().size(), 330u);
  EXPECT_EQ(App::UserData().Coins().Value(), 100);
  // Empty catalogues must not pass silently, but the number of error messages is left open.
  EXPECT_GE(log.count(engine::log::Level::Error), 1);
}

// One catalogue and the function that counts its affordable items. The name is put in front of the
// item names because ownership is looked up by name alone, and equal names in two folders would
// share one flag.
struct CountCase {
  const char* name;
  const char* folder;
  const char* type;
  std::function<int()> count;
};

TEST_F(CatalogueTest, AffordableCountsTakeUnownedItemsUpToTheCoins) {
  const CountCase cases[] = {
      {"levels", "LevelsRenew", "Level", &App::GetAvailableLevelsCount},
      {"vehicles", "VehiclesRuvo", "Vehicle", &App::GetAvailableVehiclesCount},
      {"props", "propsVer", "Prop", &App::GetAvailablePropsCount},
      {"dolls", "DollsRuvo", "Doll", &App::GetAvailableDollsCount},
  };
  for (const CountCase& c : cases) {
    const std::string f = c.folder;
    addShopItem(f, std::string(c.name) + "Free", c.type, 0);        // owned by the set-up
    addShopItem(f, std::string(c.name) + "Bought", c.type, 100);    // owned by a purchase
    addShopItem(f, std::string(c.name) + "Exact", c.type, 500);     // price equals the coins
    addShopItem(f, std::string(c.name) + "Cheap", c.type, 200);
    addShopItem(f, std::string(c.name) + "OneMore", c.type, 501);  // one coin short
  }
  startEngine();
  App::UserData().Coins().SetAndSave(500);
  for (const CountCase& c : cases) App::UserData().SetAndSaveItemBuyStatus(std::string(c.name) + "Bought", true);

  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With 500 coins Exact (500) and Cheap (200) count. With 499 Exact drops out, leaving 1, and
    // with 501 OneMore joins, giving 3. Free and Bought are owned and stay out throughout.
    EXPECT_EQ(c.count(), 2);  // Exact and Cheap
    App::UserData().Coins().Set(499);
    EXPECT_EQ(c.count(), 1);
    App::UserData().Coins().Set(501);
    EXPECT_EQ(c.count(), 3);
    // The coins are shared by the four catalogues, so the next case needs them back at 500.
    App::UserData().Coins().Set(500);
  }
}

TEST_F(CatalogueTest, NullOrDisabledLooksAtTheObjectsOwnFlag) {
  engine::Engine& e = startEngine();
  engine::GameObject& parent = e.createObject("Parent");
  engine::GameObject& child = e.createObject("Child", &parent);
  auto& shop = child.addComponent<BaseShopElement>();
  EXPECT_TRUE(App::IsNullOrDisabled(nullptr));
  EXPECT_FALSE(App::IsNullOrDisabled(&shop));
  // The child is now inactive through its parent while its own flag is still set, which is the
  // case that tells the two apart.
  parent.setActive(false);
  EXPECT_FALSE(App::IsNullOrDisabled(&shop)) << "only the object's own flag counts";
  child.setActive(false);
  EXPECT_TRUE(App::IsNullOrDisabled(&shop));
}

}  // namespace
}  // namespace hub_test

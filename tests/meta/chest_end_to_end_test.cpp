// The whole game, headless: a run on the first level whose chest lies in the doll's path pays the
// chest once, flies its coins to the HUD, and the wallet and the stored state agree after the
// program starts again. Also the pictures of a chest paying and of a trial offer in the scene.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "gameplay/doll.h"
#include "gameplay/whole_game_fixture.h"
#include "hazards/level.h"
#include "meta/chest_rewart.h"
#include "meta/reward_screen.h"
#include "prefs/process_store.h"
#include "render/window.h"
#include "support/menu_hub.h"

namespace {

struct ChestEndToEndTest : whole_game_test::WholeGameTest {
  ChestEndToEndTest() : WholeGameTest("chest-end-to-end") {}

  std::filesystem::path shot(const std::string& name) {
    std::filesystem::path p = dir.path() / (name + ".png");
    EXPECT_TRUE(host->window().saveScreenshot(p));
    if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
      host->window().saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
    return p;
  }
  Game* toTheFirstLevel() {
    if (!runUntil([&] { return inScene("Menu"); }, 10)) return nullptr;
    if (!menu_hub::PlayLevel(*driver, App::LevelNames().front())) return nullptr;
    if (!runUntil([&] { return inScene("Game") && Game::Instanse; }, 5)) return nullptr;
    driver->seconds(1.0);  // the HUD slides in
    return Game::Instanse.get();
  }
};

TEST_F(ChestEndToEndTest, TheDollEntersTheChestWhichPaysOnceFliesAndIsStillPaidAfterARestart) {
  host->start();
  Game* game = toTheFirstLevel();
  ASSERT_NE(game, nullptr);
  Level* level = game->Level();
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->lstRewart.empty()) << level->Name << " has no chest";
  engine::Handle<engine::GameObject> chest = level->lstRewart.front();
  ASSERT_TRUE(chest && chest->getComponent<ChestRewart>());
  const int coinsBefore = App::UserData().Coins().Value();

  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.4);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(game->IsRunning());
  driver->seconds(0.3);
  // The chest is laid where the flying doll will be a moment later.
  ::Doll* doll = game->Doll();
  ASSERT_NE(doll, nullptr);
  engine::GameObject* spine = doll->TransformToFollow.get();
  ASSERT_NE(spine, nullptr);
  chest->transform().setPosition(spine->transform().position() + engine::Vec3{0, -0.5f, 0});
  ASSERT_TRUE(runUntil([&] { return !chest; }, 3)) << "the doll never entered the chest";

  const int paid = App::UserData().Coins().Value() - coinsBefore;
  EXPECT_TRUE(paid == 1000 || paid == 5000 || paid == 20000) << paid;
  driver->seconds(0.35);
  EXPECT_NE(engine().find("CoinReward(Clone)"), nullptr) << "no flight";
  shot("chest_paying");
  driver->seconds(2.0);
  EXPECT_EQ(engine().find("CoinReward(Clone)"), nullptr) << "the flight outlived its 2 s";
  EXPECT_EQ(App::UserData().Coins().Value() - coinsBefore, paid) << "a chest pays once";

  // The program ends mid-run and starts again on the same data folder.
  const int coins = App::UserData().Coins().Value();
  driver.reset();
  host.reset();
  App::ResetForTests();
  host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock});
  EXPECT_EQ(App::UserData().Coins().Value(), coins);
}

TEST_F(ChestEndToEndTest, ATrialOfferInTheGameScene) {
  prefs::store().setInt("NumberShowReward", 0);
  GameData::totalDismountCurrent.Set(0);
  host->start();
  ASSERT_NE(toTheFirstLevel(), nullptr);
  RewardScreen* offer = RewardScreen::instance.get();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->panelReward && offer->panelReward->activeSelf());
  shot("trial_offer");
  // The panel is modal: the play button under it does not start the run.
  driver->press("GameHud/Play");
  driver->seconds(0.4);
  driver->release("GameHud/Play");
  EXPECT_FALSE(Game::Instanse->IsRunning());
  ASSERT_TRUE(driver->click("RewardScreen/Offer/Card/NoThanks"));
  EXPECT_FALSE(offer->panelReward->activeSelf());
}

}  // namespace

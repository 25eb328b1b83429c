// Headless pictures of the spells on the first level: the three spell buttons before the start,
// the spell popup, a flame trail drawn over the doll, a black hole pulling it, the mystery
// spell's roulette and the tornado it cast lifting the doll. Saved in the
// test's temp folder, and into the folder named by STICKFALL_SCREENSHOTS when a developer sets it.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include "core/app.h"
#include "core/loading.h"
#include "core/user_data.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "io/atomic_file.h"
#include "render/camera.h"
#include "render/png.h"
#include "render/window.h"
#include "run/game.h"
#include "run/tools.h"
#include "sdk/scripted_ads.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"
#include "whole_game_fixture.h"
#include "support/menu_hub.h"
#include "support/screenshot.h"

namespace {

struct SpellsScreenshotTest : whole_game_test::WholeGameTest {
  SpellsScreenshotTest() : WholeGameTest("spell-shots") {}

  std::optional<render::Image> shot(const std::string& name) {
    auto img = testing_support::saveShot(host->window(), dir.path(), name);
    EXPECT_TRUE(img) << name;
    return img;
  }
  engine::Color colourAt(const render::Image& img, engine::Vec2 px) { return testing_support::colourAt(img, engine(), px); }
  engine::Vec2 dollOnScreen() {
    engine::Vec2 at = Game::Instanse->Doll()->Limb("spine1")->transform().position().xy();
    return render::Camera::main(engine())->worldToScreenPoint(at);
  }
};

}  // namespace

TEST_F(SpellsScreenshotTest, TheButtonsThePopupAFlameTrailAndABlackHole) {
  App::Init();
  App::CurrentLevelName() = App::LevelNames().front();
  host->start("Game");
  ASSERT_TRUE(runUntil([&] { return Game::Instanse && Tools::instanse && !Loading::IsVisible(); }, 5));
  Game& game = *Game::Instanse.get();
  driver->seconds(6.0);

  auto hud = shot("spells_hud");
  ASSERT_TRUE(hud);
  auto thunder = driver->centerOf("Tools/Thunder");
  ASSERT_TRUE(thunder);
  engine::Color blue = colourAt(*hud, *thunder + engine::Vec2{-30, 30});
  EXPECT_GT(blue.b, blue.r + 0.2f) << "the thunder button's blue face";

  ASSERT_TRUE(driver->click("Tools/Fire"));
  driver->seconds(0.5);
  auto popup = shot("spells_popup");
  ASSERT_TRUE(popup);
  auto window = driver->centerOf("ToolsPanels/Popup/Window");
  ASSERT_TRUE(window);
  engine::Color paper = colourAt(*popup, *window + engine::Vec2{0, -40});
  EXPECT_GT(paper.r, 0.85f);  // the light popup window
  ASSERT_TRUE(driver->click("ToolsPanels/Popup/Window/Close"));

  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.3);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(game.IsRunning());
  ASSERT_TRUE(runUntil([&] { return game.Doll()->LeftVehicle(); }, 10));
  driver->seconds(0.4);

  Tools::instanse->TolFiress();
  engine::Vec2 at = dollOnScreen();
  driver->pressAt(at + engine::Vec2{-60, 0});
  for (int i = 0; i < 30; ++i) driver->moveTo(dollOnScreen() + engine::Vec2{-60.0f + 4.0f * static_cast<float>(i), 0});
  driver->releaseAt(dollOnScreen());
  driver->seconds(0.3);
  ASSERT_TRUE(shot("spells_flame"));

  Tools::instanse->TolHole();
  // Dragged along with the flying doll, so the picture shows it drawn in.
  driver->pressAt(dollOnScreen());
  for (int i = 0; i < 20; ++i) driver->moveTo(dollOnScreen());
  driver->releaseAt(dollOnScreen());
  driver->seconds(0.3);
  ASSERT_TRUE(Tools::instanse->holeBlack);
  ASSERT_TRUE(shot("spells_black_hole"));
}

TEST_F(SpellsScreenshotTest, TheRouletteAndTheTornadoLiftingTheDoll) {
  // Through the first scene, which brings up the advert service.
  sdk::installScriptedAds();
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  ASSERT_TRUE(menu_hub::PlayLevel(*driver, App::LevelNames().front()));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Tools::instanse; }, 5));
  Game& game = *Game::Instanse.get();
  driver->seconds(4.0);
  ASSERT_TRUE(driver->press("GameHud/Play"));
  driver->seconds(0.3);
  ASSERT_TRUE(driver->release("GameHud/Play"));
  ASSERT_TRUE(runUntil([&] { return game.Doll()->LeftVehicle(); }, 10));
  driver->seconds(2.5);

  Tools& tools = *Tools::instanse.get();
  tools.finalIndex = 0;
  tools.SetTimeScale(1);
  tools.SetPanel();
  driver->seconds(0.5);
  ASSERT_TRUE(driver->click("MysterySpell/Panel/Window/Spin"));
  // Mid-way through the cycling, a frame lit.
  ASSERT_TRUE(runUntil([&] { return tools.highlightFrames[1]->alpha == 1; }, 5));
  auto roulette = shot("spells_roulette");
  ASSERT_TRUE(roulette);
  auto* rt = tools.highlightFrames[1]->gameObject().getComponent<ui::RectTransform>();
  ASSERT_NE(rt, nullptr);
  const render::Rect r = rt->rect();
  engine::Color gold = colourAt(*roulette, rt->localToScreen({r.x + r.w * 0.5f, r.y + r.h - 7}));
  EXPECT_GT(gold.r, gold.b + 0.3f) << "the lit frame's gold edge";

  ASSERT_TRUE(runUntil([&] { return !tools.IsMysteryPanelActive(); }, 12));
  const float before = game.Doll()->Limb("head")->transform().position().y;
  driver->seconds(1.6);
  EXPECT_GT(game.Doll()->Limb("head")->transform().position().y, before + 1) << "the tornado lifts the doll";
  ASSERT_TRUE(shot("spells_tornado"));
}

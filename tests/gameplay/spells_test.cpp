// The spells controller in the real game scene: its buttons before and after the start, stocks
// and hints, and the touch that casts the armed spell (fire trail, thunder, black hole).
#include <cmath>

#include "game_fixture.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll_part.h"
#include "hazards/hole_black.h"
#include "screens/end_screen.h"
#include "physics/body.h"
#include "render/camera.h"
#include "run/popup_info_tool.h"
#include "run/tools.h"
#include "sdk/analytics.h"
#include "services/brevak_bridge.h"

namespace game_test {
namespace {

// Works on the game scene with the doll, the camera and the spells controller in place. The
// controller is looked up on each use because opening another run brings a new one, so a reference
// kept from an earlier run must not be used. Tests arm a spell by its button or its method, then
// touch the screen to cast it.
struct SpellsTest : GameTest {
  SpellsTest() {
    sdk::analytics().setFile(dir_.path() / "analytics.log");
    // The sent events are kept outside the fixture, so those of earlier tests are dropped before
    // counting.
    sdk::analytics().clearSent();
    engine().createObject("Services").addComponent<BrevakBridge>();
  }
  Tools& tools() { return *Tools::instanse.get(); }
  // The run started, as the run controller tells the spells.
  Game& started() {
    // Opens a new run on each call, which gives each case of a loop its once-per-run spells back.
    Game& g = open();
    g.StartSimulation(0.5f);
    frames(2);
    return g;
  }
  int sent(const std::string& event) {
    const auto& all = sdk::analytics().sent();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }
  // Both conversions use the camera as it stands now. A converted point goes stale when the camera
  // moves, so convert right before use.
  Vec2 screenOf(Vec2 world) { return render::Camera::main(engine())->worldToScreenPoint(world); }
  Vec2 worldOf(Vec2 screen) { return render::Camera::main(engine())->screenToWorldPoint(screen); }
  // A point of the screen's middle, over no interface.
  Vec2 middle() { return {640, 300}; }
};

TEST_F(SpellsTest, AButtonArmsOncePerRunAfterTheStartAndOpensThePopupBefore) {
  struct Case {
    const char* name;
    bool started;
    int stock, hintCounter;
    bool armed, hint, popup;
  };
  const Case cases[] = {
      {"castable, hint counter 2", true, 5, 2, true, true, false},
      {"castable, hint counter 3", true, 5, 3, true, false, false},
      {"started, no stock", true, 0, 0, false, false, false},
      {"before the start", false, 5, 0, false, false, true},
      {"before the start, no stock", false, 0, 0, false, false, true},
  };
  for (const Case& c : cases) {
    // Stock and hint counter are set before the run opens, so the buttons come up with this case's
    // values.
    GameData::QZD_ToolFire.Set(c.stock);
    GameData::QZD_TutorialFire.Set(c.hintCounter);
    sdk::analytics().clearSent();
    if (c.started) started(); else open();
    ASSERT_TRUE(driver().click("Tools/Fire")) << c.name;
    EXPECT_EQ(tools().type, c.armed ? Tools::kFire : Tools::kNone) << c.name;
    // The stock is charged when the spell is armed, not when it is cast: 5 becomes 4 before any
    // touch.
    EXPECT_EQ(GameData::QZD_ToolFire.Get(), c.armed ? c.stock - 1 : c.stock) << c.name;
    EXPECT_EQ(shown("Tools/Fire"), !c.armed) << c.name;
    EXPECT_EQ(shown("ToolsPanels/HintFire"), c.hint) << c.name;
    EXPECT_EQ(sent("Use_tool_fires"), c.armed ? 1 : 0) << c.name;
    EXPECT_EQ(shown("ToolsPanels/Popup"), c.popup) << c.name;
    if (c.popup) {
      EXPECT_EQ(tools().popupTools->idTol, 1) << c.name;
    }
    if (c.armed) {
      EXPECT_EQ(textOf("Tools/Fire/Count"), "x" + std::to_string(c.stock - 1)) << c.name;
    }
    // Not a second time in the same run.
    tools().type = Tools::kNone;
    // Clearing the type by hand stands for a finished cast. In the castable cases 4 are left, so
    // it is the once-per-run rule and not an empty stock that refuses this call.
    tools().TolFiress();
    EXPECT_EQ(tools().type, Tools::kNone) << c.name;
  }
}

TEST_F(SpellsTest, TheLastOfAStockLeavesX0AndTheNextRunCannotCastIt) {
  GameData::QZD_ToolHole.Set(1);
  started();
  // One is still left here. Using it turns the count to x0, and the empty mark is checked in the
  // run after.
  EXPECT_FALSE(shown("Tools/Hole/Empty"));
  tools().TolHole();
  EXPECT_EQ(textOf("Tools/Hole/Count"), "x0");
  open();  // the next run
  EXPECT_FALSE(tools().checkHoleBlackTool);
  EXPECT_TRUE(tools().checkThunderTool);
  EXPECT_TRUE(shown("Tools/Hole/Empty"));
  EXPECT_FALSE(shown("Tools/Thunder/Empty"));
  EXPECT_EQ(textOf("Tools/Hole/Count"), "x0");
}

TEST_F(SpellsTest, AFlameTrailEndsAtTheReleaseOrAfterThreeSecondsOfGameTime) {
  struct Case {
    const char* name;
    bool hold;
    float timeScale;
  };
  const Case cases[] = {{"tap", false, 1}, {"hold", true, 1}, {"hold in slow motion", true, 0.2f}};
  for (const Case& c : cases) {
    started();
    tools().TolFiress();
    engine().time().timeScale = c.timeScale;
    // The follow camera keeps moving while the doll settles, so the tapped point is read in the
    // frame of the tap, within a few pixels.
    const float tapped = worldOf(middle()).x;
    driver().pressAt(middle());
    engine::GameObject* fire = find("FireTool");
    EXPECT_TRUE(fire->activeSelf()) << c.name;
    // The burning piece is the first child, and it must start under the finger rather than where
    // it was left.
    EXPECT_NEAR(fire->child(0)->transform().position().x, tapped, 0.05) << c.name;
    double endAt;
    if (c.hold) {
      // Both clocks are read, because the limit is 3 s of game time: at a time scale of 0.2 that
      // is 3 / 0.2 = 15 s of unscaled time. The loop gives up after 4 s, so a trail that never
      // ends fails the check instead of hanging.
      const double t0 = engine().time().time, real0 = engine().time().unscaledTime;
      while (tools().type == Tools::kFire && engine().time().time - t0 < 4) frames(1);
      EXPECT_NEAR(engine().time().time - t0, 3.0, 0.02) << c.name;
      EXPECT_NEAR(engine().time().unscaledTime - real0, 3.0 / c.timeScale, 0.1) << c.name;
      // The held trail has already ended by itself, so the burn-out counts from here and the late
      // release must not extend it.
      endAt = engine().time().time;
      driver().releaseAt(middle());
    } else {
      driver().releaseAt(middle());
      endAt = engine().time().time;
      EXPECT_EQ(tools().type, Tools::kNone) << c.name;
    }
    EXPECT_FALSE(tools().trailFire) << c.name;
    // The trail burns on 3 s longer, then the tool switches off.
    while (engine().time().time < endAt + 2.9) frames(1);
    EXPECT_TRUE(fire->activeSelf()) << c.name;
    while (engine().time().time < endAt + 3.1) frames(1);
    EXPECT_FALSE(fire->activeSelf()) << c.name;
    // Put back before the next case, whose run would otherwise start in slow motion.
    engine().time().timeScale = 1;
  }
}

TEST_F(SpellsTest, ThunderStrikesTheFollowTargetWhereverTheTapWas) {
  Game& g = started();
  engine::Transform* target = engine().findComponent<CameraFollow>()->Target();
  ASSERT_NE(target, nullptr);
  ::Doll* doll = g.Doll();
  // The strike is measured against spine1 below, so the test first makes sure the camera follows
  // that limb.
  ASSERT_EQ(target, &doll->Limb("spine1")->transform());
  // The strike reaches the doll's body: a push point and a free spine1.
  doll->pushForce = 400;
  doll->pushStart = &engine().createObject("PushFrom", &doll->gameObject());
  physics::Body* spine = doll->Limb("spine1")->gameObject().getComponent<physics::Body>();
  spine->setKinematic(false);
  // With no gravity, any speed the freed spine gains comes from the strike and not from falling.
  physics::World::of(engine())->setGravity({0, 0});
  tools().TolThunder();
  // Read before the tap, as the expected place of the strike. The tap itself lands 9 units to the
  // right and 3 below.
  const Vec2 strike = target->position().xy();
  const double t0 = engine().time().time;
  driver().pressAt(screenOf(strike + Vec2{9, -3}));  // far from the doll
  EXPECT_EQ(tools().type, Tools::kNone);
  driver().releaseAt(screenOf(strike + Vec2{9, -3}));
  // The checks sit on both sides of two moments: the lightning appears about 0.5 s after the tap,
  // and about 1 s after it the push lands and the lightning goes out.
  engine::GameObject* lightning = find("Lightning");
  while (engine().time().time < t0 + 0.45) frames(1);
  EXPECT_FALSE(lightning->activeSelf());
  while (engine().time().time < t0 + 0.55) frames(1);
  ASSERT_TRUE(lightning->activeSelf());
  EXPECT_NEAR(lightning->transform().position().x, strike.x, 0.05);
  EXPECT_NEAR(lightning->transform().position().y, strike.y + 12, 0.05);
  while (engine().time().time < t0 + 0.95) frames(1);
  EXPECT_LT(spine->velocity().length(), 0.5f);  // not struck yet
  while (engine().time().time < t0 + 1.05) frames(1);
  EXPECT_FALSE(lightning->activeSelf());
  // Every thunder direction points up.
  EXPECT_GT(spine->velocity().y, 1.0f);
}

TEST_F(SpellsTest, TheBlackHoleFollowsTheDragAndStaysWhereReleased) {
  started();
  tools().TolHole();
  const Vec2 from{500, 300}, to{800, 250};
  // The finger stays down after the drag, so the hole is checked while still held. The release
  // comes separately below.
  driver().dragFromTo(from, to, 10, false);
  engine::GameObject* hole = tools().holeBlack.get();
  ASSERT_NE(hole, nullptr);
  // Where the last drag frame put the finger (the follow camera moves after it).
  EXPECT_NEAR(engine::distance(hole->transform().position().xy(), worldOf(to)), 0, 0.3);
  // Being close to the end of the drag is not enough; the hole must also have left the point where
  // it was opened.
  EXPECT_GT(engine::distance(hole->transform().position().xy(), worldOf(from)), 3);
  EXPECT_TRUE(tools().checkHole);
  driver().releaseAt(to);
  EXPECT_EQ(tools().type, Tools::kNone);
  EXPECT_FALSE(tools().checkHole);
  const Vec2 released = hole->transform().position().xy();
  // A later move and a new tap find no spell armed, so they neither shift the hole nor create a
  // second one.
  driver().moveTo({300, 200}, 5);
  driver().clickAt({300, 200});
  EXPECT_NEAR(engine::distance(hole->transform().position().xy(), released), 0, 1e-4);
  EXPECT_EQ(engine().findComponents<HoleBlack>().size(), 1u);
}

TEST_F(SpellsTest, ATapOnAHudButtonCastsNothing) {
  started();
  tools().TolThunder();
  ASSERT_TRUE(driver().click("GameHud/Pause"));
  EXPECT_EQ(tools().type, Tools::kThunder);
  EXPECT_FALSE(find("Lightning")->activeSelf());
  // A cast shows its lightning only about 0.5 s after the tap, so the check right after the click
  // could not tell on its own.
  gameSeconds(0.6);
  EXPECT_FALSE(find("Lightning")->activeSelf());
}

TEST_F(SpellsTest, HintsStopAfterTheThirdDismissal) {
  GameData::QZD_TutorialThunder.Set(0);
  std::vector<bool> hintShown;
  // Each pass needs a new run, since thunder arms once per run. The counter goes 0, 1, 2, 3 as
  // each shown hint is dismissed by the casting tap; at 3 the fourth run shows none and leaves the
  // counter at 3.
  for (int run = 0; run < 4; ++run) {
    started();
    tools().TolThunder();
    hintShown.push_back(shown("ToolsPanels/HintThunder"));
    driver().clickAt(middle());
    EXPECT_FALSE(shown("ToolsPanels/HintThunder"));
  }
  EXPECT_EQ(hintShown, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(GameData::QZD_TutorialThunder.Get(), 3);
}

TEST_F(SpellsTest, TheResultsScreenHidesAndShowsTheSpellButtons) {
  open();
  // The results screen reaches the spells through this callback, which has to be set once the
  // scene is open; calling it empty would fail.
  ASSERT_TRUE(EndScreen::SetToolsVisibility);
  EndScreen::SetToolsVisibility(false);
  EXPECT_FALSE(shown("Tools/Thunder"));
  EXPECT_FALSE(shown("Tools/Hole"));
  EndScreen::SetToolsVisibility(true);
  EXPECT_TRUE(shown("Tools/Fire"));
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

// A scene without a mystery-spell panel gives the rest back: the run still ends.
TEST_F(SpellsTest, WithoutAMysteryPanelARestStillEndsTheRun) {
  // Together with the counter below, this makes the coming rest one that would offer the mystery
  // spell.
  BrevakBridge::instance->SetNumberShowSpell(1);
  game_keys::CountForShowMysterSpell.Set(1);
  Game& g = open();
  // Cleared after the run opens, so the controller is already set up when it finds the panel gone.
  tools().panelMystery = {};
  dollRests();
  gameSeconds(8);
  EXPECT_TRUE(g.IsCompleted());
  // The offer freezes game time, so a rest handed back must not leave the time scale at 0.
  EXPECT_FLOAT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace game_test

// Aiming: the play button's charge and release, pause, props placement, the selection windows
// and the drive mode, all through the HUD as a player presses it.
#include "frontend/message_box.h"
#include "screens/scroll_element.h"
#include "screens/selection_window.h"
#include "game_fixture.h"
#include "gameplay/camera_follow.h"
#include "hazards/prop_placeholder.h"
#include "render/camera.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/rect_transform.h"

using namespace game_test;

namespace {

// Plays the aiming screen through a simulated pointer and reads the outcome from the power bar,
// the time scale, the windows and the Game object. The choice of vehicle, mode, pose and props
// lives in static members of Game, so a test sets what it needs before open(). Animations need
// time to pass before their result can be checked, which is why waits stand between the steps. A
// few steps call the game's handlers directly in place of a click.
constexpr double kFrame = 1.0 / 60.0;

// The centre of a widget on screen.
Vec2 centreOf(engine::GameObject& g) {
  // The result is used unchecked, so the object passed in must be a UI widget with a
  // RectTransform.
  auto* rt = g.getComponent<ui::RectTransform>();
  return rt->localToScreen(rt->rect().center());
}

}  // namespace

TEST_F(GameTest, HoldingPlayChargesTheBarAndReleasingStartsWithItsValue) {
  Game::_vehicleName = "Cart";
  Game& g = open();
  Vec2 play = *driver().centerOf("GameHud/Play");
  driver().moveTo(play);
  driver().pressAt(play);  // down: the charge begins and the tip fades
  EXPECT_TRUE(tween::isTweening(&powerBar()));
  // The press takes a frame of its own, so 1 + 14 = 15 frames make the quarter second, and the 15
  // after the next check complete the half.
  frames(14);
  float half = powerBar().Value();
  EXPECT_NEAR(half, 0.25f, 0.02f);  // QuadIn at a quarter second: (0.25 / 0.5)^2
  frames(15);  // half a second in all: the top of the swing
  EXPECT_NEAR(powerBar().Value(), 1, 1e-3);
  driver().releaseAt(play);  // click: the run starts with the bar's value
  EXPECT_TRUE(g.IsRunning());
  EXPECT_NEAR(g.Vehicle()->DismountPower, 1, 1e-3);
  // The start also ends the charge, so the bar no longer moves during the run.
  EXPECT_FALSE(tween::isTweening(&powerBar()));
}

TEST_F(GameTest, SlidingOffPlayEmptiesTheBarAndSlidingBackChargesAgainFromZero) {
  Game::_vehicleName = "Cart";
  Game& g = open();
  Vec2 play = *driver().centerOf("GameHud/Play");
  Vec2 away{play.x - 600, play.y - 300};
  driver().moveTo(play);
  driver().pressAt(play);
  frames(20);
  EXPECT_GT(powerBar().Value(), 0.3f);
  driver().moveTo(away);  // exit
  EXPECT_FLOAT_EQ(powerBar().Value(), 0);
  EXPECT_FALSE(tween::isTweening(&powerBar()));
  // The button is still held down here, yet the bar stays empty: charging needs the press and the
  // pointer over the button together.
  frames(10);
  EXPECT_FLOAT_EQ(powerBar().Value(), 0);
  driver().moveTo(play);  // enter while held: a new charge from 0
  EXPECT_TRUE(tween::isTweening(&powerBar()));
  EXPECT_LT(powerBar().Value(), 0.01f);
  // The move back onto the button counts as the first of the ten frames.
  frames(9);
  float v = powerBar().Value();
  EXPECT_NEAR(v, 1.0f / 9, 1e-3);  // QuadIn after 10 frames: (10/60 / 0.5)^2
  driver().releaseAt(play);
  EXPECT_TRUE(g.IsRunning());
  // The tight tolerance shows that the run gets the value just read, without the bar moving on
  // during the release.
  EXPECT_NEAR(g.Vehicle()->DismountPower, v, 1e-6);
}

TEST_F(GameTest, ReleasingOutsidePlayStartsNothing) {
  Game& g = open();
  Vec2 play = *driver().centerOf("GameHud/Play");
  driver().moveTo(play);
  driver().pressAt(play);
  frames(10);
  driver().moveTo({play.x - 700, play.y});
  driver().releaseAt({play.x - 700, play.y});
  // Half a second is left for a late start to show itself.
  frames(30);
  EXPECT_FALSE(g.IsRunning());
  EXPECT_FLOAT_EQ(powerBar().Value(), 0);
  // A mouse passing over without a press does not charge.
  driver().moveTo(play);
  EXPECT_FALSE(tween::isTweening(&powerBar()));
}

TEST_F(GameTest, InManualModeTheGasStartsAtFullPower) {
  Game::_vehicleName = "Cart";
  Game::_isManualMode = true;
  Game& g = open();
  EXPECT_FALSE(shown("GameHud/Play"));
  ASSERT_TRUE(shown("GameHud/Gas"));
  // This press goes down and stays down. It starts the run and sets the throttle in one go, unlike
  // Play, which acts on release.
  ASSERT_TRUE(driver().press("GameHud/Gas"));
  EXPECT_TRUE(g.IsRunning());
  EXPECT_FLOAT_EQ(g.Vehicle()->DismountPower, 1);
  driver().release("GameHud/Gas");
  // In manual mode DismountPower works as a signed throttle: 1 for gas, 0 when let go, -1 for the
  // brake.
  EXPECT_FLOAT_EQ(g.Vehicle()->DismountPower, 0);
  ASSERT_TRUE(driver().press("GameHud/Brake"));
  EXPECT_FLOAT_EQ(g.Vehicle()->DismountPower, -1);
}

TEST_F(GameTest, PauseOpensOnlyAtNormalSpeedOrSlowMotion) {
  struct Case {
    float scale;
    bool opens;
  };
  // 0.9999 and 0.2001 show how close to 1 or 0.2 the scale must be, and 0 stands for a game that
  // is already stopped.
  const Case cases[] = {{1, true}, {0.2f, true}, {0.5f, false}, {0, false}, {0.9999f, false}, {0.2001f, false}};
  Game& g = open();
  for (const Case& c : cases) {
    engine().time().timeScale = c.scale;
    ASSERT_TRUE(driver().click("GameHud/Pause"));
    EXPECT_EQ(MessageBox::IsShowing(), c.opens) << c.scale;
    if (!c.opens) {
      // A refused pause must leave the time scale as it was.
      EXPECT_FLOAT_EQ(timeScale(), c.scale);
      continue;
    }
    EXPECT_FLOAT_EQ(timeScale(), 0);
    driver().seconds(0.6);  // the dialog's entrance, in real time
    MessageBox::Instance()->_okButton->click();  // Resume
    // Resume gives back the scale from before the pause: slow motion returns to 0.2, not to 1.
    EXPECT_FLOAT_EQ(timeScale(), c.scale) << c.scale;
    // The dialog has to be fully closed before the next case, which would otherwise find it still
    // showing.
    driver().seconds(0.7);
    EXPECT_FALSE(MessageBox::IsShowing());
  }
  (void)g;
}

TEST_F(GameTest, PropsModeFramesTheSlotsAndPlacesTheChosenPropUnderTheRunRoot) {
  Game& g = open();
  ASSERT_TRUE(driver().click("GameHud/Props"));
  EXPECT_TRUE(g.IsPropsMode());
  EXPECT_EQ(GameData::stateScreen, StateScreen::Prop);
  // The same button now leaves props mode; pressing it below must not start a run.
  EXPECT_EQ(textOf("GameHud/Play"), "DONE");
  seconds(1.0);
  CameraFollow& camera = *g.CameraFollow();
  EXPECT_NEAR(camera.transform().position().x, 18, 0.05);
  EXPECT_NEAR(camera.OrthoSize(), 12, 0.05);
  for (auto& slot : g.Level()->PropPlaceholders) EXPECT_TRUE(slot->gameObject().activeSelf());

  // A tap on the first slot opens the props window; its "Block" cell places the prop.
  render::Camera* cam = render::Camera::main(engine());
  Vec2 slotAt = cam->worldToScreenPoint(g.Level()->PropPlaceholders[0]->transform().position().xy() + Vec2{0, 0.2f});
  driver().clickAt(slotAt);
  Window& window = *Window::instance.get();
  EXPECT_TRUE(window.IsVisible);
  EXPECT_EQ(window.Type(), WindowType::Props);
  seconds(0.5);
  ScrollElement* block = nullptr;
  // The list can hold empty entries, so each cell is checked before its name is read.
  for (auto& cell : window.Elements())
    if (cell && cell->Name == "Block") block = cell.get();
  ASSERT_NE(block, nullptr);
  driver().clickAt(centreOf(block->gameObject()));
  // The object's name carries the slot's index, and the same index is used in _propNames.
  engine::GameObject* prop = g.gameObject().find("prop0");
  ASSERT_NE(prop, nullptr);
  EXPECT_EQ(prop->parent(), &g.gameObject());
  EXPECT_EQ(prop->transform().position().xy(), g.Level()->PropPlaceholders[0]->transform().position().xy());
  EXPECT_EQ((*Game::_propNames)[0], "Block");
  seconds(0.5);
  EXPECT_FALSE(window.IsVisible);

  // Done: back to aiming, the slots go and the camera follows the doll again.
  ASSERT_TRUE(driver().click("GameHud/Play"));
  EXPECT_FALSE(g.IsPropsMode());
  EXPECT_FALSE(g.IsRunning());
  EXPECT_EQ(textOf("GameHud/Play"), "START");
  EXPECT_TRUE(camera.IsFollowTarget());
  // The slots are checked after a wait, not right after the click.
  seconds(0.5);
  for (auto& slot : g.Level()->PropPlaceholders) EXPECT_FALSE(slot->gameObject().activeSelf());
}

// A locked prop: offered for coins when the player has enough, checked again at OK (the coins may
// have gone meanwhile), ignored with too few.
TEST_F(GameTest, ALockedPropIsBoughtWithEnoughCoinsAndIgnoredWithTooFew) {
  // The prop costs 300. With 500 coins it is sold and 200 remain; with 100 no question is asked;
  // with 500 that drop to 250 before OK, the sale is refused and the 250 stay.
  struct Case {
    int coins;
    bool asked;
    int coinsAtOk;  // -1: unchanged
    bool bought;
  };
  for (const Case& c : {Case{500, true, -1, true}, Case{100, false, -1, false}, Case{500, true, 250, false}}) {
    // The first case buys the prop and fills a slot, so every case clears the game's choices and
    // sets coins and lock anew before it opens the scene.
    Game::Clear();
    App::Init();
    App::UserData().Coins().SetAndSave(c.coins);
    App::UserData().SetAndSaveItemBuyStatus("Plank", false);
    Game& g = open();
    ASSERT_TRUE(driver().click("GameHud/Props"));
    seconds(1.0);
    g.Level()->PropPlaceholders[1]->Tap();
    seconds(0.5);
    ScrollElement* plank = nullptr;
    for (auto& cell : Window::instance->Elements())
      if (cell && cell->Name == "Plank") plank = cell.get();
    ASSERT_NE(plank, nullptr);
    ASSERT_TRUE(plank->IsLocked());
    g.WindowOnElementClick(WindowType::Props, *plank);
    EXPECT_EQ(MessageBox::IsShowing(), c.asked) << c.coins;
    if (c.asked) {
      seconds(0.6);
      // Changed while the question is on screen, so only a second check at OK can catch it.
      if (c.coinsAtOk >= 0) App::UserData().Coins().SetAndSave(c.coinsAtOk);
      MessageBox::Instance()->_okButton->click();
      seconds(0.7);
    }
    int left = c.coinsAtOk >= 0 ? c.coinsAtOk : c.coins;
    EXPECT_EQ(App::UserData().Coins().Value(), c.bought ? left - 300 : left) << c.coins;
    EXPECT_EQ(App::UserData().GetItemBuyStatus("Plank"), c.bought) << c.coins;
    EXPECT_EQ(g.gameObject().find("prop1") != nullptr, c.bought) << c.coins;
  }
}

TEST_F(GameTest, ChoosingOnFootInManualModeSwitchesBackToAuto) {
  Game::_vehicleName = "Cart";
  Game::_isManualMode = true;
  Game& g = open();
  ASSERT_TRUE(shown("GameHud/Mode"));
  ASSERT_TRUE(driver().click("GameHud/Vehicle"));
  EXPECT_EQ(GameData::stateScreen, StateScreen::Vehicle);
  seconds(0.5);
  // This cell means no vehicle: choosing it empties _vehicleName and does not store the word
  // "None".
  ScrollElement* none = nullptr;
  for (auto& cell : Window::instance->Elements())
    if (cell && cell->Name == "None") none = cell.get();
  ASSERT_NE(none, nullptr);
  g.WindowOnElementClick(WindowType::Vehicles, *none);
  EXPECT_EQ(g.Vehicle(), nullptr);
  EXPECT_TRUE(Game::_vehicleName.empty());
  EXPECT_FALSE(Game::_isManualMode);
  EXPECT_FALSE(shown("GameHud/Mode"));
  // The Play button and the removal of the old vehicle are checked only after this wait.
  seconds(1.5);
  EXPECT_TRUE(shown("GameHud/Play"));
  EXPECT_EQ(g.gameObject().find("Cart(Clone)"), nullptr);
  // The first on-foot pose: index 0.
  EXPECT_EQ(Game::_poseIndex, 0);
}

TEST_F(GameTest, PoseButtonsStepThroughTheSetAndWrap) {
  Game::_vehicleName = "Cart";
  Game& g = open();
  EXPECT_EQ(Game::_poseIndex, 1);
  // The set has three poses and opens on 1: forward goes 2, then wraps to 0, then 1; backward goes
  // 0, then wraps to 2.
  for (int want : {2, 0, 1}) {
    ASSERT_TRUE(driver().click("GameHud/Next"));
    EXPECT_EQ(Game::_poseIndex, want);
  }
  for (int want : {0, 2}) {
    ASSERT_TRUE(driver().click("GameHud/Prev"));
    EXPECT_EQ(Game::_poseIndex, want);
  }
  // Checks that the doll has really taken the pose, not only that the index changed.
  EXPECT_NEAR(g.Doll()->TransformToFollow->transform().position().x, 0.4f, 1e-4);
  g.StartSimulation(0.5f);
  g.NextPose();  // ignored while running
  EXPECT_EQ(Game::_poseIndex, 2);
}

TEST_F(GameTest, AnEmptyPoseSetSkipsThePoseSteps) {
  Game::_vehicleName = "Rocket";
  Game& g = open();
  // Emptied after opening, when an index is already chosen. With no poses there is nothing to wrap
  // to, so both directions must leave that index alone.
  g.Vehicle()->Poses.clear();
  int before = Game::_poseIndex;
  g.NextPose();
  g.PrevPose();
  EXPECT_EQ(Game::_poseIndex, before);
}

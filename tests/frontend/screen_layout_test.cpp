// The game scene's screens as the player sees them, drawn at three screen shapes (16:9, 4:3,
// 19.5:9) in each text table: the HUD while aiming and on the run, the pop-ups, and the results
// screen with the score, the wallet, the end text and the replay button around it. Nothing
// overlaps, nothing leaves the screen, and every text stays in its box with its words whole.
// Texts are checked where their letters land, panels and buttons by their rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/end_screen.h"
#include "screens/free_coins_window.h"
#include "frontend/screen_boxes.h"
#include "frontend/windows_fixture.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "core/goal.h"
#include "gameplay/goal_panel.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "frontend/gui_shop.h"
#include "frontend/indicator.h"
#include "core/loading.h"
#include "core/scene_files.h"
#include "hazards/built_in_levels.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "physics/collider.h"
#include "render/camera.h"
#include "render/sprite_bounds.h"
#include "ui/graphic.h"

namespace windows_test {
namespace {

using namespace screen_boxes;

using ResultsRun = testing_support::StandInRun;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 1560, 720}};
constexpr const char* kLanguages[] = {"en", "ru"};

// Every language of the text tables at every shape.
struct Screen {
  const char* language;
  Shape shape;
  std::string name() const { return std::string(language) + ", " + shape.name; }
};
std::vector<Screen> screens() {
  std::vector<Screen> out;
  for (const char* language : kLanguages)
    for (const Shape& shape : kShapes) out.push_back({language, shape});
  return out;
}

// Each widget on screen and clear of the others (a badge may sit on its own button).
void expectApart(const std::vector<Box>& widgets, const Shape& shape) {
  const Box screen{"screen", 0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
  for (size_t i = 0; i < widgets.size(); ++i) {
    EXPECT_TRUE(inside(widgets[i], screen, 0)) << widgets[i];
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      bool badgeOnItsButton = widgets[i].name == "Menu" && widgets[j].name == "Badge";
      if (!badgeOnItsButton) {
        EXPECT_FALSE(overlap(widgets[i], widgets[j])) << widgets[i] << " and " << widgets[j];
      }
    }
  }
}

class ScreenLayoutTest : public WindowsTest {
 protected:
  void SetUp() override {}

  // The game scene's HUD and wallet with a long best score and a big purse, in a language of the
  // text tables.
  void hud(const Shape& shape, const std::string& language, int score) {
    start(STICKFALL_RESOURCES, /*withWindow=*/true, shape.width, shape.height);
    ASSERT_TRUE(Sl::IsLanguageExist(language)) << language;
    Sl::ChangeLanguage(language);
    run_ = &engine().createObject("Run").addComponent<ResultsRun>();
    GameHooks::Install(run_);
    layout("UI/GameHud");
    layout("UI/GuiShop");
    run_->panel = engine().findComponent<ScorePanel>();
    ASSERT_NE(run_->panel, nullptr);
    run_->panel->SetBestScore(1234567);
    run_->panel->AddScore(score, ScoreType::Regular);
    user().Coins().SetAndSave(1234567);
    user().CurrenTicket().SetAndSave(12);
    driver().frames(1);  // the wallet starts with its ticket hidden; the game scene shows it
    GuiShop::instance->SetOnTicket(true);
  }
  void hide(std::initializer_list<const char*> names) {
    for (const char* name : names)
      if (engine::GameObject* g = engine().find(std::string("GameHud(Clone)/") + name)) g->setActive(false);
  }
  // Real time in coarse frames: only where the animations end matters.
  void settle(double seconds) {
    constexpr double kStep = 0.1;
    for (double t = 0; t < seconds; t += kStep) engine().runFrame(kStep);
  }

  // The HUD as a finished run leaves it, then the results screen over it.
  void finishedRun(const Shape& shape, const std::string& language, bool customLevel) {
    hud(shape, language, 1234567);
    if (HasFatalFailure()) return;
    engine::GameObject* top = layout("UI/GameHudTop");
    // The game hides the aiming controls at the end; the score, the end text and replay stay.
    hide({"Pause", "FreeCoins", "Eject", "Prev", "Next", "Character", "Vehicle", "Props", "Mode", "Tip", "PowerBar",
          "Play", "Gas", "Brake", "PropsTitle"});
    // The end text as the run's completion leaves it (smaller, risen), with the longer caption.
    engine::GameObject* endCount = top->find("EndCount");
    ASSERT_NE(endCount, nullptr);
    ui::Text* endText = endCount->getComponent<ui::Text>();
    endText->fontSize = std::round(endText->fontSize * game_tuning::kEndTextFontShare);
    endText->setText(Sl::GetValue("DISMOUNT COMPLETED"));
    engine::Transform& t = endText->transform();
    t.setLocalPosition(t.localPosition() + engine::Vec3{0, game_tuning::kEndTextRise, 0});

    doll_ = engine().instantiate("DollsRuvo/Stickman", engine().find("Run"))->getComponent<Doll>();
    ASSERT_NE(doll_, nullptr);
    doll_->TotalAirTime = 23;
    doll_->TotalFlipCount = 12;
    doll_->TotalBoneBreaksCount = 45;
    doll_->TearedParts = {"armLL", "legRL", "head"};
    Vehicle* kart = engine().instantiate("VehiclesRuvo/GoKart", engine().find("Run"))->getComponent<Vehicle>();
    screen_ = layout(end_screen_tuning::kTemplate)->getComponent<EndScreen>();
    ASSERT_NE(screen_, nullptr);
    std::map<ScoreType, int> scores = {{ScoreType::Regular, 1234567}, {ScoreType::Air, 123456}, {ScoreType::Flip, 98765},
                                       {ScoreType::BoneBreak, 345678}, {ScoreType::Dismembered, 45678},
                                       {ScoreType::VehicleBreak, 23456}};
    // The goal with the longest text, just completed: the panel pulses at its largest.
    if (customLevel) screen_->Show(doll_, kart, scores, nullptr, false, nullptr, true);
    else screen_->Show(doll_, kart, scores, &longestGoal(), true, &App::Goals().back(), false);
    settle(1.6);  // everything in, the goal panel pulsed
  }

  static const Goal& longestGoal() {
    return *std::max_element(App::Goals().begin(), App::Goals().end(), [](const Goal& a, const Goal& b) {
      return a.Description().size() < b.Description().size();
    });
  }

  // Every visible text under an object keeps its letters inside its own box and its words whole.
  void expectTextsInTheirBoxes(engine::GameObject& root) {
    for (ui::Text* t : root.getComponentsInChildren<ui::Text>()) {
      if (!t->gameObject().activeInHierarchy() || t->text.empty()) continue;
      DrawnText d = drawn(*t, window().text());
      EXPECT_TRUE(inside(d.ink, rectBox(t->gameObject()), 1)) << d.ink;
      // Lines break between words, never inside one.
      std::vector<std::string> laid;
      for (const std::string& line : d.lines)
        for (std::string& w : words(line)) laid.push_back(std::move(w));
      EXPECT_EQ(laid, words(ui::stripRichText(t->text))) << d.ink;
      // The letters clear whatever else is drawn beside them (an icon, a mark, another text).
      engine::GameObject* parent = t->gameObject().parent();
      for (size_t i = 0; parent && i < parent->childCount(); ++i) {
        engine::GameObject* other = parent->child(i);
        if (other == &t->gameObject() || !other->activeInHierarchy() || !other->getComponent<ui::Graphic>()) continue;
        ui::Text* otherText = other->getComponent<ui::Text>();
        Box beside = otherText ? inkBox(*otherText, window().text()) : rectBox(*other);
        bool drawnOnIt = inside(d.ink, beside, 0);  // a mark laid on a coin, say
        if (!drawnOnIt) {
          EXPECT_FALSE(overlap(d.ink, beside)) << d.ink << " and " << beside;
        }
      }
    }
  }
  Box ink(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    ui::Text* t = g ? g->getComponent<ui::Text>() : nullptr;
    EXPECT_TRUE(t && g->activeInHierarchy()) << path;
    return t ? inkBox(*t, window().text()) : Box{path};
  }
  Box rect(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    EXPECT_TRUE(g && g->activeInHierarchy()) << path;
    return g ? rectBox(*g) : Box{path};
  }

  ResultsRun* run_ = nullptr;
  Doll* doll_ = nullptr;
  EndScreen* screen_ = nullptr;
};

TEST_F(ScreenLayoutTest, TheResultsScreenKeepsClearOfTheHudAndItsTextsInTheirBoxes) {
  for (const Screen& screen : screens())
    for (bool custom : {false, true}) {
      SCOPED_TRACE(screen.name() + (custom ? ", custom level" : ", built-in level with a goal done"));
      const Shape& shape = screen.shape;
      const char* language = screen.language;
      finishedRun(shape, language, custom);
      if (HasFatalFailure()) return;
      const std::string root = "EndScreen(Clone)/";
      std::vector<Box> widgets = {ink("GameHud(Clone)/ScorePanel/MainScore"), ink("GameHud(Clone)/ScorePanel/BestScore"),
                                  rect("GuiShop(Clone)/Coins"),  rect("GuiShop(Clone)/Ticket"),
                                  ink("GameHudTop(Clone)/EndCount"), rect("GameHudTop(Clone)/Replay"),
                                  rect(root + "Stats"),   rect(root + "Buttons/WatchAds"),
                                  rect(root + "Buttons/Restart"), rect(root + "Buttons/Menu"),
                                  rect(root + "Buttons/Menu/Badge")};
      if (custom) widgets.push_back(rect(root + "Buttons/Editor"));
      else widgets.push_back(rect(root + "Goal"));
      expectApart(widgets, shape);

      // The results' own texts: inside their boxes, and a row's caption clear of its value.
      expectTextsInTheirBoxes(screen_->gameObject());
      for (const char* row : {"Coins", "Damage", "AirTime", "Flips", "BoneBreaking", "Dismemberment", "VehicleBreaking"}) {
        const std::string at = root + "Stats/Rows/" + row + "/";
        EXPECT_FALSE(overlap(ink(at + "Caption"), ink(at + "Value"))) << ink(at + "Caption") << " and " << ink(at + "Value");
      }
      screenshot(std::string("results_layout_") + language + "_" + (custom ? "custom_" : "") +
                 std::to_string(shape.width) + "x" + std::to_string(shape.height));
      GameHooks::Install(nullptr);
    }
}

TEST_F(ScreenLayoutTest, WhileAimingTheTipAndTheControlsKeepApart) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name());
    const Shape& shape = screen.shape;
    const char* language = screen.language;
    hud(shape, language, 0);
    if (HasFatalFailure()) return;
    hide({"Eject", "Gas", "Brake", "PropsTitle"});  // shown only once the run is on, or while placing props
    // The goal banner of the run's start, with the longest goal text, in its place.
    GoalPanel* banner = engine().findComponent<GoalPanel>();
    ASSERT_NE(banner, nullptr);
    banner->ShowAndHide(0, 5, &longestGoal());
    settle(0.8);
    // The power bar at its fullest, as the start button is held.
    engine::GameObject* bar = engine().find("GameHud(Clone)/PowerBar");
    ASSERT_NE(bar, nullptr);
    bar->transform().setLocalScale({1.25f, 1.25f, 1});
    driver().frames(1);
    const std::string root = "GameHud(Clone)/";
    std::vector<Box> widgets = {ink(root + "ScorePanel/MainScore"), ink(root + "ScorePanel/BestScore"),
                                rect(root + "Pause"), rect(root + "FreeCoins"), rect(root + "Prev"), rect(root + "Next"),
                                ink(root + "Prev/PoseLabel"), rect(root + "Character"), rect(root + "Vehicle"),
                                rect(root + "Props"), rect(root + "Mode"), ink(root + "Tip"), rect(root + "PowerBar"),
                                rect(root + "Play"), rect("GuiShop(Clone)/Coins"), rect("GuiShop(Clone)/Ticket"),
                                rect(root + "GoalPanel/Banner")};
    expectApart(widgets, shape);
    EXPECT_LT(widgets.back().y0, shape.height * 0.15f) << "the goal banner drops in at the top: " << widgets.back();
    expectTextsInTheirBoxes(*engine().find("GameHud(Clone)"));
    EXPECT_FALSE(overlap(ink(root + "FreeCoins/Caption"), rect(root + "FreeCoins/Coin")));  // the coin badge
    screenshot(std::string("aiming_layout_") + language + "_" + std::to_string(shape.width) + "x" +
               std::to_string(shape.height));

    // On the run: the aiming controls gone, the eject button in.
    hide({"Prev", "Next", "Character", "Vehicle", "Props", "Mode", "Tip", "FreeCoins", "GoalPanel"});
    engine().find(root + "Eject")->setActive(true);
    driver().frames(1);
    expectApart({ink(root + "ScorePanel/MainScore"), ink(root + "ScorePanel/BestScore"), rect(root + "Pause"),
                 rect(root + "Eject"), rect(root + "PowerBar"), rect(root + "Play"), rect("GuiShop(Clone)/Coins"),
                 rect("GuiShop(Clone)/Ticket")},
                shape);
    expectTextsInTheirBoxes(*engine().find("GameHud(Clone)"));
    GameHooks::Install(nullptr);
  }
}

TEST_F(ScreenLayoutTest, InManualModeTheGasAndBrakeKeepClearOfTheAimingControls) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name());
    const Shape& shape = screen.shape;
    hud(shape, screen.language, 0);
    if (HasFatalFailure()) return;
    // Manual mode while aiming: the start button gives way to gas and brake, the mode toggle
    // shows, the tip and the (idle) power bar stay.
    hide({"Play", "Eject", "PropsTitle", "FreeCoins"});
    driver().frames(1);
    const std::string root = "GameHud(Clone)/";
    expectApart({ink(root + "ScorePanel/MainScore"), ink(root + "ScorePanel/BestScore"), rect(root + "Pause"),
                 rect(root + "Prev"), rect(root + "Next"), rect(root + "Character"), rect(root + "Vehicle"),
                 rect(root + "Props"), rect(root + "Mode"), ink(root + "Tip"), rect(root + "PowerBar"),
                 rect(root + "Gas"), rect(root + "Brake"), rect("GuiShop(Clone)/Coins"), rect("GuiShop(Clone)/Ticket")},
                shape);
    expectTextsInTheirBoxes(*engine().find(root + "Brake"));
    expectTextsInTheirBoxes(*engine().find(root + "Gas"));
    screenshot(std::string("manual_layout_") + screen.language + "_" + std::to_string(shape.width) + "x" +
               std::to_string(shape.height));
    GameHooks::Install(nullptr);
  }
}

TEST_F(ScreenLayoutTest, TheBadgesShowTheirCountsFromTheirFirstDisplay) {
  struct Case {
    const char* button;
    int count;
  } cases[] = {{"Character", 3}, {"Vehicle", 12}, {"Props", 7}};
  for (const char* language : {"en", "ru"})
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(std::string(language) + ", " + shape.name);
    hud(shape, language, 0);
    if (HasFatalFailure()) return;
    const std::string root = "GameHud(Clone)/";
    // The badges start hidden; the game's first refresh gives each its count once.
    for (const Case& c : cases) {
      engine::GameObject* badge = engine().find(root + c.button + "/Badge");
      ASSERT_NE(badge, nullptr) << c.button;
      EXPECT_FALSE(badge->activeSelf()) << c.button;
      Indicator* indicator = badge->getComponent<Indicator>();
      ASSERT_NE(indicator, nullptr) << c.button;
      indicator->SetValue(c.count);
    }
    driver().frames(1);
    std::vector<Box> buttons;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.button);
      const std::string badge = root + c.button + "/Badge";
      engine::GameObject* caption = engine().find(badge + "/Caption");
      ASSERT_TRUE(caption && caption->activeInHierarchy());
      EXPECT_EQ(caption->getComponent<ui::Text>()->text, std::to_string(c.count));
      // On its own button's corner and on screen.
      EXPECT_TRUE(overlap(rect(badge), rect(root + c.button))) << rect(badge);
      EXPECT_FALSE(overlap(rect(badge), ink(root + c.button + "/Caption"))) << "the badge covers its button's name";
      expectApart({rect(badge)}, shape);
      expectTextsInTheirBoxes(*engine().find(badge));
      buttons.push_back(rect(root + c.button));
    }
    expectApart(buttons, shape);
    hide({"Eject", "Gas", "Brake", "PropsTitle"});  // shown only once the run is on, or while placing props
    driver().frames(1);
    screenshot(std::string("badges_layout_") + language + "_" + std::to_string(shape.width) + "x" +
               std::to_string(shape.height));
    GameHooks::Install(nullptr);
  }
}

// The props camera of every built-in level at every screen shape, once its move has ended: each
// slot's marker and the widest and tallest prop of the shop standing on it are wholly on screen,
// and no widget left on screen while props are placed covers a marker or the area that takes
// the tap.
TEST_F(ScreenLayoutTest, ThePropsCameraFramesEverySlotWithItsPropOnEveryLevel) {
  const std::vector<std::string> levels = level_content::BuiltInLevelNames();
  ASSERT_FALSE(levels.empty());
  for (const Shape& shape : kShapes)
    for (const std::string& name : levels) {
      SCOPED_TRACE(name + " at " + shape.name);
      start(STICKFALL_RESOURCES, /*withWindow=*/false, shape.width, shape.height);
      // Room every prop needs around its slot's point, from the shop's own templates.
      render::SpriteBounds room;
      for (const std::string& prop : App::PropNames()) {
        engine::GameObject* g = engine().instantiate("propsVer/" + prop);
        ASSERT_NE(g, nullptr) << prop;
        render::SpriteBounds b = render::spriteBounds(*g);
        room.add(b.min);
        room.add(b.max);
        engine().destroy(g);
      }
      RegisterSceneFiles(engine());
      prefs::store().setInt("NumberShowReward", 1 << 20);  // no trial offer over the HUD
      App::CurrentLevelName() = name;
      Game::Clear();
      Game::_dollName = App::DollNames().front();
      engine().loadScene("Game");
      for (int i = 0; i < 100 && !(Game::Instanse && !Loading::IsVisible()); ++i) settle(0.1);
      ASSERT_TRUE(Game::Instanse) << "no game scene";
      settle(2.0);  // the HUD is in
      ASSERT_TRUE(driver().click("GameHud/Props"));
      settle(1.5);  // the camera's move and the markers' pop
      Game& game = *Game::Instanse.get();
      ASSERT_TRUE(game.IsPropsMode());
      render::Camera* camera = render::Camera::main(engine());
      ASSERT_NE(camera, nullptr);
      auto onScreen = [&](const std::string& what, engine::Vec2 lo, engine::Vec2 hi) {
        engine::Vec2 a = camera->worldToScreenPoint(lo), b = camera->worldToScreenPoint(hi);
        return Box{what, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
      };
      const Box whole{"screen", 0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
      std::vector<Box> hud;
      for (const char* path : {"GameHud/Play", "GameHud/PowerBar", "GameHud/PropsTitle", "GameHud/Pause",
                               "GameHud/ScorePanel/MainScore", "GameHud/ScorePanel/BestScore", "GuiShop/Coins",
                               "GuiShop/Ticket"})
        if (engine::GameObject* g = engine().find(path); g && g->activeInHierarchy()) hud.push_back(rectBox(*g));
      ASSERT_FALSE(game.Level()->PropPlaceholders.empty());
      for (const auto& slot : game.Level()->PropPlaceholders) {
        ASSERT_TRUE(slot);
        engine::GameObject& g = slot->gameObject();
        engine::Vec2 at = g.transform().position().xy();
        render::SpriteBounds marker = render::spriteBounds(*g.child(0));
        ASSERT_FALSE(marker.empty()) << g.name();
        Box markerBox = onScreen(g.name() + " marker", marker.min, marker.max);
        Box propBox = onScreen(g.name() + " prop", at + room.min, at + room.max);
        EXPECT_TRUE(inside(markerBox, whole, 0)) << markerBox;
        EXPECT_TRUE(inside(propBox, whole, 0)) << propBox;
        std::vector<Box> taken = {markerBox};
        for (physics::Collider* c : g.getComponents<physics::Collider>())
          taken.push_back(onScreen(g.name() + " tap area", c->bounds().min, c->bounds().max));
        for (const Box& t : taken)
          for (const Box& widget : hud) EXPECT_FALSE(overlap(t, widget)) << t << " under " << widget;
      }
      Game::Clear();
    }
}

TEST_F(ScreenLayoutTest, ThePopUpsKeepTheirTextsInTheirBoxesAndOnScreen) {
  for (const Screen& screen : screens()) {
    SCOPED_TRACE(screen.name());
    hud(screen.shape, screen.language, 0);
    if (HasFatalFailure()) return;
    hide({"Eject", "Gas", "Brake", "PropsTitle"});
    const Box whole{"screen", 0, 0, static_cast<float>(screen.shape.width), static_cast<float>(screen.shape.height)};
    Window& w = selectionWindow();
    for (WindowType type : {WindowType::Props, WindowType::Vehicles, WindowType::Doll}) {
      SCOPED_TRACE(static_cast<int>(type));
      w.Show(type, {0, 0});
      settle(1.0);
      EXPECT_TRUE(inside(rect("SelectionWindow(Clone)/Panel"), whole, 0));
      expectTextsInTheirBoxes(*engine().find("SelectionWindow(Clone)/Panel"));
      w.Hide();
      settle(0.5);
    }
    FreeCoinsWindow* coins = layout(free_coins_tuning::kTemplate)->getComponentInChildren<FreeCoinsWindow>(true);
    ASSERT_NE(coins, nullptr);
    coins->Show(nullptr);
    settle(1.0);
    EXPECT_TRUE(inside(rect("FreeCoins(Clone)/Panel"), whole, 0));
    expectTextsInTheirBoxes(*engine().find("FreeCoins(Clone)/Panel"));
    screenshot(std::string("free_coins_layout_") + screen.language + "_" + std::to_string(screen.shape.width) + "x" +
               std::to_string(screen.shape.height));
    GameHooks::Install(nullptr);
  }
}

TEST_F(ScreenLayoutTest, TheGoalPanelNamesAOneRunGoalOnce) {
  start(STICKFALL_RESOURCES);
  EndScreen* screen = layout(end_screen_tuning::kTemplate)->getComponent<EndScreen>();
  ASSERT_NE(screen, nullptr);
  const std::string mission = Sl::GetValue("Mission: ");
  struct Case {
    const char* what;
    bool inOneRun;
    size_t times;
  } cases[] = {{"a goal for one run", true, 1}, {"a goal over many runs", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto goal = std::find_if(App::Goals().begin(), App::Goals().end(),
                             [&](const Goal& g) { return g.InOneDismount() == c.inOneRun; });
    ASSERT_NE(goal, App::Goals().end());
    screen->Show(nullptr, nullptr, {}, &*goal, false, nullptr, false);
    std::string shown;
    for (ui::Text* t : screen->_goalPanel->getComponentsInChildren<ui::Text>())
      if (t->gameObject().activeInHierarchy()) shown += t->text + "\n";
    size_t times = 0;
    for (size_t at = shown.find(mission); at != std::string::npos; at = shown.find(mission, at + 1)) ++times;
    EXPECT_EQ(times, c.times) << shown;
  }
}

}  // namespace
}  // namespace windows_test

/*
 * Builds a small menu from JSON and drives its MenuScreensManager to check the current screen, the
 * history, the fades, the backdrop and the back button. Each test starts with build(), which
 * registers the screen types, makes the scene and leaves the manager in nav. The tests then switch
 * between calls on nav and simulated time from driver(), because a change of screen takes effect
 * at once while its fade needs time to end.
 */
#include <gtest/gtest.h>

#include "frontend/base_menu_screen.h"
#include "frontend/menu_screens_manager.h"
#include "frontend/off_bg_game.h"
#include "frontend_fixture.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

// Screens of a menu: three kinds, one of them wanting no backdrop.
class HubScreen : public BaseMenuScreen {};
class ListScreen : public BaseMenuScreen {};
class WheelScreen : public BaseMenuScreen {};
// Derives from ListScreen so that a lookup accepting subclasses would wrongly pick it when a
// ListScreen is asked for.
class FancyListScreen : public ListScreen {};
// Neither registered in build() nor placed in the scene, so showing it must leave the current
// screen and the history alone.
class AbsentScreen : public BaseMenuScreen {};

namespace frontend_test {
namespace {

class ScreensTest : public FrontendTest {
 protected:
  // The types have to be registered before make(), because the JSON names its components by these
  // strings.
  void build(bool withPopupHolder) {
    auto& reg = engine().components();
    reg.add<HubScreen>("HubScreen");
    reg.add<ListScreen>("ListScreen");
    reg.add<WheelScreen>("WheelScreen");
    reg.add<FancyListScreen>("FancyListScreen");
    // The text is spliced in after the manager's entry, so it brings its own leading comma; left
    // empty, the component list is still valid JSON.
    std::string holder = withPopupHolder ? R"(, {"type": "OffBgGame", "bg": "PopupBg"})" : "";
    make(R"({"name": "Menu", "components": [{"type": "Canvas"},
        {"type": "MenuScreensManager", "screens": ["Fancy", "Hub", "List", "Wheel"], "whiteBack": "Back",
         "backButton": "BackButton"})" + holder + R"(],
      "children": [
        {"name": "Back", "active": false, "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                          {"type": "Image", "color": [1, 1, 1, 0]}]},
        {"name": "PopupBg", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]}]},
        {"name": "Fancy", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "FancyListScreen"}]},
        {"name": "Hub", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "interactable": false},
                                       {"type": "HubScreen", "showBack": false}]},
        {"name": "List", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "ListScreen"}]},
        {"name": "Wheel", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "WheelScreen"}]},
        {"name": "BackButton", "components": [{"type": "RectTransform", "anchor": "top-left", "pos": [120, -100],
                                                "size": [140, 140]}, {"type": "Image"}, {"type": "Button"}]}
      ]})");
    driver().frames(1);
    nav = MenuScreensManager::Instanse.get();
    ASSERT_NE(nav, nullptr);
  }
  // Looks the component up by its base class, so one helper serves the different screen types;
  // name is the object's name in the JSON.
  BaseMenuScreen* screen(const char* name) { return comp<BaseMenuScreen>(std::string("Menu/") + name); }
  // Turns names into the pointers History() holds, in the same order: {"List", "Hub"} means List
  // is current and Hub lies behind it.
  std::vector<BaseMenuScreen*> history(std::initializer_list<const char*> names) {
    std::vector<BaseMenuScreen*> out;
    for (auto* n : names) out.push_back(screen(n));
    return out;
  }
  MenuScreensManager* nav = nullptr;
};

TEST_F(ScreensTest, ScreenChangesFollowTheHistoryTable) {
  build(true);
  // Each row: the step, then the current screen and the history (newest first).
  struct Row {
    const char* step;
    const char* current;
    std::initializer_list<const char*> history;
  };
  // The rows run in order on one manager, so each starts from the state the row before left. After
  // Hub, List, Hub the first "back" drops the newest entry and shows List, the second shows Hub,
  // and the third finds a single entry and changes nothing.
  const Row rows[] = {
      {"Hub", "Hub", {"Hub"}},
      {"Hub", "Hub", {"Hub"}},  // the current one again: no entry
      {"Absent", "Hub", {"Hub"}},
      {"List", "List", {"List", "Hub"}},
      {"Hub", "Hub", {"Hub", "List", "Hub"}},
      {"back", "List", {"List", "Hub"}},
      {"back", "Hub", {"Hub"}},
      {"back", "Hub", {"Hub"}},  // nothing to go back to
  };
  for (const Row& r : rows) {
    std::string step = r.step;
    if (step == "Hub") nav->Show<HubScreen>();
    else if (step == "List") nav->Show<ListScreen>();
    else if (step == "Absent") nav->Show<AbsentScreen>();
    else nav->ShowPrevious();
    // Long enough for the fade to end; a screen on its way out is still active until then, and the
    // loop below expects just the current one active.
    driver().seconds(0.6);
    EXPECT_EQ(nav->Current(), screen(r.current)) << step;
    EXPECT_EQ(nav->History(), history(r.history)) << step;
    for (const char* s : {"Hub", "List", "Wheel", "Fancy"})
      EXPECT_EQ(engine().find(std::string("Menu/") + s)->activeSelf(), std::string(s) == r.current) << step << " " << s;
  }
}

TEST_F(ScreensTest, ExactTypesOnlyAndFadesStartFromTheirEnds) {
  build(true);
  nav->Show<ListScreen>();  // the FancyListScreen comes first in the array but is not a ListScreen exactly
  EXPECT_EQ(nav->Current(), screen("List"));
  // Partway through the fade, so the alpha must lie strictly between its ends.
  driver().seconds(0.25);
  float mid = screen("List")->CanvasGroup()->alpha;
  EXPECT_GT(mid, 0.3f);
  EXPECT_LT(mid, 1.0f);
  // List is still below full alpha here. No frame runs before the next checks, so Show itself must
  // set the starting values of both fades.
  nav->Show<HubScreen>();
  EXPECT_FLOAT_EQ(screen("List")->CanvasGroup()->alpha, 1);  // the hide starts from 1
  EXPECT_FLOAT_EQ(screen("Hub")->CanvasGroup()->alpha, 0);
  EXPECT_FALSE(screen("Hub")->CanvasGroup()->interactable);
  driver().seconds(0.6);
  EXPECT_TRUE(screen("Hub")->CanvasGroup()->interactable);  // once the fade is done
  EXPECT_FALSE(engine().find("Menu/List")->activeSelf());
}

TEST_F(ScreensTest, TheBackdropAndBackButtonComeAndGoTogether) {
  build(true);
  auto* back = comp<ui::Image>("Menu/Back");
  auto* button = comp<ui::RectTransform>("Menu/BackButton");
  // The position BackButton has in the JSON; parked means 500 to the left of it, at x = 120 - 500
  // = -380.
  engine::Vec2 shown{120, -100};
  EXPECT_FLOAT_EQ(button->anchoredPosition.x, shown.x - 500);  // parked
  nav->Show<HubScreen>();  // no backdrop wanted
  driver().seconds(0.6);
  EXPECT_FALSE(back->gameObject().activeSelf());
  nav->Show<ListScreen>();
  driver().seconds(0.6);
  EXPECT_TRUE(back->gameObject().activeSelf());
  EXPECT_NEAR(back->color.a, 0.8f, 1e-3f);
  EXPECT_TRUE(button->gameObject().activeSelf());
  EXPECT_NEAR(button->anchoredPosition.x, shown.x, 0.5f);
  nav->Show<WheelScreen>();  // backdrop to backdrop: both stay
  // A single frame is enough to tell: a fade or slide begun again would still be near its start.
  driver().frames(1);
  EXPECT_NEAR(back->color.a, 0.8f, 1e-3f);
  EXPECT_NEAR(button->anchoredPosition.x, shown.x, 0.5f);
  nav->Show<HubScreen>();
  driver().seconds(0.25);
  EXPECT_TRUE(back->gameObject().activeSelf());  // fading away
  // Together with the 0.25 seconds above this makes 0.6, by which the backdrop and the button are
  // both gone.
  driver().seconds(0.35);
  EXPECT_FALSE(back->gameObject().activeSelf());
  EXPECT_FALSE(button->gameObject().activeSelf());
  EXPECT_NEAR(button->anchoredPosition.x, shown.x - 500, 0.5f);
}

TEST_F(ScreensTest, TheBackButtonGoesBackAndHidesThePopupBackground) {
  build(true);
  nav->Show<HubScreen>();
  nav->Show<ListScreen>();
  driver().seconds(0.6);
  ASSERT_TRUE(engine().find("Menu/PopupBg")->activeSelf());
  // The click must do the work of ShowPrevious() and also switch off the object named by the
  // OffBgGame component.
  driver().click("Menu/BackButton");
  EXPECT_EQ(nav->Current(), screen("Hub"));
  EXPECT_FALSE(engine().find("Menu/PopupBg")->activeSelf());
}

TEST_F(ScreensTest, GoingBackWorksWithoutAPopupBackgroundHolder) {
  build(false);
  nav->Show<HubScreen>();
  nav->Show<ListScreen>();
  // Called directly and with no OffBgGame in the scene: the step back must still work, and PopupBg
  // stays as it was.
  nav->ShowPrevious();
  EXPECT_EQ(nav->Current(), screen("Hub"));
  EXPECT_TRUE(engine().find("Menu/PopupBg")->activeSelf());
}

}  // namespace
}  // namespace frontend_test

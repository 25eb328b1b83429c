/*
 * Drives a simulated pointer over a canvas with one button and checks who receives it: the button,
 * a layer above it or the game world. Clicks are counted through the button's callback, and a
 * recorder added to an object logs the order of its events. The driver's moves, presses and
 * releases build on each other, so the pointer's place and held state carry over from step to step
 * within a test.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/pointer_events.h"
#include "ui/rect_transform.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// Records the pointer events of its object.
class Recorder : public engine::Component,
                 public ui::PointerDownHandler,
                 public ui::PointerUpHandler,
                 public ui::PointerClickHandler,
                 public ui::PointerEnterHandler,
                 public ui::PointerExitHandler {
 public:
  // Each handler adds a word and a space, so the expected strings end with a space and show order
  // as well as number.
  std::string log;
  void onPointerDown(const ui::PointerEvent&) override { log += "down "; }
  void onPointerUp(const ui::PointerEvent&) override { log += "up "; }
  void onPointerClick(const ui::PointerEvent&) override { log += "click "; }
  void onPointerEnter(const ui::PointerEvent&) override { log += "enter "; }
  void onPointerExit(const ui::PointerEvent&) override { log += "exit "; }
};

class PointerTest : public UiFixture {
 protected:
  // The button belongs to its object in the engine, so the pointer is stale once a test destroys
  // that object. The callback writes to this fixture's counter.
  void SetUp() override {
    make(kButtonCanvas);
    button = comp<ui::Button>("Canvas/Button");
    button->onClick.add([this] { ++clicks; });
  }
  ui::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerTest, ClickOnTheCaptionReachesTheButton) {
  // The caption lies over the button, but text takes no pointer, so the press falls through to the
  // button.
  EXPECT_TRUE(driver->click("Canvas/Button/Label"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(driver->worldSeesPointer());
  driver->clickAt({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(driver->worldSeesPointer());
}

TEST_F(PointerTest, CoveringLayersTakeThePointer) {
  struct Case {
    const char* name;
    const char* overlay;
    // Expected number of clicks that reach the button under this overlay.
    int clicks;
  };
  const Case cases[] = {
      {"full-screen image above", R"({"name": "Over", "components": [{"type": "Canvas", "sortOrder": 10}],
         "children": [{"name": "Black", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                       {"type": "Image", "color": [0, 0, 0, 0.5]}]}]})", 0},
      {"overlay that lets the pointer through", R"({"name": "Over", "components": [{"type": "Canvas", "sortOrder": 10},
         {"type": "CanvasGroup", "blocksRaycasts": false}],
         "children": [{"name": "Black", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                       {"type": "Image"}]}]})", 1},
      {"image below in sort order", R"({"name": "Over", "components": [{"type": "Canvas", "sortOrder": -1}],
         "children": [{"name": "Black", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                       {"type": "Image"}]}]})", 1},
      {"text that takes no pointer", R"({"name": "Over", "components": [{"type": "Canvas", "sortOrder": 10}],
         "children": [{"name": "T", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                   {"type": "Text", "text": "hello"}]}]})", 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    engine::GameObject* over = make(c.overlay);
    driver->click("Canvas/Button");
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // Holds in all four cases, since either the overlay or the button takes the pointer.
    EXPECT_FALSE(driver->worldSeesPointer()) << c.name;
    // The frame after the removal keeps this overlay from covering the button in the next round.
    eng->destroy(over);
    driver->frames(1);
  }
}

TEST_F(PointerTest, NonInteractableButtonsIgnoreClicksAndShowIt) {
  button->setInteractable(false);
  driver->click("Canvas/Button");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state(), ui::SelectState::Disabled);
  // The button's own flag is set back first, so that the group on its parent canvas is the only
  // thing left to stop the second click.
  button->setInteractable(true);
  eng->find("Canvas")->addComponent<ui::CanvasGroup>().interactable = false;
  driver->click("Canvas/Button");
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, EnterAndExitWhileHeldAndClickOnlyOnReleaseInside) {
  auto& rec = eng->find("Canvas/Button")->addComponent<Recorder>();
  // The centre is an optional value, dereferenced unchecked, so the button must exist here.
  Vec2 c = *driver->centerOf("Canvas/Button");
  Vec2 outside{100, 100};
  driver->moveTo(outside);
  driver->pressAt(c + Vec2{500, 0});  // the press starts off the button: nothing
  driver->releaseAt(c + Vec2{500, 0});
  EXPECT_EQ(rec.log, "");

  driver->moveTo(c);
  driver->pressAt(c);
  EXPECT_EQ(button->state(), ui::SelectState::Pressed);
  EXPECT_LT(button->transform().localScale().x, 1.0f);  // the press shows
  driver->moveTo(outside);
  // Leaving drops the pressed look although the pointer is still held down.
  EXPECT_EQ(button->state(), ui::SelectState::Normal);
  driver->moveTo(c);
  driver->moveTo(outside);
  driver->releaseAt(outside);
  // The release goes to the object that was pressed even with the pointer elsewhere, but it counts
  // as a click only over that object.
  EXPECT_EQ(rec.log, "enter down exit enter exit up ");
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);

  rec.log.clear();
  driver->pressAt(c);  // jumps in: enter, then down
  driver->moveTo(outside);
  driver->moveTo(c);
  driver->releaseAt(c);
  // Leaving and coming back while held doesn't cancel the press, so this release clicks.
  EXPECT_EQ(rec.log, "enter down exit enter up click ");
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, APressThatStartedOnTheInterfaceKeepsBlockingTheWorld) {
  Vec2 c = *driver->centerOf("Canvas/Button");
  driver->pressAt(c);
  // The pointer is now over empty canvas, yet the world stays blocked for as long as the press is
  // held.
  driver->moveTo({10, 10});
  EXPECT_FALSE(driver->worldSeesPointer());
  driver->releaseAt({10, 10});
  // The world's view is checked after one more move, so nothing is said about the moment of
  // release itself.
  driver->moveTo({12, 12});
  EXPECT_TRUE(driver->worldSeesPointer());
}

TEST_F(PointerTest, AnAreaThatPassesThePointerToTheWorldStillSeesEnterAndExit) {
  // An editing area behind the button: it takes the pointer, yet the world sees it too; the
  // button on top blocks as usual and counts as outside the area.
  engine::GameObject* area = make(R"({"name": "Area", "components": [{"type": "Canvas", "sortOrder": -1}],
    "children": [{"name": "Zone", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                                 {"type": "Image", "color": [0, 0, 0, 0], "passesToWorld": true}]}]})");
  auto& rec = area->find("Zone")->addComponent<Recorder>();
  driver->moveTo({50, 50});
  EXPECT_EQ(rec.log, "enter ");
  EXPECT_TRUE(driver->worldSeesPointer());
  driver->pressAt({50, 50});
  EXPECT_TRUE(driver->worldSeesPointer());  // a press on the area is the world's too
  driver->releaseAt({50, 50});
  // The button lies inside the zone's rectangle, yet going onto it counts as leaving the zone:
  // only the topmost taker is entered.
  driver->moveTo(*driver->centerOf("Canvas/Button"));
  EXPECT_FALSE(driver->worldSeesPointer());
  EXPECT_EQ(rec.log, "enter down up click exit ");
}

TEST_F(PointerTest, DestroyedOrHiddenWidgetsTakeNoEvents) {
  // Taken once at the start, because the later releases happen when the button is hidden or gone
  // and its centre can't be asked for.
  Vec2 c = *driver->centerOf("Canvas/Button");
  driver->pressAt(c);
  eng->find("Canvas/Button")->setActive(false);
  driver->releaseAt(c);
  EXPECT_EQ(clicks, 0);
  eng->find("Canvas/Button")->setActive(true);
  driver->pressAt(c);
  eng->destroy(eng->find("Canvas/Button"));
  driver->releaseAt(c);
  EXPECT_EQ(clicks, 0);
  // With no object at the path, the driver reports failure instead of clicking somewhere.
  EXPECT_FALSE(driver->click("Canvas/Button"));
}

}  // namespace
}  // namespace ui_test

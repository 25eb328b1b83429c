/*
 * Builds a toggle cell from JSON, changes it at run time, clones it and clicks the clone through
 * the fixture's driver. The clone has to start from the changed values, not the JSON ones, and its
 * references must lead to its own children, so that using it leaves the source alone.
 */
#include <gtest/gtest.h>

#include "ui/clone.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "ui/toggle.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

TEST_F(UiFixture, ACloneCopiesCurrentStateAndPointsAtItsOwnParts) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Cell", "components": [{"type": "RectTransform", "pos": [-300, 0], "size": [200, 200]},
       {"type": "Image", "shape": "rounded", "cornerRadius": 20}, {"type": "Toggle", "isOn": true, "graphic": "Mark"}],
     "children": [
       {"name": "Mark", "components": [{"type": "RectTransform", "size": [50, 50]}, {"type": "Image"}]},
       {"name": "Caption", "components": [{"type": "RectTransform", "anchor": "bottom-stretch", "size": [0, 40]},
                                          {"type": "Text", "text": "old"}]}]}]})");
  engine::GameObject* cell = eng->find("Canvas/Cell");
  // Text and toggle now differ from the JSON, so a clone rebuilt from that description would show
  // "old" and be switched on.
  cell->find("Caption")->getComponent<ui::Text>()->text = "changed at run time";
  cell->getComponent<ui::Toggle>()->setIsOn(false);

  engine::GameObject* copy = ui::cloneObject(*eng, *cell, eng->find("Canvas"));
  ASSERT_NE(copy, nullptr);
  copy->setName("Copy");
  // The source spans -400 to -200 from its anchor; this puts the copy at 200 to 400, so the click
  // below can't land on the source.
  ui::rectOf(*copy)->anchoredPosition = {300, 0};
  driver->frames(1);

  EXPECT_EQ(copy->find("Caption")->getComponent<ui::Text>()->text, "changed at run time");
  auto* t = copy->getComponent<ui::Toggle>();
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(copy->find("Mark")->activeSelf());
  EXPECT_EQ(copy->getComponent<ui::Image>()->cornerRadius, 20);

  driver->click("Canvas/Copy");
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(copy->find("Mark")->activeSelf());        // the copy's own mark
  EXPECT_FALSE(cell->find("Mark")->activeSelf());       // the source is untouched
  EXPECT_FALSE(cell->getComponent<ui::Toggle>()->isOn());
}

}  // namespace
}  // namespace ui_test

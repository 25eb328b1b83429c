/*
 * Simulated clicks, drags and key presses run against a toggle, a slider and an input field, and
 * the tests then check the state, the child objects and the callbacks. The widget tests share the
 * canvas that SetUp builds, while the layout test makes its own from the bare fixture. Components
 * are looked up by path after make has built the tree and laid it out. Steps within a test build
 * on one another, so moving one changes what the later expectations mean.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "ui/grid_layout_group.h"
#include "ui/input_field.h"
#include "ui/rect_transform.h"
#include "ui/slider.h"
#include "ui/toggle.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Vec2;

// The three widgets stand apart on the canvas, so a click at the centre of one cannot land on
// another, and the corner at (50, 50) is free of all three.
class WidgetsTest : public UiFixture {
 protected:
  // Runs after the UiFixture constructor, which has registered the component types that make
  // needs. "graphic", "fill", "textComponent" and "placeholder" name child objects, so renaming a
  // child here means changing its reference too.
  void SetUp() override {
    make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Toggle", "components": [{"type": "RectTransform", "pos": [-600, 300], "size": [80, 80]},
         {"type": "Image"}, {"type": "Toggle", "isOn": false, "graphic": "Check"}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform", "size": [40, 40]}, {"type": "Image"}]}]},
      {"name": "Slider", "components": [{"type": "RectTransform", "pos": [0, 300], "size": [400, 40]},
         {"type": "Image"}, {"type": "Slider", "min": 0, "max": 10, "value": 5, "wholeNumbers": true, "fill": "Fill"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"name": "Field", "components": [{"type": "RectTransform", "pos": [0, -200], "size": [600, 80]},
         {"type": "Image"}, {"type": "InputField", "characterLimit": 5, "textComponent": "Text", "placeholder": "Hint"}],
       "children": [
         {"name": "Text", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]}, {"type": "Text"}]},
         {"name": "Hint", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                        {"type": "Text", "text": "Name"}]}]}
    ]})");
  }
};

TEST_F(WidgetsTest, ToggleFlipsItsCheckAndReports) {
  auto* t = comp<ui::Toggle>("Canvas/Toggle");
  std::vector<bool> seen;
  t->onValueChanged.add([&](bool on) { seen.push_back(on); });
  EXPECT_FALSE(eng->find("Canvas/Toggle/Check")->activeSelf());
  driver->click("Canvas/Toggle");
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(eng->find("Canvas/Toggle/Check")->activeSelf());
  // Works as a second click because the first one made the check active; the toggle goes from on
  // to off, which gives the false in the list below.
  driver->click("Canvas/Toggle/Check");  // the check passes the click on
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The toggle is off at this point, so a click that got through would turn it on and be noticed.
  t->setInteractable(false);
  driver->click("Canvas/Toggle");
  EXPECT_FALSE(t->isOn());
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndClampsToItsRange) {
  auto* s = comp<ui::Slider>("Canvas/Slider");
  auto* fill = comp<ui::RectTransform>("Canvas/Slider/Fill");
  // The fill shows the value through its right anchor: 5 in a range of 0 to 10 gives 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f);
  Vec2 c = *driver->centerOf("Canvas/Slider");
  // The slider is 400 wide, so 100 right of its centre is 300 / 400 of the way, or 7.5 of 10. The
  // value is read before any release: the press alone must set it.
  driver->pressAt(c + Vec2{100 * 1080.0f / 1080, 0});  // three quarters along
  EXPECT_FLOAT_EQ(s->value(), 8);                      // 7.5 rounded to a whole number
  driver->moveTo(c + Vec2{900, 0}, 5);                 // far past the end
  driver->releaseAt(c + Vec2{900, 0});
  EXPECT_FLOAT_EQ(s->value(), 10);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
  // Comparisons with NaN are false, so a plain clamp could let it through; the slider has to keep
  // its last value, 10.
  s->setValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(s->value(), 10);
  s->setValue(-3);
  EXPECT_FLOAT_EQ(s->value(), 0);
}

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocused) {
  auto* f = comp<ui::InputField>("Canvas/Field");
  std::vector<std::string> ended;
  f->onEndEdit.add([&](const std::string& s) { ended.push_back(s); });
  driver->type("ignored");  // not focused yet
  EXPECT_EQ(f->text(), "");
  EXPECT_TRUE(eng->find("Canvas/Field/Hint")->activeSelf());
  driver->click("Canvas/Field");
  EXPECT_TRUE(f->isFocused());
  EXPECT_FALSE(eng->find("Canvas/Field/Hint")->activeSelf());
  // The newline is dropped, and "д" counts as one character although it takes two bytes in UTF-8.
  // Four characters are in, which leaves room for just the "e" of the next text.
  driver->type("ab\ncд");
  EXPECT_EQ(f->text(), "abcд");
  driver->type("efgh");  // five characters at most
  EXPECT_EQ(f->text(), "abcдe");
  // The first backspace takes "e", the second both bytes of "д"; removing a single byte would
  // leave broken text instead of "abc".
  driver->pressKey(SDLK_BACKSPACE);
  driver->pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(f->text(), "abc");
  driver->clickAt({50, 50});  // a press elsewhere ends the edit
  EXPECT_FALSE(f->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
  driver->type("zz");
  EXPECT_EQ(f->text(), "abc");
}

TEST_F(WidgetsTest, InputFieldFilterRunsBeforeTheLimit) {
  auto* f = comp<ui::InputField>("Canvas/Field");
  // Going byte by byte is fine here, since '-' never occurs inside a multi-byte UTF-8 character.
  f->setFilter([](std::string_view s) {
    std::string out;
    for (char c : s)
      if (c != '-') out += c;
    return out;
  });
  // Filtering first gives "abcdef", cut to "abcde". With the limit first, "a-b-c" would be left
  // and end as "abc".
  f->setText("a-b-c-d-e-f");
  EXPECT_EQ(f->text(), "abcde");
}

// Built on UiFixture rather than WidgetsTest, so that no second object named "Canvas" makes the
// paths ambiguous.
TEST_F(UiFixture, LayoutGroupsStackAndFitTheirContent) {
  make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "components": [{"type": "RectTransform", "anchor": "top-left", "pivot": [0, 1], "size": [300, 10]},
       {"type": "VerticalLayoutGroup", "padding": [10, 10, 20, 20], "spacing": 5, "controlChildWidth": true},
       {"type": "ContentSizeFitter", "verticalFit": "preferred"}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform", "size": [50, 100]}]},
       {"name": "Gone", "active": false, "components": [{"type": "RectTransform", "size": [50, 100]}]},
       {"name": "B", "components": [{"type": "RectTransform", "size": [50, 60]}]}]},
    {"name": "Grid", "components": [{"type": "RectTransform", "anchor": "bottom-left", "pivot": [0, 0], "size": [350, 400]},
       {"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [20, 10]}],
     "children": [{"name": "0", "components": [{"type": "RectTransform"}]}, {"name": "1", "components": [{"type": "RectTransform"}]},
                  {"name": "2", "components": [{"type": "RectTransform"}]}, {"name": "3", "components": [{"type": "RectTransform"}]}]}
  ]})");
  auto* list = comp<ui::RectTransform>("Canvas/List");
  // Top padding, A, spacing, B and bottom padding make 205, which replaces the 10 in the layout.
  // The inactive "Gone" adds neither its height nor a second gap.
  EXPECT_FLOAT_EQ(list->size().y, 20 + 100 + 5 + 60 + 20);
  auto* b = comp<ui::RectTransform>("Canvas/List/B");
  // The list sets the child's width: 300 less 10 of padding on both sides, not the 50 that B asks
  // for.
  EXPECT_FLOAT_EQ(b->size().x, 280);
  // Canvas coordinates grow upward, so the top edge is y + h, and B's top lies at 1080 - 125 =
  // 955.
  Vec2 bTopLeft = b->localToCanvas({b->rect().x, b->rect().y + b->rect().h});
  EXPECT_NEAR(bTopLeft.x, 10, 1e-3f);
  EXPECT_NEAR(bTopLeft.y, 1080 - 20 - 100 - 5, 1e-3f);

  // 350 wide fits three 100-unit cells with 20 between; the fourth starts a second row.
  auto* g3 = comp<ui::RectTransform>("Canvas/Grid/3");
  // The grid sits in the canvas's bottom left corner and fills from its top at 400; one cell and
  // one gap down, 100 + 10, puts the second row at 290.
  Vec2 g3TopLeft = g3->localToCanvas({g3->rect().x, g3->rect().y + g3->rect().h});
  EXPECT_NEAR(g3TopLeft.x, 0, 1e-3f);
  EXPECT_NEAR(g3TopLeft.y, 400 - 110, 1e-3f);
  auto* g2 = comp<ui::RectTransform>("Canvas/Grid/2");
  // Two cells and two gaps come before it, 2 * (100 + 20) = 240, and half a cell leads to its
  // centre.
  EXPECT_NEAR(g2->canvasCenter().x, 240 + 50, 1e-3f);
}

}  // namespace
}  // namespace ui_test

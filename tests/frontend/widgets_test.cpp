/*
 * Drives the small interface components through a real engine: each test builds a canvas from
 * JSON, acts by pointer or direct call, advances the driver's time and reads back texts, scales,
 * colours or positions. Timed widgets are sampled during and after their animation, so the numbers
 * depend on the durations in the JSON or on the component's defaults. Components are looked up by
 * path, with the canvas as the root "C" in nearly all tests.
 */
#include <gtest/gtest.h>

#include "frontend/button_anim.h"
#include "frontend/custom_canvas_scaler_match.h"
#include "frontend/dragger_scroll_rect.h"
#include "frontend/dynamic_text.h"
#include "frontend/indicator.h"
#include "frontend/list_field.h"
#include "frontend/my_button.h"
#include "frontend/text_fly.h"
#include "frontend_fixture.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace frontend_test {
namespace {

using engine::Vec2;

class WidgetsTest : public FrontendTest {
 protected:
  // The argument is spliced between the brackets of the children array, so it must be one or more
  // JSON objects separated by commas, without brackets of its own.
  engine::GameObject* canvas(const std::string& children) {
    return make(R"({"name": "C", "components": [{"type": "Canvas"}], "children": [)" + children + "]}");
  }
};

TEST_F(WidgetsTest, MyButtonRunsItsFiveListsInOrderWhileInteractable) {
  canvas(R"({"name": "B", "components": [{"type": "RectTransform", "size": [300, 120]}, {"type": "Image"},
             {"type": "Button"}, {"type": "MyButton"}],
             "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]})");
  auto* b = comp<MyButton>("C/B");
  std::string log;
  // Kept in a named Listener because the same object is needed again to remove it. Adding it twice
  // is allowed and makes it run twice per click.
  MyButton::Listener click([&] { log += "click "; });
  b->AddOnClickListener(click);
  b->AddOnClickListener(click);
  b->AddOnClickListener([&] { log += "other "; });
  b->AddOnDownListener([&] { log += "down "; });
  b->AddOnUpListener([&] { log += "up "; });
  b->AddOnEnterListener([&] { log += "enter "; });
  b->AddOnExitListener([&] { log += "exit "; });
  EXPECT_EQ(b->Text(), "Go");
  Vec2 c = *driver().centerOf("C/B");
  // The pointer starts outside the button, so that the move to its centre counts as an enter.
  driver().moveTo({10, 10});
  driver().moveTo(c);
  driver().pressAt(c);
  driver().releaseAt(c);
  driver().moveTo({10, 10});
  EXPECT_EQ(log, "enter down up click click other exit ");
  log.clear();
  b->RemoveOnClickListeners(click);  // the first of the two goes
  driver().click("C/B");
  EXPECT_EQ(log, "enter down up click other ");
  log.clear();
  // A disabled button mutes enter and exit as well as clicks: the pointer moves off, clicks and
  // leaves again, and the log stays empty.
  b->SetEnabled(false);
  driver().moveTo({10, 10});
  driver().click("C/B");
  driver().moveTo({10, 10});
  EXPECT_EQ(log, "");
  // Enabled again before the lists are emptied, so the silence that follows comes from the missing
  // listeners and not from the disabled state.
  b->SetEnabled(true);
  b->RemoveAllListeners();
  driver().click("C/B");
  EXPECT_EQ(log, "");
}

TEST_F(WidgetsTest, ButtonAnimPressesWithTheTweenerAndClicks) {
  MusicManager::Init();
  App::UserData().Sound().SetAndSave(true);
  canvas(R"({"name": "B", "components": [{"type": "RectTransform", "size": [300, 120]}, {"type": "Image"},
             {"type": "Button"}, {"type": "ButtonAnim", "duration": 0.2}]})");
  driver().frames(1);  // started: its pointer entries are in place
  auto* t = &engine().find("C/B")->transform();
  Vec2 c = *driver().centerOf("C/B");
  driver().pressAt(c);
  // Half of the 0.2 s duration: the scale must be strictly between 1 and 0.9, which rules out a
  // jump. After 0.3 s in all it rests at 0.9 for as long as the button is held.
  driver().seconds(0.1);
  EXPECT_LT(t->localScale().x, 1.0f);
  EXPECT_GT(t->localScale().x, 0.9f);
  driver().seconds(0.2);
  EXPECT_NEAR(t->localScale().x, 0.9f, 1e-4f);
  // Read while the button is still held, so the sound has to start with the press and not with the
  // release.
  EXPECT_TRUE(MusicManager::instance()->audioSounds->isPlaying());
  driver().releaseAt(c);
  driver().seconds(0.3);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
}

TEST_F(WidgetsTest, DialogAnimationsReplayThePopupEntranceOnEveryShow) {
  canvas(R"({"name": "Popup", "components": [{"type": "RectTransform", "size": [400, 300]}, {"type": "Image"},
             {"type": "ScaleTweener", "from": [0.5, 0.5, 1], "to": [1, 1, 1], "duration": 0.3},
             {"type": "AlphaTweener", "from": 0, "to": 1, "duration": 0.3}, {"type": "CanvasGroup"},
             {"type": "DialogAnimations"}]})");
  engine::GameObject* popup = engine().find("C/Popup");
  auto* group = comp<ui::CanvasGroup>("C/Popup");
  for (int show = 0; show < 2; ++show) {
    // No frame has run since the popup became active, so the start values must be applied on
    // activation itself. Otherwise the popup could appear at full size for a moment before it
    // grows.
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 0.5f) << show;
    EXPECT_FLOAT_EQ(group->alpha, 0) << show;
    driver().seconds(0.4);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1) << show;
    EXPECT_FLOAT_EQ(group->alpha, 1) << show;
    // Hiding and showing restarts both tweeners: the second pass must find scale 0.5 and alpha 0
    // again, not the 1 and 1 left by the first.
    popup->setActive(false);
    popup->setActive(true);
  }
}

TEST_F(WidgetsTest, DynamicTextCountsFromWhatItShowsWhenRetargeted) {
  canvas(R"({"name": "N", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "DynamicText",
             "ease": "Linear"}]})");
  auto* d = comp<DynamicText>("C/N");
  auto* text = comp<ui::Text>("C/N");
  EXPECT_EQ(text->text, "0");
  d->SetValue(500);
  // With the linear ease, half a second covers half of the way from 0 to 500, hence about 250.
  // Another ease would give a different midpoint.
  driver().seconds(0.5);
  int shown = d->CurrentValue;
  EXPECT_NEAR(shown, 250, 10);
  EXPECT_GT(engine().find("C/N")->transform().localScale().x, 1.0f - 1e-6f);
  // The new count starts from the number on screen, about 250, and covers the remaining 550 in
  // about a second, so one frame may add just a few units.
  d->SetValue(800);
  driver().frames(1);
  EXPECT_GE(d->CurrentValue, shown);  // no jump back to 0 or up to 500
  EXPECT_LT(d->CurrentValue, shown + 20);
  driver().seconds(1.1);
  EXPECT_EQ(d->CurrentValue, 800);
  EXPECT_EQ(text->text, "800");
  EXPECT_NEAR(engine().find("C/N")->transform().localScale().x, 1.0f, 1e-4f);  // the pulse is over
  // Clear sets the number at once: text and value are read without a frame in between.
  d->Clear(100);
  EXPECT_EQ(text->text, "100");
  EXPECT_EQ(d->Value(), 100);
}

TEST_F(WidgetsTest, IndicatorShowsOnlyPositiveCounts) {
  canvas(R"({"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Indicator"}],
             "children": [{"name": "T", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  auto* ind = comp<Indicator>("C/Badge");
  // The order matters: 3 shows the badge, 0 and -2 hide it, and 1 has to bring it back from
  // hidden.
  for (int v : {3, 0, -2, 1}) {
    ind->SetValue(v);
    EXPECT_EQ(ind->gameObject().activeSelf(), v > 0) << v;
    // The text is written even while the badge is hidden, so it never holds an old number when it
    // reappears.
    EXPECT_EQ(engine().find("C/Badge")->find("T")->getComponent<ui::Text>()->text, std::to_string(v));
  }
}

// Walks one field through its range 0 to 8: first clamped, then looping, then with the range
// narrowed until a single value is left. The steps build on each other, so the value and loop mode
// left by one are the start of the next.
TEST_F(WidgetsTest, ListFieldStepsClampsOrWrapsAndColours) {
  canvas(R"({"name": "L", "components": [{"type": "RectTransform"},
             {"type": "ListField", "prevButton": "L/Prev", "nextButton": "L/Next", "valueText": "L/Value", "min": 0, "max": 8,
              "textValues": ["zero", "one"], "useColors": true, "minColor": "#000000", "maxColor": "#FFFFFF"}],
             "children": [
               {"name": "Prev", "components": [{"type": "RectTransform", "pos": [-200, 0]}, {"type": "Image"}, {"type": "Button"}]},
               {"name": "Next", "components": [{"type": "RectTransform", "pos": [200, 0]}, {"type": "Image"}, {"type": "Button"}]},
               {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  auto* lf = comp<ListField>("C/L");
  auto* text = comp<ui::Text>("C/L/Value");
  auto* next = comp<ui::Button>("C/L/Next");
  auto* prev = comp<ui::Button>("C/L/Prev");
  std::vector<int> changes;
  lf->ValueChanged.add([&](int v) { changes.push_back(v); });
  EXPECT_EQ(text->text, "zero");
  // The field starts at its minimum, where without looping there is nothing before it.
  EXPECT_FALSE(prev->interactable());
  driver().click("C/L/Next");
  EXPECT_EQ(text->text, "one");
  driver().click("C/L/Next");
  EXPECT_EQ(text->text, "2");  // past the texts: the number
  lf->SetValue(8);
  EXPECT_FALSE(next->interactable());
  EXPECT_EQ(text->color, engine::Color::white());
  // Called directly, since the button is disabled here; the step itself must also stop at the
  // maximum.
  lf->Next();
  EXPECT_EQ(lf->Value(), 8);
  lf->SetValue(4);
  // The colour is interpolated by the place in the range: (4 - 0) / (8 - 0) = 0.5, halfway from
  // black to white.
  EXPECT_NEAR(text->color.r, 0.5f, 1e-4f);
  lf->SetIsLoop(true);
  lf->SetValue(8);
  EXPECT_TRUE(next->interactable());
  lf->Next();
  EXPECT_EQ(lf->Value(), 0);
  lf->Prev();
  EXPECT_EQ(lf->Value(), 8);
  // Looping applies to steps alone: a value set from outside is clamped, so 99 becomes 8 and does
  // not wrap.
  lf->SetValue(99);
  EXPECT_EQ(lf->Value(), 8);
  // Narrowing the range pulls the current value in with it, from 8 to 5.
  lf->SetMaxValue(5);
  EXPECT_EQ(lf->Value(), 5);
  // The processor changes what is displayed, while TextValue keeps the unprocessed "one".
  lf->TextValueProcessor = [](const std::string& s) { return "[" + s + "]"; };
  lf->SetValue(1);
  EXPECT_EQ(text->text, "[one]");
  EXPECT_EQ(lf->TextValue, "one");
  // One value only: the first colour of the ramp, no division by zero.
  lf->SetMinValue(5);
  lf->SetValue(5);
  EXPECT_EQ(text->color, engine::Color::black());
  EXPECT_EQ(changes.front(), 1);
}

TEST_F(WidgetsTest, TextFlyRisesFadesAndLetsItsOwnerKnow) {
  struct Owner : engine::Component, TextFlyOwner {
    int cleared = 0;
    void ClearCurrentTextFly() override { ++cleared; }
  };
  canvas(R"({"name": "Fly", "components": [{"type": "RectTransform", "pos": [0, -300]}, {"type": "CanvasGroup"},
             {"type": "TextFly", "delay": 0.5}]})");
  // The owner sits on the canvas object, not on the flying text, so it outlives the text and can
  // be asked afterwards.
  auto& owner = engine().find("C")->addComponent<Owner>();
  auto* fly = comp<TextFly>("C/Fly");
  fly->spinTicket = &owner;
  auto* rt = comp<ui::RectTransform>("C/Fly");
  driver().seconds(0.4);
  // Still within the 0.5 s delay, so the text has not moved. At 1.6 s it has risen 160 units to
  // 400 and is still fully opaque, which shows that the fade follows the rise.
  EXPECT_NEAR(rt->canvasPosition().y, 240, 1e-3f);
  driver().seconds(1.2);
  EXPECT_NEAR(rt->canvasPosition().y, 400, 1e-2f);
  EXPECT_FLOAT_EQ(comp<ui::CanvasGroup>("C/Fly")->alpha, 1);
  driver().seconds(1.5 + 1.6);
  // The text destroys itself when finished, and its owner is told exactly once. An owner that
  // keeps a pointer to the text needs that call to drop it.
  EXPECT_EQ(engine().find("C/Fly"), nullptr);
  EXPECT_EQ(owner.cleared, 1);
}

TEST_F(WidgetsTest, DraggerListSpringsBackIntoItsLimitsWhenLetGo) {
  canvas(R"({"name": "Drag", "components": [{"type": "RectTransform", "size": [600, 800]}, {"type": "Image"},
             {"type": "DraggerScrollRect", "rectList": "Drag/List", "limitUp": 0, "limitDown": 500}],
             "children": [{"name": "List", "components": [{"type": "RectTransform", "size": [600, 1300]}]}]})");
  auto* list = comp<ui::RectTransform>("C/Drag/List");
  auto* dragger = comp<DraggerScrollRect>("C/Drag");
  // The limits fit the sizes: a 1300 high list in an 800 high view can scroll 500. So 700 is 200
  // too far and returns to 500, while -200 returns to 0.
  list->anchoredPosition = {0, 700};
  dragger->drag = true;
  driver().seconds(0.5);
  EXPECT_FLOAT_EQ(list->anchoredPosition.y, 700);  // held: stays
  dragger->drag = false;
  driver().seconds(1);
  EXPECT_NEAR(list->anchoredPosition.y, 500, 0.5f);
  list->anchoredPosition = {0, -200};
  driver().seconds(1);
  EXPECT_NEAR(list->anchoredPosition.y, 0, 0.5f);
  list->anchoredPosition = {0, 250};
  driver().seconds(0.5);
  EXPECT_NEAR(list->anchoredPosition.y, 250, 1e-4f);  // inside the limits: left alone
}

TEST_F(WidgetsTest, CanvasMatchFollowsTheScreenShape) {
  struct Case {
    int w, h;
    float match;
  };
  // The ratios are about 2.17, 1.78, 1.33 and 1.79. Wider screens match by 1 and narrower ones by
  // 0, and the last case shows that a shape slightly off 16:9 still counts as 16:9.
  const Case cases[] = {{2340, 1080, 1}, {1920, 1080, 0.5f}, {1440, 1080, 0}, {1934, 1080, 0.5f}};
  for (const Case& c : cases) {
    // The screen size is set before the canvas is made, so the component finds the final shape
    // when it starts. The layout's own match is 0.5, so the results 1 and 0 can come only from the
    // component.
    engine().setScreenSize(c.w, c.h);
    engine::GameObject* g = make(R"({"name": "Fit", "components": [{"type": "Canvas", "match": 0.5},
                                     {"type": "CustomCanvasScalerMatch"}]})");
    EXPECT_FLOAT_EQ(g->getComponent<ui::Canvas>()->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    engine().destroy(g);
    driver().frames(1);
  }
}

}  // namespace
}  // namespace frontend_test

// The statistics rows and the backdrop pickers: ranges, previews, the menu's recolouring and
// when the choices are stored.
#include <gtest/gtest.h>

#include "core/app.h"
#include "core/sl.h"
#include "core/statistics_name.h"
#include "frontend/list_field.h"
#include "menu/customization_screen.h"
#include "menu/level_select_fixture.h"
#include "menu/statistics_screen.h"
#include "render/camera.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

namespace level_select_test {
namespace {

using StatisticsTest = LevelSelectTest;

// Row i belongs to entry i of AllStatisticsNames: the row's own text is the translated name, and
// its first child holds the count. The names are looked up by the enum entry's text, so that text
// must match a key in the language table.
TEST_F(StatisticsTest, OneRowPerStatisticInEnumOrderWithItsNameAndCount) {
  user().SetStatistics(StatisticsName::BrokenBones, 1234);
  user().SetStatistics(StatisticsName::TotalDismemberments, 7);
  engine::GameObject* screen = openScreen("UI/StatisticsScreen");
  StatisticsScreen& s = *screen->getComponent<StatisticsScreen>();
  ASSERT_EQ(s.Rows().size(), AllStatisticsNames.size());
  // Pins the number of statistics; a new one has to change this line and the last row's index 14
  // further down.
  ASSERT_EQ(s.Rows().size(), 15u);
  for (size_t i = 0; i < AllStatisticsNames.size(); ++i) {
    const StatisticsName name = AllStatisticsNames[i];
    const std::string key(ToString(name));
    SCOPED_TRACE(key);
    ui::Text* row = s.Rows()[i].get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->gameObject().activeInHierarchy());
    EXPECT_EQ(row->text, Sl::GetValue(key));
    EXPECT_EQ(row->gameObject().child(0)->getComponent<ui::Text>()->text, std::to_string(user().GetStatistics(name)));
    // Every statistic has a name of its own in both languages.
    for (const char* language : {"en", "ru"}) {
      std::string text = Sl::GetValue(language, key);
      EXPECT_FALSE(text.empty()) << language;
      // A text equal to its key is taken as a missing translation.
      EXPECT_NE(text, key) << language;
    }
  }
  // The loop compares each row with the same list it was built from; this fixed index also pins
  // the order, with BrokenBones as the fourth entry.
  EXPECT_EQ(s.Rows()[3]->gameObject().child(0)->getComponent<ui::Text>()->text, "1234");
  EXPECT_FALSE(s._statItem->gameObject().activeSelf()) << "the template stays hidden";
  // Rows stack one under the other.
  ui::UiSystem::of(engine())->layout();
  // Positions are read only after the layout pass above. A larger y is higher up, so the first row
  // must lie above the last.
  EXPECT_GT(ui::rectOf(s.Rows()[0]->gameObject())->canvasPosition().y, ui::rectOf(s.Rows()[14]->gameObject())->canvasPosition().y);
}

struct CustomizationTest : LevelSelectTest {
  // The menu's camera, and the screen under a canvas.
  CustomizationScreen& open() {
    // The camera is made before the screen and starts black, so that any recolouring by the screen
    // can be seen against a known colour.
    camera_ = engine().instantiateJson(nlohmann::json::parse(
        R"({"name": "Main Camera", "components": [{"type": "Camera", "background": "#000000"}]})"));
    engine::GameObject* g = openScreen("UI/CustomizationScreen");
    return *g->getComponent<CustomizationScreen>();
  }
  render::Camera& camera() { return *camera_->getComponent<render::Camera>(); }
  // Set by open(), so camera() may be called only after it; each open() points it at the new
  // camera.
  engine::GameObject* camera_ = nullptr;
};

// Settings hold an index from 0, the pickers show that index plus one: 0 is shown as 1, 8 as 9 and
// 2 as 3. The colour pickers end at the size of their palettes.
TEST_F(CustomizationTest, PickersShowTheStoredChoicesOneBased) {
  user().BackGroundColor().SetAndSave(0);
  user().GroundColor().SetAndSave(8);
  user().ParallaxElement().SetAndSave(2);
  CustomizationScreen& s = open();
  EXPECT_EQ(s._backGroundField->Value(), 1);
  EXPECT_EQ(s._groundField->Value(), 9);
  EXPECT_EQ(s._elementField->Value(), 3);
  EXPECT_EQ(s._backGroundField->MaxValue(), static_cast<int>(App::BackGroundColors().size()));
  EXPECT_EQ(s._groundField->MaxValue(), static_cast<int>(App::GroundColors().size()));
  EXPECT_EQ(s._elementField->MaxValue(), 6);
  EXPECT_EQ(s._backGround->color, App::BackGroundColors()[0]);
  EXPECT_EQ(s._ground->color, App::GroundColors()[8]);
  // Opening stores nothing and recolours nothing.
  EXPECT_EQ(camera().backgroundColor(), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(user().GroundColor().GetFromFile(), 8);
}

// Follows one pick through its three places. Index 2 is shown as 3, the next button makes it 4,
// and index 3 then reaches the camera, the preview and the value in memory. The stored value
// remains 2 until Hide writes it.
TEST_F(CustomizationTest, APickRecoloursTheMenuAtOnceAndHidingStoresIt) {
  user().BackGroundColor().SetAndSave(2);
  CustomizationScreen& s = open();
  ASSERT_EQ(s._backGroundField->Value(), 3);
  press(*s._backGroundField->_nextButton);
  EXPECT_EQ(s._backGroundField->Value(), 4);
  EXPECT_EQ(camera().backgroundColor(), App::BackGroundColors()[3]);
  EXPECT_EQ(s._backGround->color, App::BackGroundColors()[3]);
  EXPECT_EQ(user().BackGroundColor().Value(), 3);
  EXPECT_EQ(user().BackGroundColor().GetFromFile(), 2) << "held in memory until the screen hides";
  press(*s._groundField->_prevButton);  // at 1 already: stays
  // From 1 this leads to 2, index 1. Had the press before wrapped round to the last colour, this
  // one would come back to 1 and the index would be 0.
  press(*s._groundField->_nextButton);
  EXPECT_EQ(user().GroundColor().Value(), 1);
  s.Hide(0.1f);
  EXPECT_EQ(user().BackGroundColor().GetFromFile(), 3);
  EXPECT_EQ(user().GroundColor().GetFromFile(), 1);
}

// Whether a setting is stored at all carries meaning here, beyond its value, so writing an
// untouched picker's default on hiding would already be wrong.
TEST_F(CustomizationTest, HidingStoresOnlyWhatThePlayerPickedSoLevelsKeepTheirOwnLook) {
  CustomizationScreen& s = open();
  press(*s._groundField->_nextButton);
  s.Hide(0.1f);
  EXPECT_TRUE(user().GroundColor().IsStored());
  EXPECT_FALSE(user().BackGroundColor().IsStored()) << "never picked: each level shows its own sky";
  EXPECT_FALSE(user().ParallaxElement().IsStored());
}

// Leaving the app skips Hide, so pausing and shutting down each have to write the picks
// themselves. Each round restarts, as the picks stored by the first would otherwise be found by
// the second.
TEST_F(CustomizationTest, TheChoicesAreAlsoStoredWhenTheAppPausesOrQuits) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    restart();
    CustomizationScreen& s = open();
    press(*s._groundField->_nextButton);
    press(*s._elementField->_nextButton);
    // Guards the test: the pick has not reached the store yet, so the 1 read later comes from the
    // pause or the quit.
    ASSERT_EQ(user().GroundColor().GetFromFile(), 0);
    if (quit) engine().shutdown();
    else engine().setApplicationPaused(true);
    EXPECT_EQ(user().GroundColor().GetFromFile(), 1);
    EXPECT_EQ(user().ParallaxElement().GetFromFile(), 1);
  }
}

// The picker's 6 is index 5, which also names the sprite.
TEST_F(CustomizationTest, TheParallaxPreviewShowsThePickedSpriteInShadesOfTheBackground) {
  CustomizationScreen& s = open();
  s._elementField->SetValue(6);
  EXPECT_EQ(user().ParallaxElement().Value(), 5);
  std::vector<ui::Image*> images = s._parallax->getComponentsInChildren<ui::Image>(true);
  ASSERT_EQ(images.size(), 3u);
  const engine::Color c = s._backGround->color;
  // One share for each of the three layers, in child order: a background red of 0.8 gives 0.6, 0.7
  // and 0.8. Only the colour is scaled; alpha stays at 1.
  const float shares[] = {0.75f, 0.875f, 1.0f};
  for (size_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i]->sprite, "ParallaxElementsRuvo/5");
    EXPECT_NEAR(images[i]->color.r, c.r * shares[i], 1e-5f);
    EXPECT_NEAR(images[i]->color.b, c.b * shares[i], 1e-5f);
    EXPECT_EQ(images[i]->color.a, 1.0f);
  }
  s._elementField->SetValue(9);  // past the sprites: held at the last
  EXPECT_EQ(s._elementField->Value(), 6);
}

}  // namespace
}  // namespace level_select_test

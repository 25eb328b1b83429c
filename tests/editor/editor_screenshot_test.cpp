// Headless pictures of the level editor as a player sees it: a rotated item in its handles, two
// items in a forbidden overlap, the options panel, the custom-level list with thumbnails and a
// run on a custom level. Saved in the test's temp folder, and into the folder named by
// STICKFALL_SCREENSHOTS when a developer sets it.
#include <cstdlib>
#include <filesystem>
#include <span>

#include "core/app.h"
#include "core/game_data.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "editor/level_editor.h"
#include "editor/level_editor_options_panel.h"
#include "editor_fixture.h"
#include "run/game.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/window.h"
#include "support/menu_hub.h"
#include "support/screenshot.h"

namespace {

using editor_test::EditorTest;
using engine::Vec3;

class EditorShots : public EditorTest {
 protected:
  std::optional<render::Image> shot(const std::string& name) {
    auto img = testing_support::saveShot(host().window(), dir_.path(), name);
    EXPECT_TRUE(img) << name;
    return img;
  }
  static std::shared_ptr<LevelItemInfo> at(const char* name, float x, float y, float angle = 0, Vec3 scale = {1, 1, 1},
                                           int speed = 0) {
    return std::make_shared<LevelItemInfo>(name, Vec3{x, y, 0}, Vec3{0, 0, angle}, scale, speed, true);
  }
  // A course a player might build: ramps and ground pieces, saws, a spinner, bombs, a crate stack.
  static std::shared_ptr<CustomLevel> course(const std::string& name) {
    auto level = std::make_shared<CustomLevel>(name);
    level->CameraPosition = {14, 4, -30};
    level->CameraOrtho = 12;
    level->LevelItemsInfo = {at("SmallRamp", 8, 0.86f),       at("Platform", 17, 4, 0, {7, 1.2f, 1}),
                             at("Saw", 17, 7.2f, 0, {1, 1, 1}, 20), at("Wedge", 24, 1, 0, {4, 2, 1}),
                             at("Spinner", 30, 6, 0, {1, 1, 1}, 5), at("Bomb", 23.5f, 4.9f),
                             at("Dynamite", 35, 0.7f),              at("CrateStack", 40, 1.5f)};
    return level;
  }
  void openOn(std::shared_ptr<CustomLevel> level) {
    App::CustomLevel() = std::move(level);
    openEditor();
    driver().seconds(0.5);
  }
};

TEST_F(EditorShots, ARotatedItemInItsHandles) {
  openOn(course("Shots"));
  LevelEditor& editor = *engine().findComponent<LevelEditor>();
  LevelItem* platform = editor.LevelItems()[1].get();
  platform->transform().setAngle(12);
  editor.SelectLevelItem(*platform);
  driver().frames(2);
  auto img = shot("editor_handles");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 1280);
}

TEST_F(EditorShots, TwoItemsInAForbiddenOverlapTurnRed) {
  auto level = course("Overlap");
  level->LevelItemsInfo.push_back(at("Crate", 29, 4.5f));  // into the spinner
  openOn(level);
  driver().frames(3);
  LevelEditor& editor = *engine().findComponent<LevelEditor>();
  EXPECT_TRUE(editor.LevelItems().back()->IsIntersected());
  ASSERT_TRUE(shot("editor_overlap"));
}

TEST_F(EditorShots, TheOptionsPanel) {
  openOn(course("Sunny Hills"));
  engine().find("LevelEditor/Canvas/Options")->getComponent<LevelEditorOptionsPanel>();
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/OptionsButton"));
  driver().seconds(0.6);
  ASSERT_TRUE(shot("editor_options"));
}

TEST_F(EditorShots, TheListWithThumbnailsAndARunOnALevel) {
  // Three levels saved from the editor, each with its picture.
  const char* names[] = {"Sunny Hills", "Saw Alley", "Bomb Run"};
  for (int i = 0; i < 3; ++i) {
    auto level = course(names[i]);
    if (i == 1) level->LevelItemsInfo.resize(4);
    if (i == 2) level->LevelItemsInfo.erase(level->LevelItemsInfo.begin(), level->LevelItemsInfo.begin() + 4);
    openOn(level);
    engine().find("LevelEditor/Canvas/Options")->getComponent<LevelEditorOptionsPanel>()->SetLevelName(names[i]);
    engine().findComponent<LevelEditor>()->OnSaveLevelClicked();
  }
  App::CustomLevels()[1]->IsValid = false;  // one the player must still mend
  engine().loadScene("Menu");
  driver().seconds(1);
  ASSERT_TRUE(menu_hub::Open(driver()));
  ASSERT_TRUE(driver().click(menu_hub::kButtons + "Editor"));
  driver().seconds(1);
  for (auto* cell : engine().findComponents<CustomLevelScrollElement>()) EXPECT_TRUE(cell->ShowsThumbnail());
  ASSERT_TRUE(shot("editor_list"));

  App::CustomLevel() = App::CustomLevels()[0];
  App::CurrentLevelName() = "Custom";
  engine().loadScene("Game");
  driver().seconds(1.5);
  ASSERT_TRUE(Game::Instanse);
  ASSERT_TRUE(driver().press("GameHud/Play"));
  driver().seconds(0.5);
  ASSERT_TRUE(driver().release("GameHud/Play"));
  driver().seconds(1.6);
  ASSERT_TRUE(shot("editor_run"));
  GameData::mode = GameMode::Normal;
}

}  // namespace

// The whole game headless from the first scene: the menu's Editor button, a new level named in
// the dialog, three items placed from the palette and moved apart with the handles, Exit saves;
// the list shows the level's thumbnail; after a restart it loads from its file, a tap plays it in
// the game scene to the results (the record "Custom" + name), and their Editor button reopens it.
#include <filesystem>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "editor/level_editor.h"
#include "editor/level_item.h"
#include "editor/level_item_icon.h"
#include "screens/end_screen.h"
#include "run/game.h"
#include "gameplay/score_panel.h"
#include "gameplay/whole_game_fixture.h"
#include "hazards/level.h"
#include "io/data_folder.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "support/menu_hub.h"

namespace {

using engine::Vec2;

struct EditorEndToEnd : whole_game_test::WholeGameTest {
  EditorEndToEnd() : WholeGameTest("editor-end-to-end") {}
  void TearDown() override {
    GameData::mode = GameMode::Normal;
    WholeGameTest::TearDown();
  }
  Vec2 centre(engine::GameObject& g) {
    ui::RectTransform* rt = ui::rectOf(g);
    return rt->localToScreen(rt->rect().center());
  }
  // The palette icon of an item template.
  engine::GameObject* icon(const std::string& item) {
    for (LevelItemIcon* i : engine().findComponents<LevelItemIcon>())
      if (i->Name() == item) return &i->gameObject();
    return nullptr;
  }
  void type(const std::string& text) {
    driver->click("MessageBox(Clone)/Window/NameField");
    driver->type(text);
    driver->click("MessageBox(Clone)/Window/Buttons/Ok");
  }
  std::vector<CustomLevelScrollElement*> cells() { return engine().findComponents<CustomLevelScrollElement>(); }
  void restart() {
    driver.reset();
    host.reset();
    MusicManager::ResetForTests();
    App::ResetForTests();  // a new process
    Game::Clear();
    host = std::make_unique<GameHost>(GameOptions{.dataDir = dir.path() / "files", .headless = true, .clock = &clock});
    driver = std::make_unique<ui::TestDriver>(host->engine(), whole_game_test::kFrame);
  }
};

TEST_F(EditorEndToEnd, BuildSaveListRestartPlayAndReturnToTheEditor) {
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));

  // A new level from the menu.
  ASSERT_TRUE(menu_hub::Open(*driver));
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "Editor"));
  driver->seconds(1);
  ASSERT_TRUE(driver->click("MenuCanvas/CustomLevelsScreen/Panel/Scroll/Content/New"));
  driver->seconds(1);
  type("My Hill");
  ASSERT_TRUE(runUntil([&] { return inScene("LevelEditor"); }, 5));
  driver->seconds(0.5);
  LevelEditor* editor = engine().findComponent<LevelEditor>();
  ASSERT_NE(editor, nullptr);

  // Three items, each dragged by its frame away from the middle where it came in.
  const char* items[] = {"Platform", "Block", "Saw"};
  const Vec2 moves[] = {{400, 60}, {-400, 60}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* g = icon(items[i]);
    ASSERT_NE(g, nullptr) << items[i];
    driver->clickAt(centre(*g));
    driver->frames(2);
    ASSERT_EQ(editor->LevelItems().size(), static_cast<size_t>(i + 1));
    if (moves[i].x != 0) {
      engine::GameObject* frame = engine().find("LevelEditor/Canvas/SelectedItemPanel/Frame");
      Vec2 from = centre(*frame);
      driver->dragFromTo(from, from + moves[i], 10);
    }
  }
  driver->frames(3);
  std::vector<engine::Vec3> placed;
  for (auto& h : editor->LevelItems()) placed.push_back(h->transform().position());
  for (auto& h : editor->LevelItems()) EXPECT_FALSE(h->IsIntersected()) << h->Name();

  // Exit saves.
  ASSERT_TRUE(driver->click("LevelEditor/Canvas/OptionsButton"));
  driver->seconds(0.6);
  ASSERT_TRUE(driver->click("LevelEditor/Canvas/Options/Window/Exit"));
  driver->seconds(1);
  ASSERT_TRUE(driver->click("MessageBox(Clone)/Window/Buttons/Ok"));
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 5));
  const auto file = io::dataFolder() / "CustomLevels" / "My Hill.lvl";
  EXPECT_TRUE(std::filesystem::exists(file));
  ASSERT_EQ(App::CustomLevels().size(), 1u);
  EXPECT_TRUE(App::CustomLevels()[0]->IsValid);

  ASSERT_TRUE(menu_hub::Open(*driver));
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "Editor"));
  driver->seconds(1);
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_TRUE(cells()[0]->ShowsThumbnail());

  // A new process reads it from its file.
  restart();
  host->start();
  ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
  ASSERT_EQ(App::CustomLevels().size(), 1u);
  EXPECT_EQ(App::CustomLevels()[0]->Name, "My Hill");
  EXPECT_EQ(App::CustomLevels()[0]->LevelItemsInfo.size(), 3u);

  // A tap plays it to the results.
  ASSERT_TRUE(menu_hub::Open(*driver));
  ASSERT_TRUE(driver->click(menu_hub::kButtons + "Editor"));
  driver->seconds(1);
  ASSERT_EQ(cells().size(), 1u);
  driver->clickAt(centre(cells()[0]->gameObject()));
  ASSERT_TRUE(runUntil([&] { return inScene("Game") && Game::Instanse; }, 5));
  Game& game = *Game::Instanse.get();
  EXPECT_EQ(App::CurrentLevelName(), "Custom");
  ASSERT_NE(game.Level(), nullptr);
  EXPECT_EQ(game.Level()->Name, "CustomMy Hill");
  ASSERT_TRUE(launchAndWaitForResults()) << "the run never ended";
  const int score = game.ScorePanel()->Score();
  EXPECT_GT(score, 0);
  EXPECT_EQ(App::UserData().GetLevelRecord("CustomMy Hill"), score);

  // The results' Editor button opens the same level again.
  EndScreen* results = engine().findComponent<EndScreen>();
  ui::Button* back = results->_editorButton.get();
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(runUntil([&] { return back->gameObject().activeInHierarchy(); }, 3));
  driver->seconds(1);
  driver->clickAt(centre(back->gameObject()));
  ASSERT_TRUE(runUntil([&] { return inScene("LevelEditor"); }, 5));
  driver->frames(2);
  editor = engine().findComponent<LevelEditor>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->LevelItems().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(editor->LevelItems()[i]->Name(), items[i]);
    EXPECT_NEAR(editor->LevelItems()[i]->transform().position().x, placed[i].x, 1e-3);
    EXPECT_NEAR(editor->LevelItems()[i]->transform().position().y, placed[i].y, 1e-3);
  }
}

}  // namespace

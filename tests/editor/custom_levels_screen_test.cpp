/*
 * Walks through the custom level list as a player would: levels are stored on disk and in
 * App::CustomLevels(), the menu is opened by clicks, and cells and dialogs are then used through
 * their object paths. A launcher put in place by the fixture records which levels would be played
 * instead of starting them. Opening the list switches the global GameData::mode to Editor, so the
 * cases put it back to Normal at their end for those that follow.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/game_data.h"

#include "core/user_data.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "editor/custom_level_select_panel.h"
#include "records/custom_levels_manager.h"
#include "editor/custom_levels_screen.h"
#include "editor_fixture.h"
#include "frontend/menu_screens_manager.h"
#include "frontend/message_box.h"
#include "menu/main_screen.h"
#include "core/sl.h"
#include "io/data_folder.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

using editor_test::EditorTest;

class CustomLevelList : public EditorTest {
 protected:
  CustomLevelList() {
    // The launcher captures this fixture, so the destructor has to clear it; otherwise a later
    // click would call into a destroyed object.
    CustomLevelsScreen::SetLauncher([this](const std::shared_ptr<CustomLevel>& level) { played.push_back(level); });
    camera();
  }
  ~CustomLevelList() override { CustomLevelsScreen::SetLauncher(nullptr); }
  std::shared_ptr<CustomLevel> stored(const std::string& name, int secondsAgo, bool valid = true) {
    auto level = std::make_shared<CustomLevel>(name);
    level->IsValid = valid;
    level->Time = io::DateTime::nowLocal();
    // There are 10,000,000 ticks to a second, so 60 seconds ago means 600,000,000 ticks less. The
    // 64-bit factor keeps larger ages from overflowing an int.
    level->Time.ticks -= int64_t{secondsAgo} * 10'000'000;
    EXPECT_TRUE(CustomLevelsManager::SaveLevel(level.get()));
    App::CustomLevels().push_back(level);
    // The caller gets the same object that is in App::CustomLevels(), so changes made to it before
    // open() are seen by the list.
    return level;
  }
  // The menu's hub and the list, opened through the hub's editor button.
  void open() {
    engine().instantiateJson(nlohmann::json::parse(R"({"name": "MenuCanvas", "components": [
      {"type": "Canvas"}, {"type": "MenuScreensManager", "screens": ["MainScreen", "CustomLevelsScreen"], "showTime": 0.35}],
      "children": [{"template": "UI/MainScreen", "name": "MainScreen"},
                   {"template": "UI/CustomLevelsScreen", "name": "CustomLevelsScreen"}]})"));
    frames(1);
    MenuScreensManager::Instanse->Show<MainScreen>();
    driver().seconds(1);
    ASSERT_TRUE(driver().click("MenuCanvas/MainScreen/Buttons/Row/Editor"));
    driver().seconds(1);
  }
  engine::GameObject& content() { return *engine().find("MenuCanvas/CustomLevelsScreen/Panel/Scroll/Content"); }
  // Leaves out the "New" button, which has no scroll element, and cells that are no longer alive.
  std::vector<CustomLevelScrollElement*> cells() {
    std::vector<CustomLevelScrollElement*> out;
    for (auto& c : content().children())
      if (auto* cell = c->getComponent<CustomLevelScrollElement>(); cell && cell->alive()) out.push_back(cell);
    return out;
  }
  // The index counts all children of the content, not just cells. It agrees with cells() as long
  // as the levels come first and "New" last.
  std::string cellPath(size_t i) {
    return "MenuCanvas/CustomLevelsScreen/Panel/Scroll/Content/" + content().child(i)->name();
  }
  // Gives empty text when no dialog is showing, even if the message object can still be found.
  std::string dialogText() {
    auto* g = engine().find("MessageBox(Clone)/Window/Message");
    return g && MessageBox::IsShowing() ? g->getComponent<ui::Text>()->text : std::string();
  }
  std::vector<std::shared_ptr<CustomLevel>> played;
};

TEST_F(CustomLevelList, WithoutLevelsOnlyTheNewLevelButtonIsListed) {
  open();
  EXPECT_TRUE(engine().find("MenuCanvas/CustomLevelsScreen")->activeSelf());
  EXPECT_EQ(GameData::mode, GameMode::Editor);
  ASSERT_EQ(content().childCount(), 1u);
  EXPECT_EQ(content().child(0)->name(), "New");
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, LevelsAreListedNewestFirstWithTheNewLevelButtonLast) {
  // Stored neither newest first nor oldest first, so the order of storing cannot pass for the
  // sorted one.
  stored("Middle", 60);
  stored("Oldest", 600);
  stored("Newest", 1);
  open();
  auto list = cells();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->Level()->Name, "Newest");
  EXPECT_EQ(list[1]->Level()->Name, "Middle");
  EXPECT_EQ(list[2]->Level()->Name, "Oldest");
  // The cell shows the name in capitals, while the level keeps its own spelling.
  EXPECT_EQ(list[0]->Text(), "NEWEST");
  EXPECT_EQ(content().child(3)->name(), "New");

  auto* rt = ui::rectOf(list[1]->gameObject());
  driver().clickAt(rt->localToScreen(rt->rect().center()));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->Name, "Middle");
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, AnInvalidLevelIsMarkedAndOnlyEditedOrDeleted) {
  auto level = stored("Broken", 1, false);
  open();
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_TRUE(engine().find(cellPath(0) + "/Content/Invalid")->activeSelf());
  // Clicking the cell of a valid level would launch it; here the recorded list has to stay empty.
  driver().click(cellPath(0));
  EXPECT_TRUE(played.empty());
  ASSERT_TRUE(driver().click(cellPath(0) + "/Content/Edit"));
  // Compares pointers: the editor must get the very object from the list and not a copy.
  EXPECT_EQ(App::CustomLevel(), level);
  driver().seconds(2);
  EXPECT_EQ(engine().activeSceneName(), "LevelEditor");
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, DeletingRemovesTheFileTheRecordAndTheCell) {
  stored("Gone", 1);
  stored("Stays", 5);
  // Level records of custom levels are kept under "Custom" plus the name, so deleting has to clear
  // that key too. Otherwise a later level of the same name would inherit the 77.
  App::UserData().SetAndSaveLevelRecord("CustomGone", 77);
  open();
  ASSERT_TRUE(driver().click(cellPath(0) + "/Content/Delete"));
  driver().seconds(1);
  // The dialog quotes the name in capitals, as the cell does.
  EXPECT_EQ(dialogText(), Sl::Format(Sl::GetValue("CustomLevelDeleteDialog"), "GONE"));
  driver().click("MessageBox(Clone)/Window/Buttons/Ok");
  driver().seconds(1);
  EXPECT_FALSE(CustomLevelsManager::CheckLevelExist("Gone"));
  EXPECT_TRUE(CustomLevelsManager::CheckLevelExist("Stays"));
  EXPECT_EQ(App::UserData().GetLevelRecord("CustomGone"), 0);
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_EQ(cells()[0]->Level()->Name, "Stays");
  EXPECT_EQ(App::CustomLevels().size(), 1u);
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, ANewLevelNeedsAFreeNameThenOpensTheEditorUnsaved) {
  stored("Taken", 1);
  open();
  struct Case {
    const char* typed;
    const char* answer;  // dialog key, or "" for the editor
  };
  // The three cases form one conversation and depend on their order. After a refusal the name
  // dialog returns by itself, so the "New" button is clicked only when no dialog is open.
  for (Case c : {Case{"", "LevelEmptyDialog"}, Case{"Taken", "LevelExistsDialog"}, Case{"Fresh Hill", ""}}) {
    SCOPED_TRACE(c.typed);
    if (!MessageBox::IsShowing()) {
      ASSERT_TRUE(driver().click(cellPath(content().childCount() - 1)));
    }
    driver().seconds(1);
    EXPECT_EQ(dialogText(), Sl::GetValue("NameLevelDialog"));
    driver().click("MessageBox(Clone)/Window/NameField");
    driver().type(c.typed);
    driver().click("MessageBox(Clone)/Window/Buttons/Ok");
    driver().seconds(1);
    if (*c.answer) {
      std::string expected = Sl::GetValue(c.answer);
      // This answer has a place for the typed name, so it must be filled in before comparing.
      if (std::string(c.answer) == "LevelExistsDialog") expected = Sl::Format(expected, c.typed);
      EXPECT_EQ(dialogText(), expected);
      driver().click("MessageBox(Clone)/Window/Buttons/Ok");
      driver().seconds(1);  // and the name dialog comes again
    }
  }
  driver().seconds(2);
  EXPECT_EQ(engine().activeSceneName(), "LevelEditor");
  ASSERT_TRUE(App::CustomLevel());
  EXPECT_EQ(App::CustomLevel()->Name, "Fresh Hill");
  EXPECT_FALSE(CustomLevelsManager::CheckLevelExist("Fresh Hill"));  // nothing stored before a save
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, CellsFarOffScreenHideTheirContent) {
  // Level 0 is the newest and comes first, Level 8 is the oldest and ends up far below the visible
  // part.
  for (int i = 0; i < 9; ++i) stored("Level " + std::to_string(i), i);
  open();
  frames(2);
  auto list = cells();
  ASSERT_EQ(list.size(), 9u);
  EXPECT_TRUE(list.front()->gameObject().find("Content")->activeSelf());
  // Only the inner "Content" is switched off. The cell itself stays in the list and keeps its
  // place.
  EXPECT_FALSE(list.back()->gameObject().find("Content")->activeSelf());
  GameData::mode = GameMode::Normal;
}

TEST_F(CustomLevelList, AMissingOrDamagedThumbnailLeavesABlankPicture) {
  auto good = stored("Pictured", 1);
  std::vector<uint8_t> png;
  {
    // A real thumbnail: one the editor would store.
    auto path = std::filesystem::path(STICKFALL_RESOURCES) / "Icons/LevelEditorItemsIconsRenew/Saw.png";
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Set after stored(), so the picture is in the shared object in memory and not in the file
  // written before.
  good->Image = std::make_shared<const std::vector<uint8_t>>(png);
  auto damaged = stored("Damaged", 2);
  // Four bytes are too few even for a PNG signature, so decoding has to fail without upsetting the
  // other cells.
  damaged->Image = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3, 4});
  stored("Plain", 3);
  open();
  frames(2);  // drawn
  auto list = cells();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0]->ShowsThumbnail());
  EXPECT_FALSE(list[1]->ShowsThumbnail());
  EXPECT_FALSE(list[2]->ShowsThumbnail());
  // The picture object stays active in all three cells, with or without a thumbnail to show.
  for (auto* cell : list) EXPECT_TRUE(cell->gameObject().find("Content/Thumb")->activeSelf()) << cell->Name;
  GameData::mode = GameMode::Normal;
}

}  // namespace

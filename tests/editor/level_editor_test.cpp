/*
 * Drives the real editor scene headless and checks how a level passes between the live items in
 * LevelEditor, the record in App::CustomLevel and the .lvl file under CustomLevels. A test that
 * needs a particular level sets App::CustomLevel before openEditor, since the scene picks it up
 * while opening. Opening the options panel copies the items into the record; a save also writes
 * the file and lists the level in App::CustomLevels. A name set in the options panel stays a label
 * until a save succeeds. Dialogs and sliding panels are animated, so tests let simulated time pass
 * before looking at them.
 */
#include <filesystem>

#include "core/user_data.h"
#include "editor/camera_scroll_and_zoom.h"
#include "records/custom_level.h"
#include "records/custom_levels_manager.h"
#include "editor/level_editor.h"
#include "editor/level_editor_item_panel.h"
#include "editor/level_editor_item_properties_panel.h"
#include "editor/level_item_icon.h"
#include "editor/level_editor_options_panel.h"
#include "editor_fixture.h"
#include "frontend/message_box.h"
#include "io/data_folder.h"
#include "render/png.h"
#include "render/sprite_renderer.h"
#include "ui/rect_transform.h"
#include "core/sl.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace {

using editor_test::EditorTest;
using engine::Vec2;
using engine::Vec3;

// The helpers look their objects up in the loaded scene at each call and dereference the result
// unchecked, so cam() and options() may be used only after openEditor().
class Editor : public EditorTest {
 protected:
  CameraScrollAndZoom& cam() { return *engine().findComponent<CameraScrollAndZoom>(); }
  LevelEditorOptionsPanel& options() {
    return *engine().find("LevelEditor/Canvas/Options")->getComponent<LevelEditorOptionsPanel>();
  }
  std::filesystem::path file(const std::string& name) { return io::dataFolder() / "CustomLevels" / (name + ".lvl"); }
  // Gives an empty string unless a message box object exists and MessageBox also reports it as
  // showing, so a comparison with an expected text fails when no dialog is up.
  std::string dialogText() {
    auto* g = engine().find("MessageBox(Clone)/Window/Message");
    return g && MessageBox::IsShowing() ? g->getComponent<ui::Text>()->text : std::string();
  }
  // The second after the tap lets a follow-up dialog come up; the rename test reads one straight
  // after this call.
  void closeDialog() {
    driver().click("MessageBox(Clone)/Window/Buttons/Ok");
    driver().seconds(1);
  }
};

TEST_F(Editor, OpeningWithoutALevelStartsANewOne) {
  LevelEditor& editor = openEditor();
  ASSERT_TRUE(App::CustomLevel());
  EXPECT_EQ(App::CustomLevel()->Name, "CustomLevel");
  EXPECT_TRUE(editor.LevelItems().empty());
  // Compared with the resource folder rather than a fixed number, so a new item template does not
  // break the test, while a template left out of the palette does.
  EXPECT_EQ(editor.TemplateNames().size(), engine().resources().list("LevelEditorItemsRenew").size());
  EXPECT_EQ(editor.TemplateNames().front(), "Platform");  // palette order
}

TEST_F(Editor, OpeningAStoredLevelRebuildsItAndPutsTheCameraAtDepth30) {
  auto level = std::make_shared<CustomLevel>("Stored");
  // Depth -100 differs from the editor's on purpose: x and y must survive the load, while z must
  // come back as -30.
  level->CameraPosition = {12, 4, -100};
  level->CameraOrtho = 9;
  level->StickmanZonePosition = {6, 5, 0.1f};
  // The unknown name stands between two good ones to show that loading goes on after it. Stored
  // entries 0 and 2 become editor items 0 and 1.
  level->LevelItemsInfo = {std::make_shared<LevelItemInfo>("Saw", Vec3{20, 3, 0}, Vec3{0, 0, 45}, Vec3{1, 1, 1}, -7, true),
                           std::make_shared<LevelItemInfo>("Unknown", Vec3{}, Vec3{}, Vec3{1, 1, 1}, 0, true),
                           std::make_shared<LevelItemInfo>("Platform", Vec3{30, 1, 0}, Vec3{}, Vec3{8, 2, 1}, 0, true)};
  App::CustomLevel() = level;
  LevelEditor& editor = openEditor();
  EXPECT_EQ(cam().transform().position(), (Vec3{12, 4, -30}));
  EXPECT_FLOAT_EQ(cam().Camera()->orthographicSize(), 9);
  EXPECT_EQ(editor.StickmanZone()->transform().position(), (Vec3{6, 5, 0.1f}));
  ASSERT_EQ(editor.LevelItems().size(), 2u);  // the unknown one is skipped
  LevelItem* saw = editor.LevelItems()[0].get();
  EXPECT_EQ(saw->Name(), "Saw");
  EXPECT_NEAR(saw->transform().angle(), 45, 1e-4);
  EXPECT_EQ(saw->CurrentSpeed(), -7);
  EXPECT_EQ(editor.LevelItems()[1]->transform().localScale(), (Vec3{8, 2, 1}));
}

// A placed item becomes the selected one, and the Clone and Delete buttons act on the selection,
// so the order of the taps decides which item each step touches.
TEST_F(Editor, PaletteTapsPlaceAtTheCameraAndCloneAndDeleteWork) {
  LevelEditor& editor = openEditor();
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/Palette/Scroll/Content/LevelEditorItemIcon(Clone)"));  // the first icon
  frames(1);
  ASSERT_EQ(editor.LevelItems().size(), 1u);
  LevelItem& platform = *editor.LevelItems()[0];
  EXPECT_EQ(platform.Name(), "Platform");
  EXPECT_EQ(editor.Selected(), &platform);
  EXPECT_FLOAT_EQ(platform.transform().position().x, -2);
  EXPECT_FLOAT_EQ(platform.transform().position().y, -3);

  // Angle and scale are changed from the template's values first, so the clone has to copy the
  // live item and not merely instantiate "Platform" again.
  platform.transform().setAngle(30);
  platform.transform().setLocalScale({7, 2, 1});
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/Properties/Clone"));
  ASSERT_EQ(editor.LevelItems().size(), 2u);
  LevelItem& clone = *editor.LevelItems()[1];
  EXPECT_EQ(editor.Selected(), &clone);
  // The clone lands one unit right and one up from its source: (-2, -3) becomes (-1, -2).
  EXPECT_FLOAT_EQ(clone.transform().position().x, -1);
  EXPECT_FLOAT_EQ(clone.transform().position().y, -2);
  EXPECT_NEAR(clone.transform().angle(), 30, 1e-4);
  EXPECT_EQ(clone.transform().localScale(), (Vec3{7, 2, 1}));

  // The clone is still selected, so it is the one removed. Nothing is selected in its place, and
  // with no selection the properties panel hides.
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/Properties/Delete"));
  frames(1);
  EXPECT_EQ(editor.LevelItems().size(), 1u);
  EXPECT_EQ(editor.Selected(), nullptr);
  EXPECT_FALSE(engine().find("LevelEditor/Canvas/Properties")->activeSelf());
}

TEST_F(Editor, TheSpeedSliderTruncatesAndShowsOnlyForItemsWithASpeed) {
  LevelEditor& editor = openEditor();
  editor.AddLevelItem("Saw");
  frames(1);
  LevelItem& saw = *editor.Selected();
  auto* slider = engine().find("LevelEditor/Canvas/Properties/Slider")->getComponent<ui::Slider>();
  EXPECT_FLOAT_EQ(slider->minValue(), -20);
  EXPECT_FLOAT_EQ(slider->maxValue(), 20);
  // 7.9 tells truncation from rounding, which would give 8.
  slider->setValue(7.9f);
  EXPECT_EQ(saw.CurrentSpeed(), 7);
  EXPECT_EQ(engine().find("LevelEditor/Canvas/Properties/SpeedText")->getComponent<ui::Text>()->text, "SPEED: 7");
  // Adding the crate moves the selection to it, and as it has no speed control the slider
  // disappears.
  editor.AddLevelItem("Crate");
  frames(1);
  EXPECT_FALSE(slider->gameObject().activeSelf());
  editor.SelectLevelItem(saw);
  EXPECT_TRUE(slider->gameObject().activeSelf());
  // Reselecting the saw fills the slider from the item's whole-number speed, so it shows 7 and not
  // the 7.9 set before.
  EXPECT_FLOAT_EQ(slider->value(), 7);
}

// One editor runs through the cases in order, so each starts from the grid the previous one left.
// At 29.9 nothing changes; at 30 the tiling becomes 2400/3 = 800 by 130/3 = 43.3; 60 raises the
// step to 2 with that same tiling; 10 goes straight from step 2 back to 0 and to 2400 by 130.
TEST_F(Editor, TheGridCoarsensAsTheCameraZoomsOut) {
  LevelEditor& editor = openEditor();
  auto* grid = engine().find("LevelEditor/Grid")->getComponent<render::SpriteRenderer>();
  // Read before any zoom change, since the first case expects exactly this value back.
  const Vec2 scene = grid->tiling();
  struct Case {
    float ortho;
    int step;
    float divisor;  // 0: the scene's own tiling
  };
  for (Case c : {Case{29.9f, 0, 0}, Case{30, 1, 3}, Case{60, 2, 3}, Case{10, 0, 1}}) {
    SCOPED_TRACE(c.ortho);
    cam().Camera()->setOrthographicSize(c.ortho);
    frames(1);
    EXPECT_EQ(editor.GridStep(), c.step);
    Vec2 expected = c.divisor == 0 ? scene : Vec2{2400 / c.divisor, 130 / c.divisor};
    EXPECT_NEAR(grid->tiling().x, expected.x, 1e-3);
    EXPECT_NEAR(grid->tiling().y, expected.y, 1e-3);
  }
}

TEST_F(Editor, ThumbnailFramingHoldsTheOriginAndEveryItem) {
  LevelEditor& editor = openEditor();
  EXPECT_FLOAT_EQ(editor.ThumbnailFraming().ortho, 14);  // no items: the new level's size
  LevelItem* platform = editor.LoadItem("Platform");
  // Its editing shape is 0.9 of its size: 20/0.9 x 10/0.9 puts the shape at 10..20 x 10..15.
  platform->SetItem({15, 12.5f, 0}, {}, {10 / 0.9f, 5 / 0.9f, 1}, 0);
  // (Box2D's shapes carry a skin of 0.005.)
  LevelEditor::Framing f = editor.ThumbnailFraming();
  // The framed box spans the item and the origin: 0..20 by 0..15, so its centre is (10, 7.5). The
  // item alone would give x = 15. The ortho size is half the longer side, 20 / 2 = 10.
  EXPECT_NEAR(f.x, 10, 0.011);
  EXPECT_NEAR(f.y, 7.5f, 0.011);
  EXPECT_NEAR(f.ortho, 10, 0.011);
  // Now the origin lies inside the 8 by 2 shape and adds nothing, so the centre is (0, 0) and the
  // size is 8 / 2 = 4.
  platform->SetItem({0, 0, 0}, {}, {8 / 0.9f, 2 / 0.9f, 1}, 0);
  f = editor.ThumbnailFraming();
  EXPECT_NEAR(f.x, 0, 0.011);
  EXPECT_NEAR(f.y, 0, 0.011);
  EXPECT_NEAR(f.ortho, 4, 0.011);
}

TEST_F(Editor, ASaveStoresTheLevelWithAThumbnailAndListsIt) {
  LevelEditor& editor = openEditor();
  editor.LoadItem("Crate")->SetItem({4, 2, 0}, {}, {1, 1, 1}, 0);
  options().SetLevelName("Hill");
  editor.OnSaveLevelClicked();
  ASSERT_TRUE(std::filesystem::exists(file("Hill")));
  // Read back through the manager, so these checks cover what reached the file and not the record
  // still in memory.
  auto stored = CustomLevelsManager::LoadLevels();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]->Name, "Hill");
  ASSERT_TRUE(stored[0]->Image);
  EXPECT_GT(stored[0]->Image->size(), 100u);
  EXPECT_EQ(stored[0]->LevelItemsInfo.size(), 1u);
  EXPECT_FLOAT_EQ(stored[0]->CameraPosition.Z, -30);
  EXPECT_EQ(App::CustomLevels().size(), 1u);
  // Compares pointers: the list must hold the very record being edited, not a copy that later
  // edits would miss.
  EXPECT_EQ(App::CustomLevels()[0], App::CustomLevel());
  EXPECT_TRUE(engine().find("LevelEditor/Grid")->activeSelf());  // shown again after the picture
  auto picture = render::png::decode(*stored[0]->Image);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 480);  // whatever the screen
  EXPECT_EQ(picture->height, 360);
}

// Play has to save before it launches, because the run takes its level from App::CustomLevel.
TEST_F(Editor, PlaySavesAndStartsARunOnTheLevelAsACustomOne) {
  int launched = 0;
  // The counter replaces the real launch, so the editor scene stays loaded for the checks below.
  LevelEditorOptionsPanel::SetPlayLauncher([&] { ++launched; });
  LevelEditor& editor = openEditor();
  editor.LoadItem("Saw")->SetItem({8, 3, 0}, {}, {1, 1, 1}, 10);
  // Starts from a built-in level's name, so the later "Custom" can only have been set by Play.
  App::CurrentLevelName() = App::LevelNames().front();
  options().SetLevelName("Trial");
  options().Play();
  // The launcher is static and the lambda refers to a local variable, so it must be cleared before
  // the test ends. No ASSERT stands between the two calls, as its early return would skip this.
  LevelEditorOptionsPanel::SetPlayLauncher(nullptr);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(App::CurrentLevelName(), "Custom");  // no progress goes to a built-in level
  EXPECT_TRUE(std::filesystem::exists(file("Trial")));
  ASSERT_EQ(App::CustomLevel()->LevelItemsInfo.size(), 1u);
  EXPECT_EQ(App::CustomLevel()->LevelItemsInfo[0]->Speed, 10);
}

TEST_F(Editor, ThePaletteSlidesAwayAndBackAndAnIconWithoutPictureIsInert) {
  LevelEditor& editor = openEditor();
  auto* palette = engine().find("LevelEditor/Canvas/Palette")->getComponent<LevelEditorItemPanel>();
  auto* rt = ui::rectOf(palette->gameObject());
  const float home = rt->anchoredPosition.x;
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/Palette/ShowHide"));
  driver().seconds(0.5);
  EXPECT_FALSE(palette->IsShown());
  // Hidden means moved left by the panel's own width; the tolerance of 1 is in interface units.
  EXPECT_NEAR(rt->anchoredPosition.x, home - rt->size().x, 1);
  EXPECT_TRUE(engine().find("LevelEditor/Canvas/Palette/ShowHide/Close")->activeSelf());
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/Palette/ShowHide"));
  driver().seconds(0.5);
  EXPECT_TRUE(palette->IsShown());
  EXPECT_NEAR(rt->anchoredPosition.x, home, 1);

  // An item whose icon picture is missing: the icon stays blank and adds nothing.
  palette->AddItemIcon("NoPictureItem");
  LevelItemIcon* blank = palette->Icons().back().get();
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->Name().empty());
  // Calls the button directly, so the outcome does not depend on where the blank icon lies in the
  // scroll area.
  blank->gameObject().getComponent<ui::Button>()->click();
  EXPECT_TRUE(editor.LevelItems().empty());
}

// The order under test is: write the new file, then remove the old one and move the record. A
// failed write must therefore leave file, record and level name as they were.
TEST_F(Editor, SavesUnderANewNameWriteFirstAndMoveTheRecordOnlyThen) {
  LevelEditor& editor = openEditor();
  UserData& user = App::UserData();
  options().SetLevelName("Old");
  editor.OnSaveLevelClicked();
  // Records of custom levels are keyed by "Custom" plus the level name, so a rename has to carry
  // the score to another key.
  user.SetAndSaveLevelRecord("CustomOld", 321);

  // Same name again: one file, the record stays.
  editor.OnSaveLevelClicked();
  EXPECT_TRUE(std::filesystem::exists(file("Old")));
  EXPECT_EQ(user.GetLevelRecord("CustomOld"), 321);
  EXPECT_EQ(App::CustomLevels().size(), 1u);

  // A folder where the new file must go: the write fails, old file and record stay.
  std::filesystem::create_directories(file("New"));
  options().SetLevelName("New");
  editor.OnSaveLevelClicked();
  EXPECT_TRUE(std::filesystem::exists(file("Old")));
  EXPECT_EQ(user.GetLevelRecord("CustomOld"), 321);
  EXPECT_EQ(user.GetLevelRecord("CustomNew"), 0);
  // The options panel already says "New", but the record keeps the name of the file that really
  // exists.
  EXPECT_EQ(App::CustomLevel()->Name, "Old");
  EXPECT_EQ(App::CustomLevels().size(), 1u);
  EXPECT_EQ(dialogText(), Sl::GetValue("NotEnoughMemoryDialog"));
  closeDialog();

  // The way is free: the new file, then the old one goes and the record moves.
  std::filesystem::remove(file("New"));
  // The name is not set again: the panel kept "New" through the failed save, so a plain retry is
  // enough.
  editor.OnSaveLevelClicked();
  EXPECT_TRUE(std::filesystem::exists(file("New")));
  EXPECT_FALSE(std::filesystem::exists(file("Old")));
  EXPECT_EQ(user.GetLevelRecord("CustomNew"), 321);
  EXPECT_EQ(user.GetLevelRecord("CustomOld"), 0);
  EXPECT_EQ(App::CustomLevel()->Name, "New");
  EXPECT_EQ(App::CustomLevels().size(), 1u);
}

TEST_F(Editor, RenameAsksAgainForEmptyOrTakenNamesAndSetsOnlyTheLabel) {
  openEditor();
  CustomLevel taken("Taken");
  ASSERT_TRUE(CustomLevelsManager::SaveLevel(&taken));
  struct Case {
    const char* typed;
    const char* dialog;  // the answer dialog, or "" when the name is taken up
  };
  // For the empty case nothing is typed at all, so it also shows that the field does not start out
  // holding the current name.
  const Case cases[] = {{"", "LevelEmptyDialog"}, {"Taken", "LevelExistsDialog"}, {"Red Hill", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Set anew each round, so a refused name can be recognised by the label still reading
    // "Before".
    options().SetLevelName("Before");
    options().RenameDialog();
    driver().seconds(1);
    driver().click("MessageBox(Clone)/Window/NameField");
    driver().type(c.typed);
    driver().click("MessageBox(Clone)/Window/Buttons/Ok");
    driver().seconds(1);
    if (*c.dialog) {
      std::string expected = Sl::GetValue(c.dialog);
      // Only this message has a place for the typed name; the others are compared as they are.
      if (std::string(c.dialog) == "LevelExistsDialog") expected = Sl::Format(expected, c.typed);
      EXPECT_EQ(dialogText(), expected);
      closeDialog();
      EXPECT_EQ(dialogText(), Sl::GetValue("RenameLevelDialog"));  // asked again
      // Ends the repeated question; left open, it would still be up when the next case asks for
      // its own dialog.
      driver().click("MessageBox(Clone)/Window/Buttons/Cancel");
      driver().seconds(1);
      EXPECT_EQ(options().LevelName(), "Before");
    } else {
      EXPECT_FALSE(MessageBox::IsShowing());
      EXPECT_EQ(options().LevelName(), c.typed);
    }
  }
  EXPECT_EQ(App::CustomLevel()->Name, "CustomLevel");  // only a save renames the level
}

// Opening the panel brings the record up to date without a save: it gets both items and the
// validity that decides whether Play can be pressed.
TEST_F(Editor, TheOptionsPanelOpensWithTheLevelAndIgnoresAnOpenWhileClosing) {
  LevelEditor& editor = openEditor();
  LevelItem* a = editor.LoadItem("Crate");
  LevelItem* b = editor.LoadItem("Crate");
  a->SetItem({3, 2, 0}, {}, {1, 1, 1}, 0);
  // Only 0.3 apart, so the crates overlap; the frames that follow let the editor notice it before
  // the panel opens.
  b->SetItem({3.3f, 2, 0}, {}, {1, 1, 1}, 0);
  frames(3);
  ASSERT_TRUE(driver().click("LevelEditor/Canvas/OptionsButton"));
  driver().seconds(0.5);
  EXPECT_TRUE(options().gameObject().activeSelf());
  EXPECT_FALSE(App::CustomLevel()->IsValid);  // two crates overlap
  EXPECT_EQ(App::CustomLevel()->LevelItemsInfo.size(), 2u);
  EXPECT_FALSE(engine().find("LevelEditor/Canvas/Options/Window/Play")->getComponent<ui::Button>()->interactable());
  options().Hide();
  // Called with no frame in between, so the closing has only begun. The panel being inactive half
  // a second later shows that the call was dropped and not held back until the close ended.
  options().Show("Other", true);  // while the closing animation runs: nothing
  driver().seconds(0.5);
  EXPECT_FALSE(options().gameObject().activeSelf());
}

TEST_F(Editor, ExitAsksAndCancelKeepsTheEditorWithoutSaving) {
  openEditor();
  // A name no other step writes, so a Kept.lvl on disk could only come from a save made by Exit
  // before the answer.
  options().SetLevelName("Kept");
  options().Exit();
  driver().seconds(1);
  EXPECT_EQ(dialogText(), Sl::GetValue("ExitLevelEditorDialog"));
  driver().click("MessageBox(Clone)/Window/Buttons/Cancel");
  driver().seconds(1);
  EXPECT_FALSE(std::filesystem::exists(file("Kept")));
  EXPECT_EQ(engine().activeSceneName(), "LevelEditor");
}

}  // namespace

/*
 * Draws dialogs and the wallet over a menu in a headless window, saves a picture of each and
 * checks sampled pixels or object states. Each test builds the menu, opens what it wants to see,
 * lets simulated time pass so that animations settle, and then takes the screenshot.
 */
#include <gtest/gtest.h>

#include "engine/fields.h"
#include "frontend/message_box.h"
#include "frontend_fixture.h"
#include "frontend/gui_shop.h"
#include "render/png.h"
#include "ui/layout_file.h"

namespace frontend_test {
namespace {

// Drawn headless at phone size (2340 x 1080); set STICKFALL_SCREENSHOTS to a folder to keep the
// pictures.
class ScreenshotTest : public FrontendTest {
 protected:
  // The pixel coordinates in the tests hold for this size only.
  ScreenshotTest() : FrontendTest(true, 2340, 1080) {}
  // A fatal failure in SetUp keeps the test body from running, so the tests can use window()
  // without checking it again.
  void SetUp() override { ASSERT_TRUE(window() && window()->ok()); }
  engine::Color at(const render::Image& img, int x, int y) { return img.color(x, y); }
  // Compares red, green and blue and ignores alpha. The tolerance is about 10 of 255 steps, just
  // tight enough to tell #F4F1E8 from #FFFFFF, whose reds differ by 11.
  static bool near(engine::Color a, const char* hex) {
    engine::Color b = engine::parseColor(hex, {});
    return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f && std::fabs(a.b - b.b) < 0.04f;
  }
};

TEST_F(ScreenshotTest, ANameDialogOverTheMenu) {
  App::UserData().Coins().SetAndSave(12450);
  make(kScreenWithButtons);
  ui::loadLayout(engine(), "UI/GuiShop");
  driver().frames(1);
  MessageBox::Show(Sl::GetValue("NameLevelDialog"),
                   MessageBoxConfig().SetInputField(true).SetCancelButton(true).SetOkButtonText(Sl::GetValue("Save")));
  driver().seconds(0.6);
  // Typed without clicking the field first, so the dialog must already have given it the focus.
  driver().type("Big Jump 2");
  driver().frames(1);
  auto path = screenshot("dialog_name_field");
  auto img = window()->readFrame();
  ASSERT_TRUE(img);
  EXPECT_TRUE(near(at(*img, 1170, 300), "#F4F1E8"));  // the window's face
  EXPECT_TRUE(near(at(*img, 1170, 575), "#FFFFFF"));  // the name field
  EXPECT_FALSE(near(at(*img, 200, 540), "#8EC9EC"));  // the menu is dimmed
  // file_size throws when the file is missing, so this also proves that the picture was written.
  EXPECT_TRUE(std::filesystem::file_size(path) > 10000);
}

TEST_F(ScreenshotTest, TheWalletOverTheMenu) {
  App::UserData().Coins().SetAndSave(12450);
  App::UserData().CurrenTicket().SetAndSave(3);
  make(kScreenWithButtons);
  ui::loadLayout(engine(), "UI/GuiShop");
  driver().frames(1);
  GuiShop::instance->SetOnTicket(true);
  driver().frames(2);
  screenshot("wallet");
  auto img = window()->readFrame();
  ASSERT_TRUE(img);
  engine::Color pill = at(*img, 2050, 36);  // above the count, inside the coin pill
  // The three channels could add up to 3, so a sum below 1 means a dark pill.
  EXPECT_LT(pill.r + pill.g + pill.b, 1.0f);
  EXPECT_TRUE(near(at(*img, 2340 - 420, 80), "#FFC83D") || near(at(*img, 2340 - 420, 80), "#FFE08A"));  // the coin
  EXPECT_TRUE(near(at(*img, 200, 540), "#8EC9EC"));        // the menu, undimmed
}

TEST_F(ScreenshotTest, ThePauseDialogWithItsSwitches) {
  make(kScreenWithButtons);
  MessageBox::Show(Sl::GetValue("Pause Game"), MessageBoxConfig()
                                                   .SetCancelButton(true)
                                                   .SetCancelButtonText(Sl::GetValue("ToMenu"))
                                                   .SetOkButtonText(Sl::GetValue("Resume"))
                                                   .SetAdditionalButton(true)
                                                   .SetAdditionalButtonText(Sl::GetValue("Editor")));
  // Comes after Show because it changes the dialog that is already open; the Switches row is
  // expected to be active afterwards.
  MessageBox::HideButton(true);
  driver().seconds(0.6);
  driver().press("MessageBox(Clone)/Window/Buttons/Ok");  // held: the press shows
  driver().seconds(0.25);
  screenshot("pause_dialog");
  EXPECT_TRUE(engine().find("MessageBox(Clone)/Window/Switches")->activeSelf());
  // Read while the button is still held, since the press is what shrinks it.
  EXPECT_LT(engine().find("MessageBox(Clone)/Window/Buttons/Ok")->transform().localScale().x, 0.95f);
}

}  // namespace
}  // namespace frontend_test

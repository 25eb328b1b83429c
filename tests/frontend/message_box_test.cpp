/*
 * Drives the modal message box with pointer and keyboard over a small screen whose Play button
 * counts the presses that reach it. The usual path is Show with a MessageBoxConfig, a wait for the
 * opening to end, a click on a button by path, and a wait for the hide to end. The waits matter
 * because callbacks and IsShowing() follow these phases: a dialog that is still hiding counts as
 * showing and refuses a new one. Settings are compared both in memory and as stored.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "frontend/message_box.h"
#include "frontend_fixture.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace frontend_test {
namespace {

class MessageBoxTest : public FrontendTest {
 protected:
  // The dialog needs something beneath it: playClicks shows whether a press got past.
  void SetUp() override {
    make(kScreenWithButtons);
    comp<ui::Button>("Screen/Buttons/Play")->onClick.add([this] { ++playClicks; });
  }
  std::string okPath() const { return "MessageBox(Clone)/Window/Buttons/Ok"; }
  // Also resolves while the button is hidden, which lets a test read its activeSelf().
  std::string cancelPath() const { return "MessageBox(Clone)/Window/Buttons/Cancel"; }
  int playClicks = 0;
};

TEST_F(MessageBoxTest, AnOpenDialogKeepsTheScreenBelowFromBeingPressed) {
  driver().click("Screen/Buttons/Play");
  EXPECT_EQ(playClicks, 1);
  MessageBox::Show("Hello");
  driver().seconds(0.6);
  ASSERT_TRUE(MessageBox::IsShowing());
  // Presses the point where Play is drawn, so whatever lies on top there takes the click. Play has
  // to be on screen, as centerOf() is dereferenced unchecked.
  driver().clickAt(*driver().centerOf("Screen/Buttons/Play"));
  EXPECT_EQ(playClicks, 1);
  EXPECT_FALSE(driver().worldSeesPointer());
  driver().click(okPath());
  driver().seconds(0.6);
  EXPECT_FALSE(MessageBox::IsShowing());
  driver().click("Screen/Buttons/Play");
  EXPECT_EQ(playClicks, 2);
}

TEST_F(MessageBoxTest, ThePageWideLoadingOverlayAlsoTakesThePointer) {
  // Play is clicked by its path here, yet that click also goes through the pointer, so the overlay
  // swallows it.
  engine::GameObject* overlay = engine().instantiate("Loading");
  ASSERT_NE(overlay, nullptr);
  overlay->setActive(true);
  driver().frames(1);
  driver().click("Screen/Buttons/Play");
  EXPECT_EQ(playClicks, 0);
}

TEST_F(MessageBoxTest, CallbacksRunInOrderAndADoubleOkActsOnce) {
  std::vector<std::string> order;
  MessageBoxConfig cfg;
  cfg.SetCancelButton(true)
      .SetOnShowStartAction([&] { order.push_back("show-start"); })
      .SetOnShowEndAction([&] { order.push_back("show-end"); })
      .SetOkAction([&](const std::string&) { order.push_back("ok"); })
      .SetCancelAction([&](const std::string&) { order.push_back("cancel"); })
      .SetOnHideStartAction([&](bool ok, const std::string&) { order.push_back(ok ? "hide-start ok" : "hide-start"); })
      .SetOnHideEndAction([&](bool ok, const std::string&) { order.push_back(ok ? "hide-end ok" : "hide-end"); });
  MessageBox::Show("Delete?", cfg);
  // No frame has run yet: show-start is called inside Show itself, while show-end waits for the
  // opening to finish.
  EXPECT_EQ(order, (std::vector<std::string>{"show-start"}));
  driver().seconds(0.55);
  driver().click(okPath());
  driver().click(okPath());     // lands in the hiding dialog: ignored
  driver().click(cancelPath());
  // The first click runs hide-start and then the action at once, without waiting for the hide. The
  // second OK and the Cancel add nothing.
  EXPECT_EQ(order, (std::vector<std::string>{"show-start", "show-end", "hide-start ok", "ok"}));
  EXPECT_TRUE(MessageBox::IsShowing());  // still hiding
  driver().seconds(0.5);
  EXPECT_FALSE(MessageBox::IsShowing());
  EXPECT_EQ(order.back(), "hide-end ok");
  EXPECT_EQ(order.size(), 5u);
}

TEST_F(MessageBoxTest, OneDialogAtATimeAndChainsOpenFromHideEnd) {
  // Despite its name, secondOk counts dialogs that must not open. Four are tried: from the OK
  // action, from hide start, while the first is open, and 0.3 s into its hide. Only hide end may
  // open the next one, counted by chainedShown.
  int secondOk = 0, chainedShown = 0;
  MessageBoxConfig first;
  first.SetOkAction([&](const std::string&) {
    MessageBox::Show("from the action", MessageBoxConfig().SetOnShowStartAction([&] { ++secondOk; }));
  });
  first.SetOnHideStartAction([&](bool, const std::string&) {
    MessageBox::Show("from hide start", MessageBoxConfig().SetOnShowStartAction([&] { ++secondOk; }));
  });
  first.SetOnHideEndAction([&](bool, const std::string&) {
    MessageBox::Show("chained", MessageBoxConfig().SetOnShowStartAction([&] { ++chainedShown; }));
  });
  MessageBox::Show("first", first);
  MessageBox::Show("dropped", MessageBoxConfig().SetOnShowStartAction([&] { ++secondOk; }));
  driver().seconds(0.6);
  driver().click(okPath());
  driver().seconds(0.3);
  MessageBox::Show("during the hide", MessageBoxConfig().SetOnShowStartAction([&] { ++secondOk; }));
  // Brings the time since the click to 0.6 s, past the end of the hide, so the chained dialog is
  // up.
  driver().seconds(0.3);
  EXPECT_EQ(secondOk, 0);
  EXPECT_EQ(chainedShown, 1);
  EXPECT_TRUE(MessageBox::IsShowing());
  EXPECT_EQ(comp<ui::Text>("MessageBox(Clone)/Window/Message")->text, "chained");
}

TEST_F(MessageBoxTest, DefaultOptionsGiveOneOkButtonWithTheTemplateCaption) {
  // Changes the caption and turns on both extra buttons, so anything this show left behind would
  // be seen in the plain one that follows.
  MessageBox::Show("Plain", MessageBoxConfig().SetCancelButton(true).SetAdditionalButton(true).SetOkButtonText("Buy"));
  driver().seconds(0.6);
  EXPECT_EQ(comp<ui::Text>(okPath() + "/Caption")->text, "Buy");
  EXPECT_EQ(comp<ui::Text>("MessageBox(Clone)/Window/Buttons/Extra/Caption")->text, "");  // never a template default
  driver().click(okPath());
  driver().seconds(0.6);
  MessageBox::Show("Plain");
  driver().seconds(0.6);
  EXPECT_EQ(comp<ui::Text>(okPath() + "/Caption")->text, "OK");
  EXPECT_FALSE(engine().find(cancelPath())->activeSelf());
  EXPECT_FALSE(engine().find("MessageBox(Clone)/Window/Buttons/Extra")->activeSelf());
  EXPECT_FALSE(engine().find("MessageBox(Clone)/Window/NameField")->activeSelf());
}

TEST_F(MessageBoxTest, TheNameFieldKeepsLettersDigitsAndSpacesUpToFortyCharacters) {
  std::string answer;
  MessageBox::Show("Name", MessageBoxConfig().SetInputField(true).SetCancelButton(true).SetOnHideEndAction(
                               [&](bool ok, const std::string& text) { answer = ok ? text : "cancelled"; }));
  driver().seconds(0.6);
  auto* field = comp<ui::InputField>("MessageBox(Clone)/Window/NameField");
  ASSERT_TRUE(field->isFocused());  // focused at once
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"ab-c 1!", "abc 1"},
      {"Уровень №٣\t2", "Уровень ٣2"},  // Cyrillic letters and an Arabic-Indic digit stay; №, tab go
      {"a.b/c\\d", "abcd"},
      {"x\u00A0y", "xy"},  // a no-break space is not the plain space
  };
  for (const Case& c : cases) {
    // Each case starts from an empty field, or the text kept from the last one would be compared
    // too.
    field->setText("", false);
    driver().type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
  }
  field->setText("", false);
  driver().type(std::string(30, 'a'));
  // Dropped characters don't use up the limit: after 30 letters the two dashes vanish, ten of the
  // fifteen b's fit, and five are cut off.
  driver().type("--" + std::string(15, 'b'));
  EXPECT_EQ(field->text(), std::string(30, 'a') + std::string(10, 'b'));
  // The field is full, so this is refused. The limit counts characters, not bytes.
  driver().type("ю");
  EXPECT_EQ(ui::utf8Length(field->text()), 40u);
  // Frees one place: 30 + 9 + 1 makes 40 again, although the last letter takes two bytes in UTF-8.
  driver().pressKey(SDLK_BACKSPACE);
  driver().type("Я");
  EXPECT_EQ(field->text(), std::string(30, 'a') + std::string(9, 'b') + "Я");
  driver().click(okPath());
  driver().seconds(0.6);
  EXPECT_EQ(answer, std::string(30, 'a') + std::string(9, 'b') + "Я");

  // A new show clears the field.
  MessageBox::Show("Again", MessageBoxConfig().SetInputField(true));
  driver().seconds(0.6);
  EXPECT_EQ(field->text(), "");
}

TEST_F(MessageBoxTest, TheSwitchRowFlipsAndStoresTheSettings) {
  // The sound switch also starts or stops the menu music, which is checked below, so the player
  // has to exist first.
  MusicManager::Init();
  // Read rather than assumed, so the test works from either starting value.
  bool soundBefore = App::UserData().Sound().Value();
  MessageBox::Show("Paused");
  MessageBox::HideButton(true);
  driver().seconds(0.6);
  driver().click("MessageBox(Clone)/Window/Switches/Sound");
  EXPECT_EQ(App::UserData().Sound().Value(), !soundBefore);
  EXPECT_EQ(App::UserData().Sound().GetFromFile(), !soundBefore);
  EXPECT_EQ(engine().find("MessageBox(Clone)/Window/Switches/Sound/On")->activeSelf(), !soundBefore);
  EXPECT_EQ(MusicManager::IsMenuMusicPlaying, !soundBefore);
  bool slowBefore = App::UserData().SlowMo().Value();
  driver().click("MessageBox(Clone)/Window/Switches/Slow");
  EXPECT_EQ(App::UserData().SlowMo().GetFromFile(), !slowBefore);
  // The Off mark is the reverse of the setting: if slow was on before, the click turned it off and
  // the mark shows.
  EXPECT_EQ(engine().find("MessageBox(Clone)/Window/Switches/Slow/Off")->activeSelf(), slowBefore);
}

TEST_F(MessageBoxTest, ASceneChangeWhileHidingDropsTheHideEnd) {
  engine().registerScene("Other", [](engine::Engine&) {});
  int hideEnds = 0;
  MessageBox::Show("Bye", MessageBoxConfig().SetOnHideEndAction([&](bool, const std::string&) { ++hideEnds; }));
  driver().seconds(0.6);
  driver().click(okPath());
  // Loaded straight after the click, while the dialog is still hiding. It goes away with its
  // scene, and its pending hide end is never called, even after a full second.
  engine().loadScene("Other");
  driver().seconds(1);
  EXPECT_EQ(hideEnds, 0);
  EXPECT_FALSE(MessageBox::IsShowing());
  EXPECT_EQ(MessageBox::Instance(), nullptr);
  // With no instance left, Show has to create a dialog in the new scene, and it counts as showing
  // at once.
  MessageBox::Show("New scene, new dialog");
  EXPECT_TRUE(MessageBox::IsShowing());
}

}  // namespace
}  // namespace frontend_test

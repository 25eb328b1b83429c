// The menu's remote notice on the first start of the process: which notice applies, what its
// dialog shows and what OK and cancel do, the reward that follows, and the later menu starts
// that show none. The notices come from a fresh cache in the stored preferences.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/sl.h"
#include "core/user_data.h"
#include "frontend/gui_shop.h"
#include "frontend/message_box.h"
#include "menu/menu_scene_fixture.h"
#include "prefs/process_store.h"
#include "services/zelt_notification.h"
#include "ui/button.h"
#include "ui/text.h"

namespace menu_scene_test {
namespace {

constexpr const char* kOk = "MessageBox(Clone)/Window/Buttons/Ok";
constexpr const char* kCancel = "MessageBox(Clone)/Window/Buttons/Cancel";

struct MenuNoticesTest : MenuSceneTest {
  MenuNoticesTest() : MenuSceneTest("menu-notices") {}

  std::vector<std::string> opened;

  void SetUp() override {
    MenuSceneTest::SetUp();
    sdk::setLinkOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    Sl::ChangeLanguage("en");
    MenuSceneTest::TearDown();
  }
  // The notices text as downloaded just now.
  void cache(const std::string& text) {
    prefs::store().setString(notices_keys::kLoadedCache, text);
    prefs::store().setString(notices_keys::kLastLoad, ZeltNotificate::FormatTime(ZeltNotificate::Now()));
  }
  // Opens the menu and gives the notices a moment; the dialog's text, if one is up.
  std::optional<std::string> openAndLook() {
    MainMenu* menu = openMenu();
    if (!menu) return std::nullopt;
    // The attract loop has nothing to do with the notices: stopped, the frames go faster.
    driver->frames(1);
    menu->stopRoutine(menu->scriptmenu);
    for (engine::GameObject* g : pooled()) engine().destroy(g);
    driver->seconds(1.0);
    return shown();
  }
  std::optional<std::string> shown() {
    MessageBox* box = MessageBox::Instance();
    if (!box || !MessageBox::IsShowing()) return std::nullopt;
    return box->_text ? box->_text->value() : std::string();
  }
  bool cancelShown() {
    MessageBox* box = MessageBox::Instance();
    return box && box->_cancelButton && box->_cancelButton->gameObject().activeSelf();
  }
  // Presses a button of the dialog and lets it close.
  void press(const char* button) {
    driver->seconds(0.6);  // the dialog has come in
    ASSERT_TRUE(driver->click(button));
    driver->seconds(1.0);
  }
  int counter(const std::string& name) { return prefs::store().getInt(notices_keys::kCounterPrefix + name, -99); }
  int coins() { return App::UserData().Coins().Value(); }
};

TEST_F(MenuNoticesTest, TheFirstNoticeThatFitsThePlayerIsShown) {
  struct Case {
    const char* what;
    const char* first;  // the notice under test, before a plain one reading "Fallback"
    const char* language;
    bool firstLevelOwned;
    const char* message;
  };
  const Case cases[] = {
      {"a level not owned", R"({"gameProgress": "1", "text_en": "Tested"})", "en", true, "Fallback"},
      {"past the level list", R"({"gameProgress": "11", "text_en": "Tested"})", "en", true, "Fallback"},
      {"before the level list", R"({"gameProgress": "-1", "text_en": "Tested"})", "en", true, "Fallback"},
      {"an owned level", R"({"gameProgress": "0", "text_en": "Tested"})", "en", true, "Tested"},
      // Not a number reads as 0: the first level, shown while it is owned.
      {"not a number, first level owned", R"({"gameProgress": "two", "text_en": "Tested"})", "en", true, "Tested"},
      {"not a number, first level not owned", R"({"gameProgress": "two", "text_en": "Tested"})", "en", false, "Fallback"},
      {"no text", R"({"header_en": "Header only"})", "en", true, "Fallback"},
      {"en with only ru texts", R"({"header_ru": "Новости", "text_ru": "Текст"})", "en", true, "Fallback"},
      {"ru texts in ru", R"({"header_ru": "Новости", "text_ru": "Текст", "text_en": "Text"})", "ru", true, "Новости\n\nТекст"},
      {"ru without ru texts", R"({"header_en": "News", "text_en": "Text"})", "ru", true, "News\n\nText"},
      {"header and text", R"({"header_en": "News", "text_en": "Text"})", "en", true, "News\n\nText"},
  };
  ASSERT_EQ(App::LevelNames().size(), 11u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainMenu::_firstTime = true;
    Sl::ChangeLanguage(c.language);
    App::UserData().SetAndSaveItemBuyStatus(App::LevelNames().front(), c.firstLevelOwned);
    cache(std::string(c.first) + R"( {"text_en": "Fallback"})");
    EXPECT_EQ(openAndLook().value_or("(none)"), c.message);
    EXPECT_FALSE(cancelShown()) << "no url, no cancel";
    press(kOk);
  }
  App::UserData().SetAndSaveItemBuyStatus(App::LevelNames().front(), true);
}

TEST_F(MenuNoticesTest, OkOnANoticeWithoutLinkMarksItDoneAndPaysOnce) {
  cache(R"({"name": "gift", "shows": "3", "text_en": "A gift", "reward": "500"} {"name": "next", "text_en": "Next"})");
  const int before = coins();
  ASSERT_EQ(openAndLook().value_or("(none)"), "A gift");
  EXPECT_FALSE(cancelShown());
  press(kOk);
  EXPECT_EQ(counter("gift"), 0);
  EXPECT_TRUE(opened.empty());
  // The reward follows in its own dialog, paid into the stored coins and shown by the wallet.
  EXPECT_EQ(shown().value_or("(none)"), Sl::Format(Sl::GetValue("Reward"), 500));
  EXPECT_EQ(coins(), before + 500);
  ASSERT_TRUE(GuiShop::instance);
  EXPECT_EQ(GuiShop::instance->Coins(), before + 500);
  press(kOk);
  // No second notice in this process, neither now nor at the next menu start.
  driver->seconds(2.0);
  EXPECT_FALSE(shown());
  EXPECT_EQ(counter("next"), 1);
  EXPECT_FALSE(openAndLook());
  EXPECT_EQ(coins(), before + 500);
}

TEST_F(MenuNoticesTest, ALinkAddsCancelAndOkOpensIt) {
  cache(R"({"name": "store", "text_en": "Rate us", "url": "https://example.org/rate", "reward": "20"})");
  const int before = coins();
  ASSERT_EQ(openAndLook().value_or("(none)"), "Rate us");
  EXPECT_TRUE(cancelShown());
  press(kOk);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rate"});
  EXPECT_EQ(counter("store"), 0);
  EXPECT_EQ(coins(), before + 20);
}

TEST_F(MenuNoticesTest, CancelCountsAShowingAndEndsTheNotices) {
  cache(R"({"name": "week", "shows": "2", "text_en": "Week", "url": "https://example.org", "reward": "500"} {"text_en": "Next"})");
  const int before = coins();
  ASSERT_EQ(openAndLook().value_or("(none)"), "Week");
  press(kCancel);
  EXPECT_EQ(counter("week"), 1);
  EXPECT_TRUE(opened.empty());
  driver->seconds(2.0);
  EXPECT_FALSE(shown()) << "neither a reward nor the next notice";
  EXPECT_EQ(coins(), before);
}

TEST_F(MenuNoticesTest, OnlyAPositiveRewardPaysAndAHugeOneSaturates) {
  struct Case {
    const char* reward;
    int coinsBefore;
    int coinsAfter;
    bool rewardDialog;
  };
  const Case cases[] = {
      {"-50", 1000, 1000, false},
      {"0", 1000, 1000, false},
      {"many", 1000, 1000, false},
      {"99999999999", INT_MAX - 10, INT_MAX, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    MainMenu::_firstTime = true;
    App::UserData().Coins().SetAndSave(c.coinsBefore);
    cache(std::string(R"({"text_en": "Notice", "reward": ")") + c.reward + R"("})");
    ASSERT_EQ(openAndLook().value_or("(none)"), "Notice");
    press(kOk);
    EXPECT_EQ(shown().has_value(), c.rewardDialog);
    EXPECT_EQ(coins(), c.coinsAfter);
    if (c.rewardDialog) press(kOk);
  }
}

TEST_F(MenuNoticesTest, ALinkThatIsNotWebOrStoreIsNotOpened) {
  cache(R"({"name": "odd", "text_en": "Odd", "url": "file:///etc/passwd"})");
  ASSERT_EQ(openAndLook().value_or("(none)"), "Odd");
  press(kOk);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(counter("odd"), 0);
}

}  // namespace
}  // namespace menu_scene_test

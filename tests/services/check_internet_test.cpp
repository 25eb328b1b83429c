// The connectivity guard: a failed probe within 10 s of real time stops time and shows the retry
// panel, a success undoes only that stop, disabling keeps the last state.
#include "host/game_host.h"
#include "sdk/http.h"
#include "services/check_internet.h"
#include "services/services_fixture.h"
#include "tween/tweens.h"
#include "ui/layout_file.h"
#include "ui/test_driver.h"

namespace services_test {
namespace {

struct CheckInternetTest : ServicesTest {
  CheckInternet* guard = nullptr;
  engine::GameObject* panel = nullptr;
  std::unique_ptr<tween::Tweens> tweens;  // the retry button's press animation
  std::unique_ptr<ui::TestDriver> driver;

  void SetUp() override {
    ServicesTest::SetUp();
    RegisterGameComponents(*engine);
    tweens = std::make_unique<tween::Tweens>(*engine);
    sdk::setHttp(nullptr);
    driver = std::make_unique<ui::TestDriver>(*engine, kFrame);
    engine::GameObject* root = ui::loadLayout(*engine, "UI/CheckInternet");
    ASSERT_NE(root, nullptr);
    guard = root->getComponent<CheckInternet>();
    panel = root->find("Panel");
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    driver.reset();
    engine->shutdown();
    tweens.reset();
    ServicesTest::TearDown();
    sdk::setHttp(nullptr);
  }
  void online(bool on) { sdk::localHttp()->setOnline(on); }
  float scale() { return engine->time().timeScale; }
};

TEST_F(CheckInternetTest, OfflineFreezesWithinTenSecondsAndRetryUnfreezes) {
  online(false);
  engine->runSeconds(9.9);
  EXPECT_FLOAT_EQ(scale(), 1);  // nothing changes before the first probe
  EXPECT_FALSE(panel->activeSelf());
  engine->runSeconds(0.2);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_TRUE(panel->activeSelf());
  // The retry button probes at once, with time stopped.
  online(true);
  driver->seconds(0.3);  // the panel's entrance
  ASSERT_TRUE(driver->click("CheckInternet(Clone)/Panel/Window/Retry"));
  driver->frames(2);
  EXPECT_FLOAT_EQ(scale(), 1);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CheckInternetTest, DisablingWhileOfflineKeepsItsFreeze) {
  online(false);
  engine->runSeconds(10.2);
  ASSERT_FLOAT_EQ(scale(), 0);
  guard->gameObject().setActive(false);
  online(true);
  engine->runSeconds(25);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_TRUE(panel->activeSelf());
  // Enabled again, the loop starts over and its next success undoes the freeze.
  guard->gameObject().setActive(true);
  engine->runSeconds(10.2);
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(CheckInternetTest, ASuccessNeverOverwritesAnotherPartsTimeScale) {
  struct Case {
    const char* name;
    float before;              // set by another part before the probe
    bool offlineFirst;         // the first probe fails
    std::optional<float> meanwhile;  // set by another part while frozen
    float after;
  };
  const Case cases[] = {
      {"normal speed comes back", 1, true, std::nullopt, 1},
      {"slow motion comes back", 0.25f, true, std::nullopt, 0.25f},
      {"slow motion set while frozen stays", 1, true, 0.25f, 0.25f},
      {"a paused panel is left paused", 0, false, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    engine->time().timeScale = c.before;
    online(!c.offlineFirst);
    guard->ReTry();
    engine->runFrames(2);
    if (c.offlineFirst) EXPECT_FLOAT_EQ(scale(), 0) << c.name;
    if (c.meanwhile) engine->time().timeScale = *c.meanwhile;
    online(true);
    guard->ReTry();
    engine->runFrames(2);
    EXPECT_FLOAT_EQ(scale(), c.after) << c.name;
    EXPECT_FALSE(guard->frozen()) << c.name;
  }
}

TEST(LocalHttp, ServesOnlyCleanNamesFromItsFolder) {
  struct Case {
    const char* url;
    const char* name;
  };
  for (Case c : {Case{"https://cdn.example.org/promo/icon.png", "icon.png"}, Case{"https://example.org/", ""},
                 Case{"https://example.org", ""}, Case{"https://example.org/a/..", ""},
                 Case{"https://example.org/%2e%2e%2fprefs.json", ""}, Case{"https://example.org/x.png?v=2", "x.png"},
                 Case{"https://example.org/.hidden", ""}}) {
    EXPECT_EQ(sdk::servedFileName(c.url), c.name) << c.url;
  }
}

}  // namespace
}  // namespace services_test

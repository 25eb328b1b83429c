// The mystery spell in the whole game on the scripted advert driver: the panel freezes the doll,
// skipping gives the time scale back, a granted advert runs the highlight around the outcome
// pictures on real time and casts the chosen outcome once; an advert not granted leaves the
// panel as it was.
#include <algorithm>
#include <string>
#include <vector>

#include "core/app.h"
#include "engine/clone_name.h"
#include "gameplay/doll.h"
#include "hazards/bomb.h"
#include "hazards/rain_trap.h"
#include "hazards/tornado.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "render/sprite_renderer.h"
#include "run/tools.h"
#include "sdk/analytics.h"
#include "sdk/scripted_ads.h"
#include "ui/canvas_group.h"
#include "whole_game_fixture.h"
#include "support/menu_hub.h"

namespace {

constexpr const char* kPanel = "MysterySpell/Panel";
constexpr const char* kSpin = "MysterySpell/Panel/Window/Spin";
constexpr const char* kSkip = "MysterySpell/Panel/Window/Skip";

struct MysterySpellTest : whole_game_test::WholeGameTest {
  MysterySpellTest() : WholeGameTest("mystery-spell") {}
  sdk::ScriptedAds* scripted = nullptr;

  // Boots on the scripted advert driver and opens the first level's run.
  void toTheRun() {
    scripted = &sdk::installScriptedAds();
    host->start();
    ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
    ASSERT_TRUE(menu_hub::PlayLevel(*driver, App::LevelNames().front()));
    ASSERT_TRUE(runUntil([&] { return inScene("Game") && Tools::instanse; }, 5));
    driver->seconds(1.0);
    sdk::analytics().clearSent();
  }
  Tools& tools() { return *Tools::instanse.get(); }
  float timeScale() { return engine().time().timeScale; }
  bool shown(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    return g && g->activeInHierarchy();
  }
  // The panel opened by the run controller on a doll running at `scale`.
  void openPanel(float scale) {
    tools().SetTimeScale(scale);
    tools().SetPanel();
    driver->frames(1);
  }
  int sent(const std::string& event) {
    const auto& all = sdk::analytics().sent();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }
  template <class T>
  int count() {
    return static_cast<int>(engine().findComponents<T>().size());
  }

  // What the frames did until the panel closed: "k+" when frame k came fully on, "k-" when it
  // went fully off; the real time from the first frame starting to light to the close.
  struct Watched {
    std::vector<std::string> changes;
    double seconds = -1;
    double gameTime = 0;  // game time that passed meanwhile
  };
  Watched watchUntilClosed(double limit) {
    Watched w;
    std::vector<float> last;
    for (auto& f : tools().highlightFrames) last.push_back(f->alpha);
    double started = -1;
    const double game0 = engine().time().time;
    for (double t = 0; t < limit && shown(kPanel); t += whole_game_test::kFrame) {
      driver->frames(1);
      for (size_t k = 0; k < last.size(); ++k) {
        const float a = tools().highlightFrames[k]->alpha;
        if (started < 0 && a > 0) started = engine().time().unscaledTime;
        if (a == 1 && last[k] < 1) w.changes.push_back(std::to_string(k) + "+");
        if (a == 0 && last[k] > 0) w.changes.push_back(std::to_string(k) + "-");
        last[k] = a;
      }
    }
    if (!shown(kPanel) && started >= 0) w.seconds = engine().time().unscaledTime - started;
    w.gameTime = engine().time().time - game0;
    return w;
  }
};

// The sequence a chosen outcome lights: three rounds of every frame and the frames before the
// chosen one, six blinks of the chosen one, then the chosen one on for the enlarging.
std::vector<std::string> Expected(int chosen) {
  std::vector<std::string> out;
  for (int i = 0; i < 3 * 3 + chosen; ++i) {
    out.push_back(std::to_string(i % 3) + "+");
    out.push_back(std::to_string(i % 3) + "-");
  }
  for (int j = 0; j < 6; ++j) out.push_back(std::to_string(chosen) + (j % 2 == 0 ? "+" : "-"));
  out.push_back(std::to_string(chosen) + "+");
  return out;
}

TEST_F(MysterySpellTest, AGrantedAdvertLightsTheFramesOnRealTimeAndCastsTheChosenOutcome) {
  toTheRun();
  struct Case {
    int chosen;
    double seconds;  // waits and fades, then the enlarging
    int tornadoes, rainTraps;
  };
  const Case cases[] = {
      {2, 11 * 0.4 + 6 * 0.2 + 1.5, 0, 1},
      {0, 9 * 0.4 + 6 * 0.2 + 1.5, 1, 1},  // the earlier rain trap stays
  };
  for (const Case& c : cases) {
    tools().finalIndex = c.chosen;
    openPanel(0.2f);
    ASSERT_EQ(timeScale(), 0) << c.chosen;
    ASSERT_TRUE(driver->click(kSpin)) << c.chosen;
    const Watched w = watchUntilClosed(12);
    EXPECT_EQ(w.changes, Expected(c.chosen)) << c.chosen;
    // Each of the 33 or 27 waits and fades and the tween may overrun by part of a frame.
    EXPECT_GT(w.seconds, c.seconds - 2 * whole_game_test::kFrame) << c.chosen;
    EXPECT_LT(w.seconds, c.seconds + 48 * whole_game_test::kFrame) << c.chosen;
    EXPECT_EQ(w.gameTime, 0) << "the doll stays frozen while the roulette runs";
    EXPECT_FALSE(shown(kPanel)) << c.chosen;
    EXPECT_FLOAT_EQ(timeScale(), 0.2f) << c.chosen;
    EXPECT_EQ(count<Tornado>(), c.tornadoes) << c.chosen;
    EXPECT_EQ(count<RainTrap>(), c.rainTraps) << c.chosen;
  }
  EXPECT_EQ(sent("reward_spell"), 2);
}

TEST_F(MysterySpellTest, TheTntOutcomeBeltsSixLimbsWithBombsThatBlowHalfASecondLater) {
  toTheRun();
  tools().finalIndex = 1;
  openPanel(1);
  ASSERT_TRUE(driver->click(kSpin));
  watchUntilClosed(12);
  ASSERT_FALSE(shown(kPanel));
  const double cast = engine().time().time;
  ::Doll* doll = Game::Instanse->Doll();
  ASSERT_EQ(tools().bombs.size(), 6u);
  const size_t limbs[] = {1, 3, 5, 7, 8, 11};
  for (size_t i = 0; i < 6; ++i) {
    Bomb* bomb = tools().bombs[i].get();
    ASSERT_NE(bomb, nullptr);
    // Worn on the limb (at its first child, the neck for the head), shown and ticking.
    engine::GameObject* limb = doll->Dolls[limbs[i]].get();
    EXPECT_TRUE(bomb->gameObject().activeInHierarchy()) << i;
    EXPECT_LT(engine::distance(bomb->transform().position().xy(), limb->transform().position().xy()), 0.3f) << i;
    engine::GameObject* up = bomb->gameObject().parent();
    while (up && up != limb) up = up->parent();
    EXPECT_EQ(up, limb) << i;
    EXPECT_TRUE(bomb->gameObject().getComponent<physics::Body>()->isKinematic()) << i;
    EXPECT_TRUE(bomb->gameObject().getComponent<physics::Collider>()->isTrigger()) << i;
    EXPECT_EQ(engine::withoutCloneSuffix(bomb->gameObject().name()), i == 0 ? "TNT" : "TNT2") << i;
  }
  auto showing = [&] {
    int n = 0;
    for (auto& b : tools().bombs)
      if (b && b->gameObject().activeInHierarchy() && b->gameObject().getComponent<render::SpriteRenderer>()->enabled()) ++n;
    return n;
  };
  runUntil([&] { return engine().time().time - cast >= 0.45; }, 1);
  EXPECT_EQ(showing(), 6);
  runUntil([&] { return engine().time().time - cast >= 0.55; }, 1);
  EXPECT_EQ(showing(), 0) << "all six blew at +0.5 s";
}

TEST_F(MysterySpellTest, ASecondAdvertDuringTheEnlargingRestartsTheSequenceAndCastsOnce) {
  toTheRun();
  tools().finalIndex = 0;
  openPanel(0.2f);
  ASSERT_TRUE(driver->click(kSpin));
  // Until the enlarging: the other pictures are put away.
  ASSERT_TRUE(runUntil([&] { return !tools().highlightFrames[1]->gameObject().activeInHierarchy(); }, 10));
  driver->seconds(1.0);
  ASSERT_TRUE(driver->click(kSpin));
  const Watched w = watchUntilClosed(12);
  EXPECT_EQ(w.changes, Expected(0)) << "the whole sequence again, on all three pictures";
  driver->seconds(3);
  EXPECT_EQ(count<Tornado>(), 1);
  EXPECT_EQ(sent("reward_spell"), 2);
}

TEST_F(MysterySpellTest, AnAdvertNotGrantedLeavesThePanelAsItWas) {
  toTheRun();
  openPanel(0.2f);
  // Closed early; the next advert then fails to load, and at time scale 0 no retry comes.
  scripted->queueShows(sdk::AdFormat::Rewarded, {sdk::ShowScript::ClosedEarly});
  scripted->queueLoads(sdk::AdFormat::Rewarded, {false, false, false, false, false, false});
  for (const char* name : {"closed early", "not ready"}) {
    ASSERT_TRUE(driver->click(kSpin)) << name;
    driver->seconds(3);
    EXPECT_TRUE(shown(kPanel)) << name;
    EXPECT_EQ(timeScale(), 0) << name;
    for (auto& f : tools().highlightFrames) EXPECT_EQ(f->alpha, 0) << name;
    EXPECT_EQ(sent("reward_spell"), 0) << name;
  }
  EXPECT_EQ(scripted->presented(sdk::AdFormat::Rewarded), 1) << "the second had nothing to show";
}

TEST_F(MysterySpellTest, SkippingOrAnOutcomeThatCannotBeCastClosesThePanelAndGivesTheTimeScaleBack) {
  toTheRun();
  struct Case {
    const char* name;
    bool skip;
  };
  const Case cases[] = {{"skip", true}, {"no tornado template", false}};
  tools().toolTornado = "Spells/NoSuchTornado";
  tools().finalIndex = 0;
  for (const Case& c : cases) {
    openPanel(0.2f);
    ASSERT_TRUE(driver->click(c.skip ? kSkip : kSpin)) << c.name;
    if (!c.skip) watchUntilClosed(12);
    driver->frames(1);
    EXPECT_FALSE(shown(kPanel)) << c.name;
    EXPECT_FLOAT_EQ(timeScale(), 0.2f) << "the doll's own scale, not 1: " << c.name;
    EXPECT_EQ(count<Tornado>(), 0) << c.name;
  }
}

}  // namespace

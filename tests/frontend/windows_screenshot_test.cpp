// Headless pictures of the selection window and the results screen over a game scene: the
// effects demo's course with its backdrop, the score and coin HUD, and the real doll, vehicle
// and prop templates. The pictures land in the test's temp folder (and in STICKFALL_SCREENSHOTS
// when set); the checks make sure each shows what a player would see, not a blank frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/user_data.h"
#include "screens/end_screen.h"
#include "frontend/windows_fixture.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "io/atomic_file.h"
#include "render/png.h"

namespace windows_test {
namespace {

constexpr float kGround = -4;  // the demo course's ground line

using ShotRun = testing_support::StandInRun;

// Turns named objects of a template tree (local angles in degrees, local positions).
void pose(nlohmann::json& object, const std::map<std::string, float>& angles) {
  if (!object.is_object()) return;
  if (auto n = object.find("name"); n != object.end() && n->is_string())
    if (auto a = angles.find(n->get<std::string>()); a != angles.end()) object["angle"] = a->second;
  if (auto c = object.find("children"); c != object.end() && c->is_array())
    for (auto& child : *c) pose(child, angles);
}

class WindowsScreenshotTest : public WindowsTest {
 protected:
  void SetUp() override {
    start(STICKFALL_RESOURCES, /*withWindow=*/true);
    user().BackGroundColor().Set(2);
    user().GroundColor().Set(2);
    user().ParallaxElement().Set(1);
    run_ = &engine().createObject("Run").addComponent<ShotRun>();
    GameHooks::Install(run_);
  }
  void TearDown() override {
    GameHooks::Install(nullptr);
    WindowsTest::TearDown();
  }

  // The course, the camera looking at x, and the HUD with a score.
  void course(float cameraX, int score) {
    engine::GameObject* demo = engine().instantiate("Demo/EffectsDemo");
    ASSERT_NE(demo, nullptr);
    demo->find("Rider")->setActive(false);
    CameraFollow* follow = demo->getComponentInChildren<CameraFollow>();
    App::SetLevelColors(follow->Camera(), demo);
    engine::GameObject& look = engine().createObject("Look");
    look.transform().setPosition(engine::Vec3{cameraX, kGround + 2.5f, 0});
    follow->SetTarget(&look.transform());
    follow->SetIsFollowTarget(true);
    follow->SetPositionToTarget();

    engine::GameObject* hud = engine().instantiateJson(nlohmann::json::parse(R"({
      "name": "Hud", "components": [{"type": "Canvas", "sortOrder": 10, "match": 0.5}],
      "children": [{"template": "UI/ScorePanel"}]})"));
    run_->panel = hud->getComponentInChildren<ScorePanel>();
    run_->panel->SetBestScore(score + 2140);
    run_->panel->AddScore(score, ScoreType::Regular);
    layout("UI/GuiShop");
  }
  Doll* doll(const std::string& name, engine::Vec3 at, float angle, const std::map<std::string, float>& limbs) {
    nlohmann::json tree = *engine().resources().json("DollsRuvo/" + name);
    pose(tree, limbs);
    tree["position"] = {at.x, at.y, at.z};
    tree["angle"] = angle;
    engine::GameObject* g = engine().instantiateJson(tree, engine().find("Run"));
    return g ? g->getComponent<Doll>() : nullptr;
  }
  engine::GameObject* thing(const std::string& name, engine::Vec3 at, float angle = 0) {
    engine::GameObject* g = engine().instantiate(name, engine().find("Run"));
    if (g) {
      g->transform().setPosition(at);
      g->transform().setAngle(angle);
    }
    return g;
  }
  // Runs frames of real time with the world frozen (no physics steps), so the interface
  // animations play while the crash stays as arranged.
  void settle(double seconds) {
    engine().time().timeScale = 0;
    constexpr double kStep = 0.1;  // coarse frames: only the end of each animation is pictured
    for (double t = 0; t < seconds; t += kStep) engine().runFrame(kStep);
  }
  // A picture with colour all over, not one flat fill.
  void expectAPicture(const std::filesystem::path& png) {
    std::optional<std::string> bytes = io::readFile(png);
    ASSERT_TRUE(bytes);
    std::optional<render::Image> img =
        render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 1920);
    EXPECT_EQ(img->height, 1080);
    std::set<uint32_t> colours;
    for (int y = 0; y < img->height; y += 7)
      for (int x = 0; x < img->width; x += 7) {
        const uint8_t* p = img->pixel(x, y);
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      }
    EXPECT_GT(colours.size(), 200u);
  }

  ShotRun* run_ = nullptr;
};

TEST_F(WindowsScreenshotTest, ResultsScreenAfterACrash) {
  course(30, 18460);
  // The crash: the kart on its back by the ramp, the rider thrown beyond it, crates scattered.
  thing("VehiclesRuvo/GoKart", {31.5f, kGround + 1.95f, 0}, 172);
  Doll* rider = doll("Stickman", {26.4f, kGround + 0.3f, 0}, -84,
                     {{"armLU", 120}, {"armLL", 60}, {"armRU", -35}, {"armRL", -70}, {"legLU", 30}, {"legLL", -80},
                      {"legRU", -20}, {"legRL", 25}, {"head", 25}});
  ASSERT_NE(rider, nullptr);
  engine::GameObject* crates = thing("propsVer/Crates", {37, kGround, 0});
  const std::pair<engine::Vec2, float> tumbled[] = {{{-1.6f, 0.5f}, 0},   {{-0.2f, 0.5f}, 12},  {{1.4f, 0.48f}, -8},
                                                    {{3.1f, 0.45f}, 40},  {{-0.9f, 1.5f}, 20}, {{5.0f, 0.5f}, 0}};
  for (size_t i = 0; i < crates->childCount() && i < std::size(tumbled); ++i) {
    engine::Transform& t = crates->child(i)->transform();
    t.setLocalPosition(engine::Vec3{tumbled[i].first, 0});
    t.setLocalAngle(tumbled[i].second);
  }
  rider->TotalAirTime = 3.4f;
  rider->TotalFlipCount = 2;
  rider->TotalBoneBreaksCount = 7;
  rider->TearedParts = {"armRL"};
  user().Coins().SetAndSave(1260);

  EndScreen* screen = layout(end_screen_tuning::kTemplate)->getComponent<EndScreen>();
  std::map<ScoreType, int> scores = {{ScoreType::Regular, 9240}, {ScoreType::BoneBreak, 4200}, {ScoreType::Dismembered, 1500},
                                     {ScoreType::VehicleBreak, 640}, {ScoreType::Air, 1780}, {ScoreType::Flip, 1100}};
  const Goal& goal = App::Goals().at(2);
  screen->Show(rider, thing("VehiclesRuvo/GoKart", {200, kGround, 0})->getComponent<Vehicle>(), scores, &goal, false,
               nullptr, false);
  settle(2.0);
  expectAPicture(screenshot("results_screen"));
}

TEST_F(WindowsScreenshotTest, PropsWindowBeforeARun) {
  course(4, 0);
  // The rider waits on the kart at the start; the prop slot ahead is being filled.
  Vehicle* kart = thing("VehiclesRuvo/GoKart", {0, kGround, 0})->getComponent<Vehicle>();
  ASSERT_NE(kart, nullptr);
  Doll* rider = doll("Stickman", {0, 0, 0}, 0, {});
  ASSERT_FALSE(kart->Poses.empty());
  rider->SetPose(*kart->Poses.front());
  rider->transform().setPosition(rider->transform().position() + engine::Vec3{0, kGround, 0});
  user().Coins().SetAndSave(2750);
  user().SetAndSaveItemBuyStatus("Crates", true);
  user().SetAndSaveItemBuyStatus("Kicker", true);

  Window& w = selectionWindow();
  w.Show(WindowType::Props, {1300, 820});
  settle(1.0);
  expectAPicture(screenshot("selection_window_props"));

  // The characters, scrolled to the top as it opens.
  w.Hide();
  settle(0.5);
  w.Show(WindowType::Doll, {400, 980});
  settle(1.0);
  expectAPicture(screenshot("selection_window_characters"));
}

}  // namespace
}  // namespace windows_test

// Renders the built-in levels headless in the real game scene and writes PNGs into a folder:
//   level_shots OUT_DIR [--vehicle NAME] [LEVEL...] [--run LEVEL...] [--props LEVEL...]
// <Level>.png shows the whole course from the side (a wide camera, no HUD, the prop slots shown);
// <Level>_run.png, for the levels after --run, shows a run at full power just after the rider has
// let go, as the player sees it (on the shop's first vehicle, or the one --vehicle names), and
// prints the rider's speed as it is thrown; <Level>_props.png, for the levels after --props, shows
// the props placement as the player opens it. Without any level name every level of
// "LevelsRenew/" is drawn from the side.
// The player's state lives in a throw-away data folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/app.h"
#include "host/game_host.h"
#include "core/scene_files.h"
#include "engine/engine.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/vehicle.h"
#include "run/game.h"
#include "hazards/level.h"
#include "io/data_folder.h"
#include "physics/body.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "render/renderer.h"
#include "render/window.h"
#include "tween/tweens.h"
#include "ui/test_driver.h"
#include "ui/ui_system.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game's systems on a window of the picture's size.
struct Host {
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<render::Window> window;
  std::unique_ptr<tween::Tweens> tweens;
  std::unique_ptr<physics::World> world;
  std::unique_ptr<ui::UiSystem> ui;
  std::unique_ptr<render::Renderer> renderer;

  Host(int width, int height) {
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock});
    window = std::make_unique<render::Window>(*engine, render::WindowConfig{.width = width, .height = height, .headless = true});
    tweens = std::make_unique<tween::Tweens>(*engine);
    world = std::make_unique<physics::World>(*engine);
    ui = std::make_unique<ui::UiSystem>(*engine);
    renderer = std::make_unique<render::Renderer>(*engine, *window);
    ui->attachRenderer(*renderer);
    RegisterGameComponents(*engine);
    RegisterSceneFiles(*engine);
  }
  ~Host() {
    engine->shutdown();
    ui->detachRenderer();
    renderer.reset();
    ui.reset();
    world.reset();
    tweens.reset();
    window.reset();
    engine.reset();
    MusicManager::ResetForTests();
    App::ResetForTests();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(kFrame);
      engine->runFrame(kFrame);
    }
  }
};

std::string g_vehicle;  // --vehicle; empty: the shop's first

// Opens the game scene on a level with the first doll on the vehicle; nullptr on failure.
Game* openLevel(Host& host, const std::string& level, int settleFrames) {
  // A fresh install: no backdrop chosen, so each level shows its own look.
  App::Init();
  prefs::store().setInt("NumberShowReward", 1 << 20);  // no trial offer over the course
  App::CurrentLevelName() = level;
  Game::Clear();
  Game::_dollName = App::DollNames().empty() ? "" : App::DollNames().front();
  Game::_vehicleName = g_vehicle;
  for (const std::string& v : App::VehicleNames())
    if (g_vehicle.empty() && v != "None") {
      Game::_vehicleName = v;
      break;
    }
  Game::SeedForTests = 7;
  host.engine->loadScene("Game");
  for (int i = 0; i < 300 && !(Game::Instanse && !Loading::IsVisible()); ++i) host.frames(1);
  host.frames(settleFrames);
  return Game::Instanse.get();
}

// The left and right ends of what the level holds, from the bounds of its sprites.
// The left and right ends of the course: the positions of the level's pieces (not the backdrop's).
std::pair<float, float> courseSpan(engine::GameObject& level) {
  float lo = 1e9f, hi = -1e9f;
  for (const auto& child : level.children()) {
    if (child->name() == "Backdrop") continue;
    float x = child->transform().position().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  return {lo, hi};
}

bool sideShot(const std::filesystem::path& out, const std::string& level) {
  Host host(3200, 800);
  Game* game = openLevel(host, level, 60);
  if (!game || !game->Level()) return false;
  for (const char* hud : {"GameHud", "GameHudTop", "GuiShop", "Tools", "ToolsPanels", "RewardScreen", "Game/Main Camera/Vignette"})
    if (engine::GameObject* g = host.engine->find(hud)) g->setActive(false);
  game->Level()->SetPropPlaceholdersVisibility(true);
  if (auto* follow = host.engine->findComponent<CameraFollow>()) follow->setEnabled(false);
  auto [lo, hi] = courseSpan(game->Level()->gameObject());
  render::Camera* cam = render::Camera::main(*host.engine);
  if (!cam) return false;
  const float half = (hi - lo) / 2 + 4;
  const float size = half / 4.0f;  // the picture is four times as wide as high
  cam->transform().setPosition({(lo + hi) / 2, size - 2, -10});
  cam->setOrthographicSize(size);
  host.frames(40);
  return host.window->saveScreenshot(out / (level + ".png"));
}

bool runShot(const std::filesystem::path& out, const std::string& level) {
  Host host(1280, 720);
  Game* game = openLevel(host, level, 360);  // the HUD is in and the goal banner has gone
  if (!game || !game->Doll()) return false;
  // As the play button's release does: the hint goes, the run starts at the bar's power.
  game->HideTip();
  game->StartSimulation(1.0f);
  // The vehicle's top speed on the way (its body that moves the fastest, in x).
  float vehicleTop = 0;
  int i = 0;
  for (; i < 900 && game->Doll() && !game->Doll()->LeftVehicle(); ++i) {
    host.frames(1);
    if (Vehicle* v = game->Vehicle())
      for (physics::Body* b : v->gameObject().getComponentsInChildren<physics::Body>())
        vehicleTop = std::max(vehicleTop, std::abs(b->velocity().x));
  }
  // The rider's speed as it leaves the vehicle, and the fastest it flies in the next half second.
  auto speed = [&] {
    engine::GameObject* spine = game->Doll() ? game->Doll()->TransformToFollow.get() : nullptr;
    physics::Body* body = spine ? spine->getComponent<physics::Body>() : nullptr;
    return body ? std::abs(body->velocity().x) : 0.0f;
  };
  float atLetGo = speed(), fastest = atLetGo;
  for (int k = 0; k < 30; ++k) {
    host.frames(1);
    fastest = std::max(fastest, speed());
  }
  std::printf("%s: the vehicle ran at up to %.1f units/s; the rider let go after %d frames at %.1f units/s "
              "(fastest %.1f in the next half second)\n", level.c_str(), vehicleTop, i, atLetGo, fastest);
  return host.window->saveScreenshot(out / (level + "_run.png"));
}

// The props placement as the player opens it: the props camera's view with the slots and the HUD.
bool propsShot(const std::filesystem::path& out, const std::string& level) {
  Host host(1280, 720);
  Game* game = openLevel(host, level, 180);  // the HUD is in
  if (!game) return false;
  ui::TestDriver driver(*host.engine, kFrame);
  if (!driver.click("GameHud/Props")) return false;
  host.frames(90);  // the camera's move and the markers' pop
  return game->IsPropsMode() && host.window->saveScreenshot(out / (level + "_props.png"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: level_shots OUT_DIR [--vehicle NAME] [LEVEL...] [--run LEVEL...] [--props LEVEL...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::vector<std::string> sides, runs, props;
  std::vector<std::string>* list = &sides;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--run") list = &runs;
    else if (a == "--props") list = &props;
    else if (a == "--vehicle" && i + 1 < argc) g_vehicle = argv[++i];
    else list->push_back(a);
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path(ec) / ("stickfall-level-shots-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data, ec);
  std::filesystem::create_directories(data, ec);
  io::setDataFolder(data);
  prefs::openStore(data / "prefs.json");
  if (sides.empty() && runs.empty() && props.empty()) {
    engine::Engine probe;
    sides = probe.resources().list("LevelsRenew");
  }
  bool ok = true;
  for (const std::string& level : sides) {
    bool done = sideShot(out, level);
    std::printf("%s %s.png\n", done ? "wrote" : "FAILED", level.c_str());
    ok = ok && done;
  }
  for (const std::string& level : props) {
    bool done = propsShot(out, level);
    std::printf("%s %s_props.png\n", done ? "wrote" : "FAILED", level.c_str());
    ok = ok && done;
  }
  for (const std::string& level : runs) {
    bool done = runShot(out, level);
    std::printf("%s %s_run.png\n", done ? "wrote" : "FAILED", level.c_str());
    ok = ok && done;
  }
  std::filesystem::remove_all(data, ec);
  return ok ? 0 : 1;
}

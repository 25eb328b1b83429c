// The menu scene: how soon it is ready after its load request, and what a frame of its attract
// loop costs.
//
//   bench_menu [loads] [cycles]     5 loads and 2 cycles of the attract loop by default
//
// Ready: the scene switched, the hub shown by the screen manager and the first frame drawn, timed
// from the request to the end of that frame (target: at most 200 ms). The request goes to the
// engine directly, so the loading overlay's fixed fade (0.25 s in, 0.5 s hold, 0.25 s out) is not
// in the figure. The level list builds its tiles when it first opens: timed from the hub's request
// to the frame drawn with every tile (same target). Attract frame: the frame's simulation without its
// drawing, over whole cycles of the loop (target: median and p95 at most 2 ms). Frames are 1/60 s
// each on an injected clock and the wall clock is fixed, so every machine plays the same loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/log.h"
#include "engine/wall_clock.h"
#include "frontend/menu_screens_manager.h"
#include "host/game_host.h"
#include "menu/main_menu.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "menu/main_screen.h"
#include "screens/scroll_element.h"

using namespace bench_game;

namespace {

constexpr double kReadyBudgetMs = 200;
constexpr double kAttractBudgetMs = 2;
constexpr double kCycleSeconds = 16.6;

bool hubShown() {
  MenuScreensManager* screens = MenuScreensManager::Instanse.get();
  BaseMenuScreen* current = screens ? screens->Current() : nullptr;
  return dynamic_cast<MainScreen*>(current) && current->gameObject().activeInHierarchy();
}

size_t tiles(engine::Engine& engine) { return engine.findComponents<ScrollElement>().size(); }

// What the menu scene holds: a hub and a level list (a scene without them is timed without).
bool hasHub(engine::Engine& engine) {
  for (const auto& root : engine.roots())
    if (!root->getComponentsInChildren<MainScreen>(true).empty()) return true;
  return false;
}
bool hasLevelList(engine::Engine& engine) {
  for (const auto& root : engine.roots())
    if (!root->getComponentsInChildren<LevelSelectPanel>(true).empty()) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int loads = argc > 1 ? std::atoi(argv[1]) : 5;
  int cycles = argc > 2 ? std::atoi(argv[2]) : 2;
  if (loads <= 0) loads = 5;
  if (cycles <= 0) cycles = 2;
  engine::log::setQuiet(true);
  std::optional<std::string> dataDir = bench_game::freshDataDir();
  if (!dataDir) return 1;
  engine::ManualClock clock;
  engine::ManualWallClock wall;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = true, .clock = &clock, .wallClock = &wall});
  engine::Engine& engine = host.engine();
  App::Init();
  const size_t levels = App::LevelNames().size();

  // Ready after the request, from another scene each time (the first load warms the caches).
  std::vector<double> readyMs, listMs;
  bool allReady = true, hub = false, list = false;
  for (int i = 0; i <= loads && allReady; ++i) {
    engine.loadScene("First");
    engine.runFrames(2, kFrame);
    auto t0 = Clock::now();
    engine.loadScene("Menu");
    bool ready = false, switched = false;
    for (int f = 0; f < 30 && !ready; ++f) {
      engine.runFrame(kFrame);
      // The switch happens at the end of a frame: the next one is the first drawn.
      if (engine.activeSceneName() != "Menu" || !MainMenu::Instance) continue;
      if (!switched) {
        switched = true;
        continue;
      }
      hub = hasHub(engine);
      list = hasLevelList(engine);
      ready = !hub || hubShown();
    }
    auto t1 = Clock::now();
    if (!ready) {
      std::printf("the menu was not ready after 30 frames: the hub is not shown\n");
      allReady = false;
      break;
    }
    if (i > 0) readyMs.push_back(millis(t1 - t0));
    if (!list || !MenuScreensManager::Instanse) continue;
    // The player presses Play: the level list opens and builds its tiles.
    t0 = Clock::now();
    MenuScreensManager::Instanse->Show<LevelsScreen>();
    bool built = false;
    for (int f = 0; f < 30 && !built; ++f) {
      engine.runFrame(kFrame);
      built = tiles(engine) >= levels;
    }
    t1 = Clock::now();
    if (!built) {
      std::printf("the level list was not built after 30 frames: %zu of %zu tiles\n", tiles(engine), levels);
      allReady = false;
      break;
    }
    if (i > 0) listMs.push_back(millis(t1 - t0));
  }
  auto report = [&](const char* what, const std::vector<double>& ms) {
    if (ms.empty()) return;
    double median = percentile(ms, 0.5);
    std::printf("%s: median %.1f ms, max %.1f ms of %zu loads (target %.0f ms): %s\n", what, median,
                *std::max_element(ms.begin(), ms.end()), ms.size(), kReadyBudgetMs, median <= kReadyBudgetMs ? "PASS" : "FAIL");
  };
  if (allReady) {
    report(hub ? "menu ready (hub shown, first frame drawn)" : "menu ready (no hub in the scene, first frame drawn)", readyMs);
    report("level list ready (every tile built, its frame drawn)", listMs);
  }

  // The attract loop from its start, over whole cycles: simulation only.
  engine.loadScene("Menu");
  engine.runFrame(kFrame);
  if (!MainMenu::Instance) {
    std::printf("the menu scene has no controller\n");
    return 1;
  }
  DrawProbe probe;
  engine.addSystem(&probe);
  std::vector<double> frameMs;
  const int frames = static_cast<int>(cycles * kCycleSeconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    engine.runFrame(kFrame);
    auto t1 = Clock::now();
    frameMs.push_back(millis(t1 - t0) - millis(probe.drawEnd - probe.drawStart));
  }
  engine.removeSystem(&probe);
  double median = percentile(frameMs, 0.5), p95 = percentile(frameMs, 0.95);
  std::printf("attract frame simulation: median %.2f ms, p95 %.2f ms, max %.2f ms over %zu frames (%d cycles; target %.0f ms): %s\n",
              median, p95, *std::max_element(frameMs.begin(), frameMs.end()), frameMs.size(), cycles, kAttractBudgetMs,
              median <= kAttractBudgetMs && p95 <= kAttractBudgetMs ? "PASS" : "FAIL");
  return allReady ? 0 : 2;
}

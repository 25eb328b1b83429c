// The frame time of a run, simulation and drawing together, on the busiest built-in level: the
// real game scene headless (HUD, follow camera, backdrop, particles) with a doll on a vehicle
// launched at full power, timed frame by frame against the 16.7 ms budget of 60 frames a second.
//
//   bench_run_frame [seconds]     10 s of run by default
//
// Each frame is split at the drawing: everything up to the tween pass (input, physics steps,
// updates, routines, tweens) is the simulation; the render pass (world, interface, present) is
// the drawing. Headless, drawing is SDL's software renderer on the CPU, so the drawing share
// here is far above what a phone's GPU takes; the simulation share is the same on every target.
//
// The busiest level is the one with the most colliders, bodies and sprites when built. Frames are
// 1/60 s each on an injected clock, so every machine plays the same run; only the wall time of
// each frame is measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app.h"
#include "host/game_host.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "gameplay/score_panel.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "render/sprite_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the frame's drawing begins and ends: added after every other system, its lateFrame
// runs once the tweens are done and its render once the renderer has drawn.
class DrawProbe : public engine::System {
 public:
  void lateFrame() override { drawStart = Clock::now(); }
  void render() override { drawEnd = Clock::now(); }
  Clock::time_point drawStart, drawEnd;
};

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0;

struct Weight {
  std::string level;
  size_t colliders = 0, bodies = 0, sprites = 0;
  size_t total() const { return colliders + bodies + sprites; }
};

Weight weigh(engine::Engine& engine, const std::string& level) {
  Weight w{level};
  if (engine::GameObject* g = engine.instantiate("LevelsRenew/" + level)) {
    w.colliders = g->getComponentsInChildren<physics::Collider>().size();
    w.bodies = g->getComponentsInChildren<physics::Body>().size();
    w.sprites = g->getComponentsInChildren<render::SpriteRenderer>().size();
    engine.destroy(g);
  }
  engine.runFrame(kFrame);
  return w;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  if (seconds <= 0) seconds = 10.0;
  engine::log::setQuiet(true);
  char pattern[] = "/tmp/stickfall-bench-XXXXXX";
  const char* dataDir = mkdtemp(pattern);
  if (!dataDir) {
    std::printf("no temp folder\n");
    return 1;
  }
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = std::string(dataDir) + "/files", .headless = true, .clock = &clock});
  engine::Engine& engine = host.engine();
  App::Init();

  Weight busiest;
  for (const std::string& level : App::LevelNames()) {
    Weight w = weigh(engine, level);
    if (w.total() > busiest.total()) busiest = w;
  }
  if (busiest.level.empty()) {
    std::printf("no built-in level to run\n");
    return 1;
  }
  // A vehicle with poses for the doll, owned.
  for (const std::string& v : App::VehicleNames())
    if (v != "None" && !engine.resources().list("PosesRenewRuvo/" + v).empty()) {
      Game::_vehicleName = v;
      App::UserData().SetAndSaveItemBuyStatus(v, true);
      break;
    }
  App::CurrentLevelName() = busiest.level;
  host.start("Game");
  engine.runFrames(90, kFrame);  // the scene and its HUD
  Game* game = Game::Instanse.get();
  if (!game) {
    std::printf("the game scene did not start\n");
    return 1;
  }
  DrawProbe probe;
  engine.addSystem(&probe);
  engine.random().setSeed(1);  // the scene seeds from the clock; the benchmark plays one run
  game->StartSimulation(1.0f);

  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  std::vector<double> ms, drawMs;
  ms.reserve(static_cast<size_t>(frames));
  drawMs.reserve(static_cast<size_t>(frames));
  auto millis = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    engine.runFrame(kFrame);
    auto t1 = Clock::now();
    ms.push_back(millis(t1 - t0));
    drawMs.push_back(millis(probe.drawEnd - probe.drawStart));
  }
  engine.removeSystem(&probe);
  std::vector<double> simMs(ms.size());
  for (size_t i = 0; i < ms.size(); ++i) simMs[i] = ms[i] - drawMs[i];
  auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
  };
  size_t over = static_cast<size_t>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > kBudgetMs; }));
  double p95 = percentile(ms, 0.95);

  std::printf("run frame on \"%s\" (%zu colliders, %zu bodies, %zu sprites), vehicle \"%s\", %d frames at %dx%d\n",
              busiest.level.c_str(), busiest.colliders, busiest.bodies, busiest.sprites,
              Game::_vehicleName.empty() ? "none" : Game::_vehicleName.c_str(), frames, engine.screenWidth(),
              engine.screenHeight());
  std::printf("  frame ms: mean %.2f, median %.2f, p95 %.2f, p99 %.2f, max %.2f (budget %.1f)\n", mean(ms),
              percentile(ms, 0.5), p95, percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()), kBudgetMs);
  std::printf("    simulation ms: mean %.2f, median %.2f, p95 %.2f (%s)\n", mean(simMs), percentile(simMs, 0.5),
              percentile(simMs, 0.95), percentile(simMs, 0.95) <= kBudgetMs ? "within the budget" : "over the budget");
  std::printf("    drawing ms (software renderer): mean %.2f, median %.2f, p95 %.2f\n", mean(drawMs),
              percentile(drawMs, 0.5), percentile(drawMs, 0.95));
  std::printf("  frames over budget: %zu of %zu (%.1f %%)\n", over, ms.size(),
              100.0 * static_cast<double>(over) / static_cast<double>(ms.size()));
  if (::Doll* d = game->Doll())
    std::printf("  run: score %d, doll at x %.1f\n", game->ScorePanel() ? game->ScorePanel()->Score() : 0,
                d->TransformToFollow ? d->TransformToFollow->transform().position().x : 0.0f);
  // Headless there is no GPU: the drawing timed here is SDL's software renderer on one CPU core.
  // What a device's GPU renderer takes for the same frame is not measured here.
  std::printf("  note: drawing is timed on SDL's software renderer (headless, one CPU core), not on a GPU\n");
  std::printf("  %s (p95 of the whole frame, software drawing included, within the budget)\n",
              p95 <= kBudgetMs ? "PASS" : "FAIL");
  return 0;
}

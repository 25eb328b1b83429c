// The frame time of a run, simulation and drawing together, on the busiest built-in level: the
// real game scene (HUD, follow camera, backdrop, particles) with a doll on a vehicle launched at
// full power, timed frame by frame against the 16.7 ms budget of 60 frames a second.
//
//   bench_run_frame [--window] [--no-record] [seconds]     10 s of run by default
//
// --no-record takes the replay recorder off the run root: the recording's share of the
// simulation time is the difference between the two runs.
//
// Headless (always): the dummy video driver and SDL's software renderer on one CPU core.
// --window also plays the same run in a real window on the OpenGL renderer (it needs a display,
// e.g. a virtual one: `xvfb-run -s "-screen 0 1600x900x24" bench_run_frame --window`). With
// Mesa's CPU rasteriser, drawing there is not a GPU figure either; what a GPU pays for is the
// number of draw calls and texture uploads, printed per frame.
//
// Each frame is split at the drawing: everything up to the tween pass (input, physics steps,
// updates, routines, tweens) is the simulation; the render pass without its present is the
// drawing (with OpenGL mostly queued: the device does the work in the present); the present
// (the copy of the frame to the window, the queue's flush and the swap) is timed on its own.
//
// The busiest level is the one with the most colliders, bodies and sprites when built. Frames are
// 1/60 s each on an injected clock, so every machine plays the same run; only the wall time of
// each frame is measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_game.h"
#include "core/app.h"
#include "host/game_host.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/game_links.h"
#include "run/game.h"
#include "gameplay/score_panel.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "render/frame_stats.h"
#include "render/sprite_renderer.h"
#include "render/window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the frame's drawing begins and ends: added after every other system, its lateFrame
// runs once the tweens are done and its render once the renderer has drawn and presented.
class DrawProbe : public engine::System {
 public:
  void lateFrame() override { drawStart = Clock::now(); }
  void render() override { drawEnd = Clock::now(); }
  Clock::time_point drawStart, drawEnd;
};

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudgetMs = 1000.0 / 60.0;
// Frames at the start of the run left out of the steady figures: the launch's first pictures
// (sparks, the first letters of the score) are made then.
constexpr int kWarmFrames = 60;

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

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

void printSplit(const std::string& what, const std::vector<double>& v) {
  std::printf("    %s ms: mean %.2f, median %.2f, p95 %.2f\n", what.c_str(), mean(v), percentile(v, 0.5),
              percentile(v, 0.95));
}

// One run on the busiest level, headless or in a window; false when it cannot be played.
bool bench(bool windowed, double seconds, bool record) {
  std::optional<std::string> dataDir = bench_game::freshDataDir();
  if (!dataDir) return false;
  App::ResetForTests();  // a fresh data hub on the fresh data folder
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = !windowed, .clock = &clock});
  engine::Engine& engine = host.engine();
  if (!host.window().ok() || (windowed && host.window().headless())) {
    std::printf("windowed: no window can be opened here (no display?)\n");
    return false;
  }
  App::Init();

  Weight busiest;
  for (const std::string& level : App::LevelNames()) {
    Weight w = weigh(engine, level);
    if (w.total() > busiest.total()) busiest = w;
  }
  if (busiest.level.empty()) {
    std::printf("no built-in level to run\n");
    return false;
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
    return false;
  }
  if (!record)
    for (const auto& c : game->gameObject().components())
      if (dynamic_cast<RunRecorder*>(c.get())) engine.destroy(c.get());
  DrawProbe probe;
  engine.addSystem(&probe);
  engine.random().setSeed(1);  // the scene seeds from the clock; the benchmark plays one run
  game->StartSimulation(1.0f);

  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  std::vector<double> ms, simMs, drawMs, presentMs, calls, uploads;
  long long steadyUploads = 0, steadyUploadFrames = 0;
  std::string uploadFrames;  // which frames uploaded, after the first ones
  auto millis = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    engine.runFrame(kFrame);
    auto t1 = Clock::now();
    const render::FrameStats& stats = render::frame_stats::last();
    ms.push_back(millis(t1 - t0));
    simMs.push_back(millis(probe.drawStart - t0));
    presentMs.push_back(stats.presentMs);
    drawMs.push_back(millis(probe.drawEnd - probe.drawStart) - stats.presentMs);
    calls.push_back(static_cast<double>(stats.drawCalls));
    uploads.push_back(static_cast<double>(stats.uploads));
    if (i >= kWarmFrames) {
      steadyUploads += stats.uploads;
      steadyUploadFrames += stats.uploads > 0 ? 1 : 0;
      if (stats.uploads > 0 && steadyUploadFrames <= 24) uploadFrames += " " + std::to_string(i);
    }
  }
  engine.removeSystem(&probe);
  size_t over = static_cast<size_t>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > kBudgetMs; }));
  double p95 = percentile(ms, 0.95);

  std::string renderer = host.window().accelerated() ? "OpenGL renderer" : "software renderer";
  std::printf("%s, %s, %s: run frame on \"%s\" (%zu colliders, %zu bodies, %zu sprites), vehicle \"%s\", %d frames at %dx%d\n",
              windowed ? "windowed" : "headless", record ? "recording" : "not recording", renderer.c_str(), busiest.level.c_str(), busiest.colliders,
              busiest.bodies, busiest.sprites, Game::_vehicleName.empty() ? "none" : Game::_vehicleName.c_str(), frames,
              engine.screenWidth(), engine.screenHeight());
  std::printf("  frame ms: mean %.2f, median %.2f, p95 %.2f, p99 %.2f, max %.2f (budget %.1f)\n", mean(ms),
              percentile(ms, 0.5), p95, percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()), kBudgetMs);
  std::printf("    simulation ms: mean %.2f, median %.2f, p95 %.2f (%s)\n", mean(simMs), percentile(simMs, 0.5),
              percentile(simMs, 0.95), percentile(simMs, 0.95) <= kBudgetMs ? "within the budget" : "over the budget");
  printSplit("drawing (" + renderer + ")", drawMs);
  printSplit("present", presentMs);
  std::printf("  per frame: draw calls median %.0f, p95 %.0f; texture uploads mean %.2f, max %.0f; after the first %d "
              "frames %lld uploads in %lld of %d frames\n",
              percentile(calls, 0.5), percentile(calls, 0.95), mean(uploads),
              *std::max_element(uploads.begin(), uploads.end()), kWarmFrames, steadyUploads, steadyUploadFrames,
              frames - kWarmFrames);
  if (!uploadFrames.empty()) std::printf("    frames with an upload:%s%s\n", uploadFrames.c_str(), steadyUploadFrames > 24 ? " ..." : "");
  std::printf("  frames over budget: %zu of %zu (%.1f %%)\n", over, ms.size(),
              100.0 * static_cast<double>(over) / static_cast<double>(ms.size()));
  if (::Doll* d = game->Doll())
    std::printf("  run: score %d, doll at x %.1f\n", game->ScorePanel() ? game->ScorePanel()->Score() : 0,
                d->TransformToFollow ? d->TransformToFollow->transform().position().x : 0.0f);
  std::printf("  %s (p95 of the whole frame, drawing included, within the budget)\n", p95 <= kBudgetMs ? "PASS" : "FAIL");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false, record = true;
  double seconds = 10.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) windowed = true;
    else if (std::strcmp(argv[i], "--no-record") == 0) record = false;
    else if (double s = std::atof(argv[i]); s > 0) seconds = s;
  }
  engine::log::setQuiet(true);
  // Headless first, on the dummy driver whatever the environment says.
  if (!bench(false, seconds, record)) return 1;
  std::printf("  note: headless drawing is SDL's software renderer on one CPU core, not a GPU\n");
  if (!windowed) return 0;
  // The window on OpenGL without waiting for the display's refresh, so the present times the work.
  setenv("SDL_RENDER_DRIVER", "opengl", 0);
  setenv("vblank_mode", "0", 0);
  if (!bench(true, seconds, record)) return 1;
  std::printf("  note: windowed drawing is OpenGL on the display's device (here Mesa's rasteriser on the CPU)\n");
  return 0;
}

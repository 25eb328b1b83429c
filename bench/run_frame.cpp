// The frame time of a run, simulation and drawing together, on the busiest built-in level: the
// real game scene (HUD, follow camera, backdrop, particles) with a doll on a vehicle launched at
// full power, timed frame by frame against the 16.7 ms budget of 60 frames a second.
//
//   bench_run_frame [--window] [--no-record] [--match] [seconds]     10 s of run by default
//
// --no-record takes the replay recorder off the run root: the recording's share of the
// simulation time is the difference between the two runs.
//
// --match plays the simulated online match on the same level after the single run: two dolls on
// two vehicles, the opponent setting off a second or two after the player, with the match HUD.
// Its simulation and drawing medians are printed beside the single run's.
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
#include "core/game_data.h"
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

using namespace bench_game;

// Frames at the start of the run left out of the steady figures: the launch's first pictures
// (sparks, the first letters of the score) are made then.
constexpr int kWarmFrames = 60;

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

void printSplit(const std::string& what, const std::vector<double>& v) {
  std::printf("    %s ms: mean %.2f, median %.2f, p95 %.2f\n", what.c_str(), mean(v), percentile(v, 0.5),
              percentile(v, 0.95));
}

// The medians one run is compared by.
struct Medians {
  double frame = 0, simulation = 0, drawing = 0;
};

// One run on the busiest level, headless or in a window, alone or as the simulated match; its
// medians, none when it cannot be played.
std::optional<Medians> bench(bool windowed, double seconds, bool record, bool match) {
  std::optional<std::string> dataDir = bench_game::freshDataDir();
  if (!dataDir) return std::nullopt;
  App::ResetForTests();  // a fresh data hub on the fresh data folder
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = !windowed, .clock = &clock});
  engine::Engine& engine = host.engine();
  if (!host.window().ok() || (windowed && host.window().headless())) {
    std::printf("windowed: no window can be opened here (no display?)\n");
    return std::nullopt;
  }
  App::Init();

  Weight busiest = busiestLevel(engine);
  if (busiest.level.empty()) {
    std::printf("no built-in level to run\n");
    return std::nullopt;
  }
  pickVehicle(engine);
  if (match) {
    // The match draws its level and the opponent's doll and vehicle from these lists.
    GameData::mode = GameMode::OnlineFake;
    GameData::listNameLevel = {busiest.level};
    GameData::listNameDoll = engine.resources().list("DollsRuvo");
    GameData::listNameVehicle = {Game::_vehicleName};
    GameData::nameDoll.Set("Bench");
    GameData::nameDollFake = "Rival";
  } else {
    GameData::mode = GameMode::Normal;
  }
  Game::SeedForTests = 1;  // the scene would seed from the clock; the benchmark plays one run
  App::CurrentLevelName() = busiest.level;
  host.start("Game");
  engine.runFrames(90, kFrame);  // the scene and its HUD
  Game* game = Game::Instanse.get();
  if (!game) {
    std::printf("the game scene did not start\n");
    return std::nullopt;
  }
  if (match && !(game->DollFake() && game->VehicleFake())) {
    std::printf("the match has no opponent on a vehicle\n");
    return std::nullopt;
  }
  if (!record)
    for (const auto& c : game->gameObject().components())
      if (dynamic_cast<RunRecorder*>(c.get())) engine.destroy(c.get());
  DrawProbe probe;
  engine.addSystem(&probe);
  engine.random().setSeed(1);
  game->StartSimulation(1.0f);

  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  std::vector<double> ms, simMs, drawMs, presentMs, calls, uploads;
  long long steadyUploads = 0, steadyUploadFrames = 0;
  std::string uploadFrames;  // which frames uploaded, after the first ones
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
  std::printf("%s, %s, %s, %s: run frame on \"%s\" (%zu colliders, %zu bodies, %zu sprites), vehicle \"%s\", %d frames at %dx%d\n",
              windowed ? "windowed" : "headless", match ? "simulated match (two dolls, two vehicles)" : "single run",
              record ? "recording" : "not recording", renderer.c_str(), busiest.level.c_str(), busiest.colliders,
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
  // A doll's position along the course; 0 without one.
  auto at = [](const ::Doll* d) { return d && d->TransformToFollow ? d->TransformToFollow->transform().position().x : 0.0f; };
  if (!match) {
    if (::Doll* d = game->Doll())
      std::printf("  run: score %d, doll at x %.1f\n", game->ScorePanel() ? game->ScorePanel()->Score() : 0, at(d));
  } else {
    std::printf("  match: player %.0f points, doll at x %.1f; opponent %s, %.0f points, doll at x %.1f\n",
                game->GetTotalScoreDoll(), at(game->Doll()), game->isStartSimulateFakeDoll ? "set off" : "never set off",
                game->GetTotalScoreDollFake(), at(game->DollFake()));
  }
  std::printf("  %s (p95 of the whole frame, drawing included, within the budget)\n", p95 <= kBudgetMs ? "PASS" : "FAIL");
  Game::SeedForTests.reset();
  GameData::mode = GameMode::Normal;
  return Medians{percentile(ms, 0.5), percentile(simMs, 0.5), percentile(drawMs, 0.5)};
}

// The two runs' medians side by side.
void printBeside(const char* where, const Medians& single, const Medians& match) {
  std::printf("%s medians, single run vs simulated match (budget %.1f ms):\n", where, kBudgetMs);
  std::printf("  simulation ms: %.2f vs %.2f (%s)\n", single.simulation, match.simulation,
              match.simulation <= kBudgetMs ? "within the budget" : "over the budget");
  std::printf("  drawing ms:    %.2f vs %.2f (%s)\n", single.drawing, match.drawing,
              match.drawing <= kBudgetMs ? "within the budget" : "over the budget");
  std::printf("  frame ms:      %.2f vs %.2f (%s)\n", single.frame, match.frame,
              match.frame <= kBudgetMs ? "within the budget" : "over the budget");
}

// The single run and, with `match`, the match after it; false when a run cannot be played.
bool benchBoth(bool windowed, double seconds, bool record, bool match, const char* where) {
  std::optional<Medians> single = bench(windowed, seconds, record, false);
  if (!single) return false;
  if (!match) return true;
  std::optional<Medians> fake = bench(windowed, seconds, record, true);
  if (!fake) return false;
  printBeside(where, *single, *fake);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false, record = true, match = false;
  double seconds = 10.0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) windowed = true;
    else if (std::strcmp(argv[i], "--no-record") == 0) record = false;
    else if (std::strcmp(argv[i], "--match") == 0) match = true;
    else if (double s = std::atof(argv[i]); s > 0) seconds = s;
  }
  engine::log::setQuiet(true);
  // Headless first, on the dummy driver whatever the environment says.
  if (!benchBoth(false, seconds, record, match, "headless")) return 1;
  std::printf("  note: headless drawing is SDL's software renderer on one CPU core, not a GPU\n");
  if (!windowed) return 0;
  // The window on OpenGL without waiting for the display's refresh, so the present times the work.
  setenv("SDL_RENDER_DRIVER", "opengl", 0);
  setenv("vblank_mode", "0", 0);
  if (!benchBoth(true, seconds, record, match, "windowed")) return 1;
  std::printf("  note: windowed drawing is OpenGL on the display's device (here Mesa's rasteriser on the CPU)\n");
  return 0;
}

// The replay system on the busiest built-in level: a 60 s run recorded in the real game scene,
// saved, then opened as the saved-replay list opens it (both files read, the replay scene rebuilt,
// the clip built) and played at speed 1.
//
//   bench_replay [seconds] [opens]     60 s of run and 5 opens by default
//
// It prints the two files' sizes, the open's time (target: at most 100 ms) and the update time of
// a playback frame (everything but the drawing) against the 16.7 ms of a frame at 60 frames a
// second. Frames are 1/60 s each on an injected clock, so every machine records the same run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_game.h"
#include "host/game_host.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/score_panel.h"
#include "hazards/level.h"
#include "io/data_folder.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"

using namespace bench_game;

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  int opens = argc > 2 ? std::atoi(argv[2]) : 5;
  if (seconds <= 0) seconds = 60.0;
  if (opens <= 0) opens = 5;
  engine::log::setQuiet(true);
  std::optional<std::string> dataDir = bench_game::freshDataDir();
  if (!dataDir) return 1;
  engine::ManualClock clock;
  GameHost host(GameOptions{.dataDir = *dataDir, .headless = true, .clock = &clock});
  engine::Engine& engine = host.engine();
  App::Init();
  Weight busiest = busiestLevel(engine);
  if (busiest.level.empty()) {
    std::printf("no built-in level to run\n");
    return 1;
  }
  pickVehicle(engine);
  App::CurrentLevelName() = busiest.level;
  host.start("Game");
  engine.runFrames(90, kFrame);
  Game* game = Game::Instanse.get();
  RunRecorder* recorder = game ? game->ReplayManager() : nullptr;
  if (!recorder) {
    std::printf("the game scene did not start with a recorder\n");
    return 1;
  }
  engine.random().setSeed(1);
  game->StartSimulation(1.0f);
  engine.runFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);

  // A run that came to rest meanwhile was completed, and the game took its recording.
  std::shared_ptr<Replay> replay = recorder->StopRecord();
  if (!replay) replay = App::Replay();
  if (!replay) {
    std::printf("nothing was recorded\n");
    return 1;
  }
  DismountData data(game->Doll() ? game->Doll()->Name : Game::_dollName, busiest.level, 0, Game::_vehicleName, {},
                    game->ScorePanel() ? game->ScorePanel()->Score() : 0);
  if (game->Level() && !game->Level()->Spawners.empty()) data.SpawnedIds = Level::SpawnIds();
  if (App::ReplayData()) data = *App::ReplayData();
  float recorded = 0;
  for (auto& c : replay->Curves)
    if (!c->Keys.empty()) recorded = std::max(recorded, c->Keys.back().Time);
  size_t keys = 0;
  for (auto& c : replay->Curves) keys += c->Keys.size();
  if (!ReplaySystem::ReplayManager::SaveReplay("bench", replay.get(), &data)) {
    std::printf("the replay could not be saved\n");
    return 1;
  }
  auto size = [](const char* ext) {
    return static_cast<double>(std::filesystem::file_size(io::dataFolder() / (std::string("bench") + ext))) / 1024.0;
  };
  std::printf("replay of %.1f s (of %.0f s asked; a run ends when the doll rests) on \"%s\", vehicle \"%s\": %zu curves, %zu keys, %zu events\n",
              recorded, seconds,
              busiest.level.c_str(), Game::_vehicleName.c_str(), replay->Curves.size(), keys, replay->Events.size());
  std::printf("  files: .rpl %.1f KiB, .add %.2f KiB\n", size(".rpl"), size(".add"));

  // The open, as the list does it: read both files, set the hub's values, switch the scene; the
  // switch happens at the end of the next frame, which builds the run and the clip.
  std::vector<double> openMs;
  for (int i = 0; i < opens; ++i) {
    // From the menu each time, as the list opens it (not timed).
    engine.loadScene("Menu");
    engine.runFrames(3, kFrame);
    auto t0 = Clock::now();
    auto loaded = ReplaySystem::ReplayManager::LoadReplay("bench");
    auto record = ReplaySystem::ReplayManager::LoadReplayAdditionalData("bench");
    if (!loaded || !record) {
      std::printf("the saved replay could not be read\n");
      return 1;
    }
    App::ReplayFromMenu() = true;
    App::ReplayData() = *record;
    App::Replay() = loaded;
    engine.loadScene("Replay");
    auto ready = [] {
      ReplayScene* s = ReplayScene::Instanse.get();
      return s && s->Manager() && s->Manager()->ReplayLength() > 0;
    };
    for (int f = 0; f < 5 && !ready(); ++f) engine.runFrame(kFrame);
    auto t1 = Clock::now();
    ReplayScene* scene = ReplayScene::Instanse.get();
    if (!scene || !scene->Manager() || scene->Manager()->ReplayLength() <= 0) {
      std::printf("the replay scene did not become ready\n");
      return 1;
    }
    openMs.push_back(millis(t1 - t0));
  }
  double openMedian = percentile(openMs, 0.5);
  std::printf("  open (files read, scene rebuilt, clip built): median %.1f ms, max %.1f ms of %d (target 100 ms): %s\n",
              openMedian, *std::max_element(openMs.begin(), openMs.end()), opens,
              openMedian <= 100 ? "PASS" : "FAIL");

  // Playback at speed 1: the frame's update without its drawing.
  engine.runFrames(30, kFrame);
  ReplayScene* scene = ReplayScene::Instanse.get();
  scene->SetPlaying(true);
  DrawProbe probe;
  engine.addSystem(&probe);
  std::vector<double> updateMs;
  const int frames = static_cast<int>(std::min<double>(seconds, 20.0) / kFrame);
  for (int i = 0; i < frames && scene->Manager()->IsPlaying(); ++i) {
    auto t0 = Clock::now();
    engine.runFrame(kFrame);
    auto t1 = Clock::now();
    updateMs.push_back(millis(t1 - t0) - millis(probe.drawEnd - probe.drawStart));
  }
  engine.removeSystem(&probe);
  std::printf("  playback frame update: median %.2f ms, p95 %.2f ms over %zu frames (budget %.1f ms)\n",
              percentile(updateMs, 0.5), percentile(updateMs, 0.95), updateMs.size(), kBudgetMs);
  return 0;
}

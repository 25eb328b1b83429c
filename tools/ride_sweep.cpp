// Sweeps the ride and the crash: every vehicle x pose x seed at full power, on the test course
// (flat ground, a wall) and on built-in levels, headless, in parallel worker processes; prints one
// line per vehicle with what a player would notice before and during the crash:
//
//   ride_sweep [--jobs N] [--seeds N] [--seconds S] [--vehicles A,B] [--courses C,D] [--doll D]
//              [--per-course]
//
// Courses: "test" is the flat course with its wall; any other name is a "LevelsRenew/" level.
// The default: test, Meadow, Orchard, Quarry; 10 seeds; 4 workers; 20 s per run.
//
// Columns (each over every pose, seed and course of the vehicle):
//   pts<go   mean points scored while the rider still grips (before its holders are all gone),
//            up to the vehicle's first impact
//   bone<go  mean bone breaks in the same time
//   airGnd   air awards paid while every unbroken wheel touched ground, in the same time as
//            pts<go (total)
//   flip     runs in which the vehicle went over backwards (frame past 90 degrees nose up)
//            before its first impact
//   letgo    runs in which the rider let go within the run
//   bones    runs with at least one bone break / mean bone breaks per run
//   tears    runs with at least one torn limb / torn limbs in total
//   median   the median run score
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/dismount_scenario.h"
#include "gameplay/doll.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "host/game_host.h"

namespace fs = std::filesystem;

namespace {

struct Args {
  int jobs = 4;
  int seeds = 10;
  float seconds = 20;
  std::string doll = "Stickman";
  std::vector<std::string> vehicles = {"GoKart", "Bicycle", "Scooter", "Motorbike", "Buggy", "Pickup", "RocketSled", "Drone"};
  std::vector<std::string> courses = {"test", "Meadow", "Orchard", "Quarry"};
  bool perCourse = false;
};

std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) out.push_back(item);
  return out;
}

Args parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    if (k == "--per-course") {
      a.perCourse = true;
      continue;
    }
    if (i + 1 >= argc) break;
    std::string v = argv[++i];
    if (k == "--jobs") a.jobs = std::max(1, std::atoi(v.c_str()));
    else if (k == "--seeds") a.seeds = std::max(1, std::atoi(v.c_str()));
    else if (k == "--seconds") a.seconds = std::strtof(v.c_str(), nullptr);
    else if (k == "--doll") a.doll = v;
    else if (k == "--vehicles") a.vehicles = splitList(v);
    else if (k == "--courses") a.courses = splitList(v);
    else std::fprintf(stderr, "unknown option %s\n", k.c_str());
  }
  return a;
}

struct Job {
  int vehicle, course, pose, seed;
};

struct Result {
  int vehicle = 0, course = 0, pose = 0, seed = 0;
  int pointsBeforeLetGo = 0, bonesBeforeLetGo = 0, airOnGround = 0;
  int flipBeforeImpact = 0, letGo = 0, bones = 0, tears = 0, score = 0;
};

Result runOne(const Args& a, const Job& job, const fs::path& dataDir) {
  Result r;
  r.vehicle = job.vehicle;
  r.course = job.course;
  r.pose = job.pose;
  r.seed = job.seed;
  engine::ManualClock clock;
  fs::create_directories(dataDir);
  GameHost host(GameOptions{.dataDir = dataDir, .headless = true, .clock = &clock,
                            .seed = static_cast<uint32_t>(1000 + job.seed)});
  const std::string& course = a.courses[static_cast<size_t>(job.course)];
  ScenarioOptions options{.doll = a.doll, .vehicle = a.vehicles[static_cast<size_t>(job.vehicle)], .pose = job.pose};
  if (course != "test") options.level = course;
  DismountScenario s(host.engine(), options);
  Doll* doll = s.Doll();
  Vehicle* vehicle = s.Vehicle();
  ScorePanel* panel = s.Panel();
  if (!doll || !vehicle || !panel) return r;
  s.Start(1.0f);
  while (s.Time() < a.seconds) {
    s.Step();
    ScenarioOutcome o = s.Outcome();
    if (o.moveEndTime >= 0 && s.Time() - o.moveEndTime >= 1.0) break;
  }
  ScenarioOutcome o = s.Outcome();
  r.pointsBeforeLetGo = o.scoreWhileGripping;
  r.bonesBeforeLetGo = o.boneBreaksWhileGripping;
  r.airOnGround = o.airAwardsOnGround;
  r.flipBeforeImpact = o.flippedBeforeImpact;
  r.letGo = o.gripEndTime >= 0;
  r.bones = doll->TotalBoneBreaksCount;
  r.tears = static_cast<int>(doll->TearedParts.size());
  r.score = panel->Score();
  return r;
}

std::string encode(const Result& r) {
  char line[256];
  std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d %d\n", r.vehicle, r.course, r.pose, r.seed,
                r.pointsBeforeLetGo, r.bonesBeforeLetGo, r.airOnGround, r.flipBeforeImpact, r.letGo, r.bones, r.tears,
                r.score);
  return line;
}

bool decode(const std::string& line, Result& r) {
  return std::sscanf(line.c_str(), "%d %d %d %d %d %d %d %d %d %d %d %d", &r.vehicle, &r.course, &r.pose, &r.seed,
                     &r.pointsBeforeLetGo, &r.bonesBeforeLetGo, &r.airOnGround, &r.flipBeforeImpact, &r.letGo,
                     &r.bones, &r.tears, &r.score) == 12;
}

// Every worker process takes every jobs-th job; its results come back as lines on a pipe.
std::vector<Result> runAll(const Args& a, const std::vector<Job>& jobs) {
  struct Worker {
    pid_t pid;
    FILE* out;
  };
  std::vector<Worker> workers;
  for (int w = 0; w < a.jobs; ++w) {
    int fds[2];
    if (pipe(fds) != 0) break;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      fs::path data = fs::temp_directory_path() / ("ride_sweep_" + std::to_string(getpid()));
      for (size_t i = static_cast<size_t>(w); i < jobs.size(); i += static_cast<size_t>(a.jobs)) {
        std::string line = encode(runOne(a, jobs[i], data));
        if (write(fds[1], line.data(), line.size()) < 0) break;
      }
      close(fds[1]);
      std::error_code ec;
      fs::remove_all(data, ec);
      _exit(0);
    }
    close(fds[1]);
    workers.push_back({pid, fdopen(fds[0], "r")});
  }
  std::vector<Result> results;
  for (Worker& w : workers) {
    char buf[256];
    while (w.out && std::fgets(buf, sizeof buf, w.out)) {
      Result r;
      if (decode(buf, r)) results.push_back(r);
    }
    if (w.out) std::fclose(w.out);
    int status = 0;
    waitpid(w.pid, &status, 0);
  }
  return results;
}

void printTable(const Args& a, const std::vector<Result>& results, int course) {
  std::printf("%-11s %5s %8s %8s %6s %5s %6s %11s %9s %7s\n", "vehicle", "runs", "pts<go", "bone<go", "airGnd", "flip",
              "letgo", "bones", "tears", "median");
  for (size_t v = 0; v < a.vehicles.size(); ++v) {
    int runs = 0, airGnd = 0, flips = 0, letGo = 0, boneRuns = 0, tearRuns = 0, tears = 0;
    double points = 0, bonesBefore = 0, bones = 0;
    std::vector<int> scores;
    for (const Result& r : results) {
      if (r.vehicle != static_cast<int>(v) || (course >= 0 && r.course != course)) continue;
      ++runs;
      points += r.pointsBeforeLetGo;
      bonesBefore += r.bonesBeforeLetGo;
      airGnd += r.airOnGround;
      flips += r.flipBeforeImpact;
      letGo += r.letGo;
      boneRuns += r.bones > 0;
      bones += r.bones;
      tearRuns += r.tears > 0;
      tears += r.tears;
      scores.push_back(r.score);
    }
    if (runs == 0) continue;
    std::sort(scores.begin(), scores.end());
    size_t n = scores.size();
    double median = n % 2 ? scores[n / 2] : 0.5 * (scores[n / 2 - 1] + scores[n / 2]);
    char bonesText[32], tearsText[32];
    std::snprintf(bonesText, sizeof bonesText, "%d/%.1f", boneRuns, bones / runs);
    std::snprintf(tearsText, sizeof tearsText, "%d/%d", tearRuns, tears);
    std::printf("%-11s %5d %8.0f %8.2f %6d %5d %6d %11s %9s %7.0f\n", a.vehicles[v].c_str(), runs, points / runs,
                bonesBefore / runs, airGnd, flips, letGo, bonesText, tearsText, median);
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::log::setQuiet(true);
  Args a = parse(argc, argv);
  std::vector<Job> jobs;
  constexpr int kPoses = 3;
  for (int v = 0; v < static_cast<int>(a.vehicles.size()); ++v)
    for (int c = 0; c < static_cast<int>(a.courses.size()); ++c)
      for (int p = 0; p < kPoses; ++p)
        for (int s = 0; s < a.seeds; ++s) jobs.push_back({v, c, p, s});
  std::vector<Result> results = runAll(a, jobs);
  std::string courses;
  for (const auto& c : a.courses) courses += (courses.empty() ? "" : ", ") + c;
  std::printf("doll %s, power 1, %d poses x %d seeds on %s (%zu of %zu runs)\n", a.doll.c_str(), kPoses, a.seeds,
              courses.c_str(), results.size(), jobs.size());
  printTable(a, results, -1);
  if (a.perCourse)
    for (int c = 0; c < static_cast<int>(a.courses.size()); ++c) {
      std::printf("\n%s\n", a.courses[static_cast<size_t>(c)].c_str());
      printTable(a, results, c);
    }
  return results.size() == jobs.size() ? 0 : 1;
}

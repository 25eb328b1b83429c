// Renders the hazards in action headless and writes PNGs into a folder:
//   hazard_shots OUT_DIR
// hazard_blast.png (TNT setting off its neighbours), hazard_arrow.png (a bow turret's arrow stuck
// in a limb), hazard_saw.png (a doll falling onto a saw) and hazard_gauntlet.png (the level with
// one of each). A stand-in run controller makes the game scene present so the hazards act; the
// player's state lives in a throw-away data folder.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "gameplay/doll.h"
#include "gameplay/ground.h"
#include "gameplay/run_hooks.h"
#include "hazards/bomb.h"
#include "hazards/bow_turrel.h"
#include "hazards/start_dismount.h"
#include "physics/physics.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "render/window.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The hazards need a present game; this one has no goal, vehicle or score panel.
class ShotGame : public engine::Component, public GameHooks {
 public:
  void awake() override { GameHooks::Install(this); }
  ::Vehicle* Vehicle() const override { return nullptr; }
  const ::Goal* Goal() const override { return nullptr; }
  ::ScorePanel* ScorePanel() const override { return nullptr; }
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return poses_; }

 private:
  std::vector<std::shared_ptr<const DollPose>> poses_;
};

struct Shot {
  const char* file;
  Vec2 centre;
  float size;
  int frames;
  std::function<void(engine::Engine&, int frame)> perFrame;  // builds at frame 0, acts later
};

void clearScene(engine::Engine& engine) {
  for (auto& root : engine.roots())
    if (root->alive()) engine.destroy(root.get());
  engine.runFrame(1.0 / 60.0);
  StartDismountEvent().clear();
}

void stage(engine::Engine& engine, Vec2 centre, float size) {
  engine.createObject("Game").addComponent<ShotGame>();
  auto& cam = engine.createObject("Camera");
  cam.transform().setPosition(Vec3{centre, -10});
  auto& camera = cam.addComponent<render::Camera>();
  camera.setMain(true);
  camera.setOrthographicSize(size);
  camera.setBackgroundColor(engine::parseColor("#8EC9EC", engine::Color::white()));
  auto& floor = engine.createObject("Floor");
  floor.transform().setPosition(Vec3{centre.x, -0.5f, 0});
  auto& look = floor.addComponent<render::SpriteRenderer>();
  look.setShape(render::SpriteShape::Box);
  look.setSize({400, 1});
  look.setColor(engine::parseColor("#6DB35A", engine::Color::white()));
  floor.addComponent<physics::BoxCollider>().setSize({400, 1});
  floor.addComponent<Ground>();
  engine.instantiate("Effects/Particles");  // blood, dust
}

// Made under a holder at its place, so its bodies start there (not at the origin, inside the
// others, for their first step).
engine::GameObject* place(engine::Engine& engine, const std::string& name, Vec2 at) {
  auto& holder = engine.createObject(name + " place");
  holder.transform().setPosition(Vec3{at, 0});
  return engine.instantiate(name, &holder);
}

std::vector<Shot> shots() {
  return {
      {"hazard_blast.png", {0, 3}, 6, 65,
       [](engine::Engine& e, int frame) {
         static engine::Handle<Bomb> tnt;
         if (frame == 0) {
           tnt = place(e, "Hazards/TNT", {0, 0.55f})->getComponent<Bomb>();
           place(e, "Hazards/Bomb", {2.2f, 0.45f});
           place(e, "Hazards/Box", {-2.5f, 0.55f});
           place(e, "Hazards/Box", {-2.5f, 1.7f});
           place(e, "Hazards/Glass", {4.5f, 1.5f});
           place(e, "DollsRuvo/Rookie", {-4.5f, 2.1f});
         }
         if (frame == 60 && tnt) tnt->Blow(0);
       }},
      {"hazard_arrow.png", {0, 2.5f}, 5, 200,
       [](engine::Engine& e, int frame) {
         if (frame == 0) {
           place(e, "DollsRuvo/Rookie", {-1, 2.1f});
           place(e, "Hazards/BowTurrel", {7, 3});
         }
         if (frame == 30) StartDismountEvent().emit();
       }},
      {"hazard_saw.png", {0, 3}, 5, 54,
       [](engine::Engine& e, int frame) {
         if (frame == 0) {
           place(e, "Hazards/Saw", {0, 2.9f});
           place(e, "DollsRuvo/Rookie", {-0.9f, 8.5f});
         }
       }},
      {"hazard_gauntlet.png", {62, 8}, 34, 90,
       [](engine::Engine& e, int frame) {
         if (frame == 0) place(e, "LevelsRenew/Gauntlet", {0, 0});
         if (frame == 1) StartDismountEvent().emit();
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: hazard_shots OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::filesystem::path data =
      std::filesystem::temp_directory_path(ec) / ("stickfall-hazard-shots-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data, ec);
  std::filesystem::create_directories(data, ec);
  bool ok = true;
  {
    engine::ManualClock clock;
    GameHost host(GameOptions{.dataDir = data, .headless = true, .clock = &clock});
    engine::Engine& engine = host.engine();
    for (const Shot& shot : shots()) {
      stage(engine, shot.centre, shot.size);
      for (int frame = 0; frame < shot.frames; ++frame) {
        shot.perFrame(engine, frame);
        // Dolls are held still until their run starts; here they fall at once.
        if (frame == 1)
          for (Doll* doll : engine.findComponents<Doll>()) doll->StartSimulate(0);
        clock.advance(1.0 / 60.0);
        engine.runFrame(1.0 / 60.0);
      }
      const std::filesystem::path file = out / shot.file;
      if (host.window().saveScreenshot(file)) std::printf("wrote %s\n", file.string().c_str());
      else ok = false;
      clearScene(engine);
    }
    GameHooks::Install(nullptr);
  }
  std::filesystem::remove_all(data, ec);
  return ok ? 0 : 1;
}

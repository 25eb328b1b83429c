// Renders the effects demo headless and writes one frame as a PNG:
//   effects_screenshot OUT.png [backdrop set] [colour index]
// The follow camera chases a rider across a level with the parallax backdrop behind it, wheel
// dust and the vignette. The player's state lives in a throw-away data folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "audio/audio_components.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "gameplay/camera_follow.h"
#include "gameplay/effects_components.h"
#include "core/particle_element.h"
#include "core/particles_manager.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "render/components.h"
#include "render/renderer.h"
#include "render/window.h"

namespace {

constexpr float kRiderSpeed = 7.0f;   // units a second
constexpr float kWheelRadius = 0.42f;
constexpr int kFrames = 150;          // 2.5 s at 60 frames a second
// The demo level: flat ground at y -4 with a ramp from x 6 to 9.2 rising 1.4; the rider leaves
// its top with this extra lift and falls back under gravity.
constexpr float kGround = -4.0f;
constexpr float kRampStart = 6.0f, kRampLength = 3.2f, kRampHeight = 1.4f;
constexpr float kTakeOffLift = 8.0f;  // units a second upward
constexpr float kGravity = 9.81f;

// The rider's height and nose angle (degrees) at a distance along the level, `air` seconds after
// it left the ramp (0 on the ground).
float heightAt(float x, float air, float& angle) {
  angle = 0;
  if (x < kRampStart) return kGround;
  if (x < kRampStart + kRampLength) {
    angle = std::atan2(kRampHeight, kRampLength) * engine::kRadToDeg;
    return kGround + (x - kRampStart) / kRampLength * kRampHeight;
  }
  float vy = kRiderSpeed * kRampHeight / kRampLength + kTakeOffLift - kGravity * air;
  angle = std::atan2(vy, kRiderSpeed) * engine::kRadToDeg * 0.5f;
  float lift = (kRiderSpeed * kRampHeight / kRampLength + kTakeOffLift) * air - 0.5f * kGravity * air * air;
  return std::max(kGround, kGround + kRampHeight + lift);
}

int parse(const char* text, int fallback) {
  try {
    return text ? std::stoi(text) : fallback;
  } catch (...) {
    return fallback;
  }
}

// Builds the demo, runs it and writes the last frame; false (with a message) on failure.
bool runDemo(engine::Engine& engine, render::Window& window, const std::filesystem::path& out) {
  engine::GameObject* demo = engine.instantiate("Demo/EffectsDemo");
  auto* follow = demo ? demo->getComponentInChildren<CameraFollow>() : nullptr;
  engine::GameObject* rider = demo ? demo->find("Rider") : nullptr;
  ParticleElement* dust = ParticlesManager::Get("wheeldust");
  if (!follow || !rider || !rider->find("Spine") || !dust) {
    std::fprintf(stderr, "the demo scene is incomplete\n");
    return false;
  }
  App::SetLevelColors(follow->Camera(), demo);
  follow->SetTarget(&rider->find("Spine")->transform());
  follow->SetIsFollowTarget(true);
  follow->SetPositionToTarget();

  const float dt = 1.0f / 60.0f;
  float air = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    engine::Vec3 p = rider->transform().position();
    float x = p.x + kRiderSpeed * dt, angle = 0;
    if (x >= kRampStart + kRampLength) air += dt;
    rider->transform().setPosition(engine::Vec3{x, heightAt(x, air, angle), p.z});
    rider->transform().setAngle(angle);
    for (const char* wheel : {"WheelBack", "WheelFront"}) {
      engine::Transform& w = rider->find(wheel)->transform();
      w.setLocalAngle(w.localAngle() - kRiderSpeed * dt / kWheelRadius * engine::kRadToDeg);
    }
    if (frame % 5 == 0 && air == 0)
      dust->Emit(rider->find("WheelBack")->transform().position().xy() - engine::Vec2{0, 0.4f}, 30, 1.5f);
    engine.runFrame(dt);
  }
  if (!window.saveScreenshot(out)) return false;
  std::printf("wrote %s\n", out.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: effects_screenshot OUT.png [backdrop set] [colour index]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const int set = parse(argc > 2 ? argv[2] : nullptr, 0);
  const int colours = parse(argc > 3 ? argv[3] : nullptr, 2);

  std::error_code ec;
  std::filesystem::path data =
      std::filesystem::temp_directory_path(ec) / ("stickfall-effects-screenshot-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data, ec);
  std::filesystem::create_directories(data, ec);

  prefs::openStore(data / "prefs.json");
  bool ok = false;
  {
    engine::ManualClock clock;
    engine::Engine engine(engine::EngineConfig{.clock = &clock});
    render::Window window(engine, render::WindowConfig{"effects", 1280, 720, true, false});
    render::Renderer renderer(engine, window);
    render::registerComponents(engine.components());
    audio::registerComponents(engine.components());
    RegisterEffectsComponents(engine);
    App::UserData().BackGroundColor().Set(colours);
    App::UserData().GroundColor().Set(colours);
    App::UserData().ParallaxElement().Set(set);
    ok = runDemo(engine, window, out);
  }
  std::filesystem::remove_all(data, ec);
  return ok ? 0 : 1;
}

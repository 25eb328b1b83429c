#pragma once
// The running game: the engine with every system the game uses (window, tweens, physics,
// interface, drawing), the registered component types and scenes. The program makes one; tests
// make one headless with an injected clock and a temp data folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/wall_clock.h"

namespace render {
class Window;
class Renderer;
}
namespace physics {
class World;
}
namespace tween {
class Tweens;
}
namespace ui {
class UiSystem;
class DebugOverlay;
}

struct GameOptions {
  std::filesystem::path dataDir;                  // empty: the default data folder
  std::string resourcesDir = STICKFALL_RESOURCES;
  bool headless = false;
  int width = 1280, height = 720;                 // the window's size in pixels
  engine::Clock* clock = nullptr;                 // nullptr: the system clock
  engine::WallClock* wallClock = nullptr;         // nullptr: the local time (or a clock installed before)
  uint32_t seed = 1;
  bool debugOverlay = false;                      // the developer overlay (F1 toggles it)
};

class GameHost {
 public:
  explicit GameHost(const GameOptions& options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  engine::Engine& engine() { return *engine_; }
  render::Window& window() { return *window_; }
  physics::World& world() { return *world_; }

  // Requests the first scene; it is built at the end of the next frame.
  void start(const std::string& firstScene = "First");

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<render::Window> window_;
  std::unique_ptr<tween::Tweens> tweens_;
  std::unique_ptr<physics::World> world_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<ui::DebugOverlay> debug_;
  engine::WallClock* wallClock_ = nullptr;  // installed by this host, removed with it
};

// Registers every component type and callable method of the game and the platform.
void RegisterGameComponents(engine::Engine& engine);

/*
 * Builds the running game from its options and takes it apart again. The constructor sets up
 * process-wide state first (wall clock, data folder, preference store, analytics file), then the
 * engine, then the systems that hold a reference to it, and last the component types, scenes and
 * ads. The destructor goes the other way, with the engine destroyed after its systems. Frames are
 * driven from outside through engine().
 */
#include "host/game_host.h"

#include "anim/anim_components.h"
#include "audio/audio_components.h"
#include "core/scene_files.h"
#include "engine/log.h"
#include "io/data_folder.h"
#include "physics/physics.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "render/components.h"
#include "render/renderer.h"
#include "render/window.h"
#include "sdk/analytics.h"
#include "sdk/consent.h"
#include "sdk/desktop_ads.h"
#include "tween/tweens.h"
#include "ui/debug_overlay.h"
#include "ui/ui_components.h"
#include "ui/ui_system.h"

// A new module needs a declaration in this list and a call in RegisterGameComponents, or its
// component types are never registered.
void RegisterCoreComponents(engine::Engine& engine);
void RegisterServicesComponents(engine::Engine& engine);
void RegisterFrontendComponents(engine::Engine& engine);
void RegisterWindowsComponents(engine::Engine& engine);
void RegisterEffectsComponents(engine::Engine& engine);
void RegisterHazardsComponents(engine::Engine& engine);
void RegisterGameplayComponents(engine::Engine& engine);
void RegisterRunComponents(engine::Engine& engine);
void RegisterEditorComponents(engine::Engine& engine);
void RegisterReplayComponents(engine::Engine& engine);
void RegisterRewardScreensComponents(engine::Engine& engine);
void RegisterMatchComponents(engine::Engine& engine);
void RegisterMetaRewardsComponents(engine::Engine& engine);
void RegisterMenuSceneComponents(engine::Engine& engine);
void RegisterHubComponents(engine::Engine& engine);
void RegisterLevelSelectComponents(engine::Engine& engine);

void RegisterGameComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  render::registerComponents(reg);
  physics::registerComponents(reg);
  audio::registerComponents(reg);
  anim::registerComponents(reg);
  ui::registerComponents(reg);
  RegisterCoreComponents(engine);
  RegisterServicesComponents(engine);
  RegisterFrontendComponents(engine);
  RegisterWindowsComponents(engine);
  RegisterEffectsComponents(engine);
  RegisterHazardsComponents(engine);
  RegisterGameplayComponents(engine);
  RegisterRunComponents(engine);
  RegisterEditorComponents(engine);
  RegisterReplayComponents(engine);
  RegisterRewardScreensComponents(engine);
  RegisterMatchComponents(engine);
  RegisterMetaRewardsComponents(engine);
  RegisterMenuSceneComponents(engine);
  RegisterHubComponents(engine);
  RegisterLevelSelectComponents(engine);
}

GameHost::GameHost(const GameOptions& options) {
  // Without a clock in the options wallClock_ stays null, so the destructor leaves alone whatever
  // clock was installed before.
  if (options.wallClock) {
    wallClock_ = options.wallClock;
    engine::setWallClock(wallClock_);
  }
  // The store and the analytics file below take their paths from io::dataFolder(), so the folder
  // has to be set before them.
  io::setDataFolder(options.dataDir.empty() ? io::defaultDataFolder() : options.dataDir);
  prefs::openStore(io::dataFolder() / prefs::tuning::kStoreFileName);
  sdk::analytics().setFile(io::dataFolder() / "analytics.log");
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineConfig{.resourcesDir = options.resourcesDir, .clock = options.clock, .seed = options.seed});
  // Preferences are flushed when the engine quits and also when it pauses.
  engine_->onQuit(prefs::flushOnQuit);
  engine_->onPause(prefs::flushOnPause);
  window_ = std::make_unique<render::Window>(*engine_, render::WindowConfig{.width = options.width, .height = options.height, .headless = options.headless});
  tweens_ = std::make_unique<tween::Tweens>(*engine_);
  world_ = std::make_unique<physics::World>(*engine_);
  ui_ = std::make_unique<ui::UiSystem>(*engine_);
  renderer_ = std::make_unique<render::Renderer>(*engine_, *window_);
  // The interface is made before the renderer and linked to it here; the destructor undoes the
  // link before the renderer goes.
  ui_->attachRenderer(*renderer_);
  debug_ = std::make_unique<ui::DebugOverlay>(*engine_, *renderer_);
  debug_->setVisible(options.debugOverlay);
  RegisterGameComponents(*engine_);
  RegisterSceneFiles(*engine_);
  // The online services' stand-ins, configured from the data folder.
  sdk::consent().loadBehaviour();
  sdk::installDesktopAds(*engine_);
}

GameHost::~GameHost() {
  // Ads were installed last, on the engine, so they are reset first, while it still exists.
  // shutdown() then runs with the window, physics, interface and renderer all alive.
  sdk::resetAds();
  engine_->shutdown();
  debug_.reset();
  ui_->detachRenderer();
  renderer_.reset();
  ui_.reset();
  world_.reset();
  tweens_.reset();
  window_.reset();
  engine_.reset();
  // The clock is removed only if it is still the one this host installed; one set by someone else
  // in the meantime stays.
  if (wallClock_ && engine::installedWallClock() == wallClock_) engine::setWallClock(nullptr);
}

void GameHost::start(const std::string& firstScene) { engine_->loadScene(firstScene); }

// MainMenu: creation, start, the template fields and the two launches of a run.
#include "menu/main_menu.h"

#include "core/app.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "core/user_data.h"
#include "editor/custom_levels_screen.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template_refs.h"
#include "engine/wall_clock.h"
#include "frontend/gui_shop.h"
#include "frontend/menu_screens_manager.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "gameplay/time_scale_depended_audio.h"
#include "menu/main_screen.h"
#include "records/custom_level.h"
#include "screens/scroll_element.h"
#include "tween/tween.h"

// Scene objects are resolved through the load context, while dolls, vehicles and props stay
// template names that are turned into objects later.
void MainMenu::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::refs::ResolveObject(fields, "level", ctx, _level);
  engine::refs::ResolveComponent(fields, "cameraFollow", ctx, _cameraFollow);
  engine::refs::ResolveComponent(fields, "doll", ctx, _doll);
  engine::refs::ResolveObject(fields, "pool", ctx, poolObjectMenu);
  engine::read(fields, "dolls", dolls);
  engine::read(fields, "vehicles", vehicles);
  engine::read(fields, "props", props);
  std::vector<std::string> poses;
  engine::read(fields, "poses", poses);
  for (const std::string& name : poses) {
    auto json = ctx.engine().resources().json(name);
    if (!json) continue;  // logged by the resources
    // Poses that are missing or do not parse are left out, so poseD can be shorter than the list
    // of names, and a later pose then moves to a lower index.
    if (auto pose = DollPose::FromJson(*json, name)) poseD.push_back(std::make_shared<const DollPose>(std::move(*pose)));
  }
}

void MainMenu::awake() {
  Instance = this;
  App::Init();
  engine().random().setSeed(static_cast<uint32_t>(engine::wallClock().now().millisecond));
  // Only what is in the scene now, active or not: the loop's dolls and vehicles keep their sound.
  for (const auto& root : engine().roots())
    if (root->alive())
      for (TimeScaleDependedAudio* sound : root->getComponentsInChildren<TimeScaleDependedAudio>(true))
        if (audio::AudioSource* source = sound->AudioSource()) source->setMute(true);
  // The two launch hooks are static and are not tied to this object's lifetime. They capture a
  // handle, so a launch requested after the menu is gone does nothing.
  engine::Handle<MainMenu> self(this);
  ScrollElement::SetLevelLoader([self](const std::string& levelName) {
    if (MainMenu* menu = self.get()) menu->LoadLevel(levelName);
  });
  CustomLevelsScreen::SetLauncher([self](const std::shared_ptr<CustomLevel>& level) {
    if (MainMenu* menu = self.get()) menu->LoadCustomLevel(level);
  });
}

void MainMenu::start() {
  // Any earlier attract loop is stopped before a new one starts, so two loops never fill the same
  // pool.
  stopRoutine(scriptmenu);
  scriptmenu = startRoutine(ScriptMenu());
  if (MenuScreensManager* screens = MenuScreensManager::Instanse.get()) screens->Show<MainScreen>();
  MusicManager::Init();
  MusicManager::SetTimeScaleDepended(false);
  MusicManager::SetMusicVolume(1);
  if (App::UserData().Sound().Value()) MusicManager::PlayMenuMusic();
  else MusicManager::StopMusic(true);
  // The flag is static, so it outlives the menu scene: coming back from a run creates a new menu
  // but does not start the notices again.
  if (_firstTime) {
    MusicManager::SetMusicVolume(1);
    startRoutine(Notifications());
  }
  _firstTime = false;
  CameraFollow* camera = _cameraFollow.get();
  // A missing camera is passed on as null, and the level object may be null too.
  App::SetLevelColors(camera ? camera->Camera() : nullptr, _level.get());
  if (GuiShop* shop = GuiShop::instance.get()) shop->SetOnTicket(false);
}

void MainMenu::onDestroy() {
  // When another menu has already taken over Instance, the launch hooks belong to that one;
  // clearing them here would leave the tiles and the custom list with no way to start a run.
  if (Instance.get() != this) return;
  Instance.reset();
  ScrollElement::SetLevelLoader(nullptr);
  CustomLevelsScreen::SetLauncher(nullptr);
}

// The null custom level marks a built-in run.
void MainMenu::LoadLevel(const std::string& levelName) { StartRun(levelName, nullptr); }

void MainMenu::LoadCustomLevel(const std::shared_ptr<CustomLevel>& level) { StartRun("Custom", level); }

// Both kinds of launch end here. The tween brings the time scale to 1 over the length of the
// loading fade and runs on real time, since the value it changes would otherwise slow the tween
// itself.
void MainMenu::StartRun(const std::string& levelName, std::shared_ptr<CustomLevel> custom) {
  // The attract loop may have left the game in slow motion.
  if (Doll* doll = _doll.get())
    tween::to<float>(
        tween::Target(doll, "TimeScale"), [doll] { return doll->TimeScale(); },
        [doll](const float& s) { doll->SetTimeScale(s); }, 1.0f, Loading::FadeTime())
        .setEase(tween::Ease::ExpoOut)
        .setUpdate(tween::UpdateKind::RealTime);
  MusicManager::SetMusicVolume(main_menu_tuning::kLaunchMusicVolume);
  // A second launch within the overlay's fade changes no scene, but its level is the one played.
  App::CurrentLevelName() = levelName;
  // Assigned on every launch, so a built-in run replaces the custom level of an earlier run with
  // null. The name and the level are both set before the scene load is requested.
  App::CustomLevel() = std::move(custom);
  Loading::Load("Game");
}

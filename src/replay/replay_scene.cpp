// ReplayScene: the rebuild of the recorded run, the start of the scene, the frame check and the
// end of the scene.
#include "replay/replay_scene.h"

#include "core/app.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "gameplay/game_links.h"
#include "gameplay/vehicle.h"
#include "hazards/angular_velocity.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "frontend/gui_shop.h"
#include "physics/body.h"
#include "render/particle_emitter.h"
#include "records/dismount_data.h"
#include "records/replay.h"
#include "replay/replay_manager.h"
#include "ui/slider.h"
#include "ui/text.h"

namespace {

// The object at a scene path named by the field `key`; nullptr when absent or leading nowhere.
engine::GameObject* sceneObject(engine::Engine& engine, const nlohmann::json& refs, const char* key) {
  std::string path;
  engine::read(refs, key, path);
  // A field that is left out is allowed and passes silently; a path that leads nowhere is logged
  // below.
  if (path.empty()) return nullptr;
  engine::GameObject* g = engine.find(path);
  if (!g) engine::log::warn("Replay scene: there is no \"{}\" for \"{}\"", path, key);
  return g;
}

// Fills a handle from a scene path. A GameObject handle takes the object itself; for a component
// the object is searched first and then its children, so a path may name a parent of the control.
// When the object is missing, a component handle keeps its old value.
template <class T>
void sceneRef(engine::Engine& engine, const nlohmann::json& refs, const char* key, engine::Handle<T>& out) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    out = sceneObject(engine, refs, key);
  } else {
    engine::GameObject* g = sceneObject(engine, refs, key);
    if (!g) return;
    T* c = g->getComponent<T>();
    if (!c) c = g->getComponentInChildren<T>(true);
    out = c;
  }
}

// Recorded objects move by their curves only: their bodies must not fall or collide them away.
void makeKinematic(engine::GameObject& root) {
  // Only Dynamic bodies are switched; bodies of other types keep theirs.
  for (physics::Body* body : root.getComponentsInChildren<physics::Body>(true))
    if (body->type() == physics::BodyType::Dynamic) body->setKinematic(true);
}

engine::GameObject* instantiateOrNull(engine::Engine& engine, const std::string& folder, const std::string& name) {
  // An empty name means nothing was recorded for this part. Without the check the bare folder
  // would be requested as a template.
  if (name.empty()) return nullptr;
  return engine.instantiate(folder + name);
}

}  // namespace

void ReplayScene::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  // The whole field object is copied because the paths in it are looked up later, in awake().
  if (fields.is_object()) _refs = fields;
}

void ReplayScene::ResolveSceneReferences() {
  engine::Engine& e = engine();
  const nlohmann::json& r = _refs;
  sceneRef(e, r, "cameraFollow", _cameraFollow);
  sceneRef(e, r, "scoreText", _scoreText);
  sceneRef(e, r, "floor", _floor);
  sceneRef(e, r, "controls", _controls);
  sceneRef(e, r, "showHideButton", _showHideButton);
  sceneRef(e, r, "exitButton", _exitButton);
  sceneRef(e, r, "playButton", _playButton);
  sceneRef(e, r, "speedDownButton", _speedDownButton);
  sceneRef(e, r, "speedUpButton", _speedUpButton);
  sceneRef(e, r, "saveButton", _saveButton);
  sceneRef(e, r, "playImage", _playImage);
  sceneRef(e, r, "pauseImage", _pauseImage);
  sceneRef(e, r, "backwardsButton", _backwardsButton);
  sceneRef(e, r, "forwardsButton", _forwardsButton);
  sceneRef(e, r, "slider", _slider);
  sceneRef(e, r, "timescaleText", _timescaleText);
}

void ReplayScene::awake() {
  Instanse = this;
  _replayManager = gameObject().getComponent<ReplaySystem::ReplayManager>();
  if (!_replayManager) engine::log::error("Replay scene: the run root has no ReplayManager");
  ResolveSceneReferences();
  App::Init();
  // The wallet's counters would sit over the playback controls; they come back with the scene's end.
  if (GuiShop* wallet = GuiShop::instance.get()) wallet->gameObject().setActive(false);
  // Build and BuildLevel read App::Replay() without a null check, so they may run only past this
  // point. start() still runs after an early return and copes with a missing replay.
  if (!App::Replay()) {
    engine::log::warn("Replay scene: there is no replay to show");
    return;
  }
  Build();
}

void ReplayScene::Build() {
  // Without replay data the defaults apply, and an empty doll name leads to the first doll of the
  // catalogue without a warning.
  const DismountData data = App::ReplayData().value_or(DismountData{});

  // The doll; an unknown one gives the catalogue's first.
  const auto& dolls = App::DollNames();
  engine::GameObject* dollObject = instantiateOrNull(engine(), "DollsRuvo/", data.DollName);
  if (!dollObject && !dolls.empty()) {
    if (!data.DollName.empty()) engine::log::warn("Replay scene: no doll \"{}\"; the first doll stands in", data.DollName);
    dollObject = instantiateOrNull(engine(), "DollsRuvo/", dolls.front());
  }
  if (dollObject) {
    dollObject->setParent(&gameObject(), true);
    _doll = dollObject->getComponent<::Doll>();
    if (::Doll* doll = _doll.get()) doll->SetHead();
  }

  ::Level* level = BuildLevel();
  // Both the camera and the level may be null here; the rebuild goes on with what it has.
  render::Camera* camera = _cameraFollow ? _cameraFollow->Camera() : nullptr;
  App::SetLevelColors(camera, level ? &level->gameObject() : nullptr);
  // Props need the level first, because they take their places from its placeholders.
  BuildProps(level);
  if (level) level->SpawnForReplay(data.SpawnedIds);
  BuildVehicleAndPose();

  if (::Doll* doll = _doll.get()) {
    if (engine::GameObject* arrow = doll->ArrowEndObject()) arrow->setActive(false);
    if (CameraFollow* follow = _cameraFollow.get())
      if (engine::GameObject* point = doll->TransformToFollow.get()) follow->SetTarget(&point->transform());
  }
  // Installed after the rebuild, when the objects that the curves and events name by path are in
  // place. StartRoutine later reads the clip length this call sets up.
  if (ReplaySystem::ReplayManager* manager = _replayManager.get()) manager->SetReplay(App::Replay());
  MusicManager::Init();
  MusicManager::StopMusic(false);
}

::Level* ReplayScene::BuildLevel() {
  const auto& custom = App::Replay()->CustomLevel;
  const std::string levelName = App::ReplayData() ? App::ReplayData()->LevelName : std::string();
  ::Level* level = nullptr;
  // A custom level stored in the replay wins over the recorded level name. If it cannot be loaded,
  // the name is not tried as a fallback.
  if (custom) {
    if (engine::GameObject* floor = _floor.get()) level = game_links::LoadCustomLevel(*custom, *floor);
    else engine::log::error("Replay scene: there is no floor for the custom level");
  } else if (engine::GameObject* g = instantiateOrNull(engine(), "LevelsRenew/", levelName)) {
    level = g->getComponent<::Level>();
  }
  if (!level) {
    engine::log::warn("Replay scene: the level \"{}\" could not be rebuilt", custom ? custom->Name : levelName);
    return nullptr;
  }
  level->gameObject().setParent(&gameObject(), true);
  // The placeholders are hidden but stay in the level, as BuildProps still reads their positions
  // and angles.
  level->SetPropPlaceholdersVisibility(false);
  // The level's own loose bodies (crates, barrels, custom items) follow their curves too.
  makeKinematic(level->gameObject());
  return level;
}

void ReplayScene::BuildProps(::Level* level) {
  if (!App::ReplayData()) return;
  const auto& names = App::ReplayData()->PropNames;
  for (size_t i = 0; i < names.size(); ++i) {
    // An empty slot is skipped without closing the gap. The index ties together the name, the
    // placeholder and the object name: with names {"", "x"} the second prop goes to placeholder 1
    // and is called "prop1".
    if (names[i].empty()) continue;
    PropPlaceholder* slot =
        level && i < level->PropPlaceholders.size() ? level->PropPlaceholders[i].get() : nullptr;
    engine::GameObject* prop = instantiateOrNull(engine(), "propsVer/", names[i]);
    if (!prop) {
      engine::log::warn("Replay scene: no prop \"{}\"; slot {} stays empty", names[i], i);
      continue;
    }
    // With no placeholder for this index the prop stays where its template puts it.
    if (slot) {
      prop->transform().setPosition(slot->transform().position());
      prop->transform().setAngle(slot->transform().angle());
    }
    prop->setParent(&gameObject(), true);
    // Curves and events find their objects by path, so this name is part of the replay's
    // addressing and must match the one used while recording.
    prop->setName("prop" + std::to_string(i));
    makeKinematic(*prop);
  }
}

void ReplayScene::BuildVehicleAndPose() {
  const std::string vehicleName = App::ReplayData() ? App::ReplayData()->VehicleName : std::string();
  const int poseIndex = App::ReplayData() ? App::ReplayData()->PoseIndex : 0;
  std::vector<std::shared_ptr<const DollPose>> poses;
  engine::GameObject* vehicleObject = instantiateOrNull(engine(), "VehiclesRuvo/", vehicleName);
  if (!vehicleName.empty() && !vehicleObject)
    engine::log::warn("Replay scene: no vehicle \"{}\"; the doll is on foot", vehicleName);
  if (vehicleObject) {
    vehicleObject->setParent(&gameObject(), true);
    // The pose list comes from the vehicle. An object without a Vehicle component leaves the list
    // empty, and the doll then keeps the pose it has.
    if (Vehicle* vehicle = vehicleObject->getComponent<Vehicle>()) poses = vehicle->Poses;
  } else {
    // Used for a run on foot and also when the recorded vehicle could not be created.
    poses = DollPose::LoadFolder(engine().resources(), DollPose::kNoVehicleFolder);
  }
  ::Doll* doll = _doll.get();
  if (!doll || poses.empty()) return;
  // An index outside the list falls back to 0: with 5 poses, 7 and -1 both give the first.
  size_t index = poseIndex >= 0 && static_cast<size_t>(poseIndex) < poses.size() ? static_cast<size_t>(poseIndex) : 0;
  // Cast to size_t, -1 becomes a huge number and differs from 0, so negative indices are reported
  // too.
  if (static_cast<size_t>(poseIndex) != index)
    engine::log::warn("Replay scene: pose {} is not in the list of {}; the first pose stands in", poseIndex, poses.size());
  doll->SetPose(*poses[index]);
}

void ReplayScene::start() { startRoutine(StartRoutine()); }

engine::Routine ReplayScene::StartRoutine() {
  // The setup waits for the end of the first frame, so the searches below run on the rebuilt scene
  // after the components' first calls.
  co_await engine::wait::EndOfFrame{};
  // The recorded curves move the objects now; components that set a spin of their own are switched
  // off.
  for (AngularVelocity* spin : engine().findComponents<AngularVelocity>()) spin->setEnabled(false);
  _particles.clear();
  for (render::ParticleEmitter* p : engine().findComponents<render::ParticleEmitter>()) _particles.emplace_back(p);
  // The resting place must be read before the controls start to slide in below. ShowHideControls
  // uses it as the target of its moves.
  if (engine::GameObject* controls = _controls.get()) _controlsPosition = controls->transform().localPosition();
  Wire();
  if (App::ReplayFromMenu())
    if (MyButton* save = _saveButton.get()) {
      engine::Vec3 p = save->transform().localPosition();
      save->transform().setLocalPosition({p.x - replay_scene_tuning::kSaveButtonShift, p.y, p.z});
    }
  // Generic over the handle type, since the list mixes buttons, texts, the slider and a plain
  // object. A control missing from the scene is skipped.
  auto slide = [](auto& handle, void (*fn)(engine::Transform&, bool)) {
    if (auto* c = handle.get()) fn(c->transform(), true);
  };
  slide(_showHideButton, &App::TweenFromLeft);
  slide(_controls, &App::TweenFromBottom);
  slide(_slider, &App::TweenFromTop);
  slide(_exitButton, &App::TweenFromRight);
  slide(_scoreText, &App::TweenFromRight);
  slide(_saveButton, &App::TweenFromLeft);

  // Nothing is playing yet, so this sets the buttons, the label and the slow motion permission but
  // leaves the time scale alone.
  SetSpeedIndex(_defaultSpeedIndex);
  if (CameraFollow* follow = _cameraFollow.get()) follow->SetPositionToTarget();
  ReplaySystem::ReplayManager* manager = _replayManager.get();
  if (ui::Slider* slider = _slider.get()) slider->setRange(0, manager ? manager->ReplayLength() : 0);
  // The clip is started and then frozen by SetPlaying(false), which sets the time scale to 0. The
  // replay therefore opens paused with the manager already playing, and the first press of play
  // just lets time run.
  if (manager && manager->CurrentReplay()) manager->Play(false);
  SetPlaying(false);
}

void ReplayScene::update() {
  ReplaySystem::ReplayManager* manager = _replayManager.get();
  if (!manager) return;
  // A pause keeps the manager playing, so this condition is met only when the clip itself has
  // stopped, normally at its end. The play button then shows again and time stands still.
  if (_playing && !manager->IsPlaying()) SetPlaying(false);
  if (ui::Slider* slider = _slider.get()) slider->setValue(manager->ReplayTime(), false);
}

void ReplayScene::onDestroy() {
  App::ReplayFromMenu() = false;
  App::Replay() = nullptr;
  // The listeners capture this object, so they must leave the buttons before it goes away.
  Unwire();
  // Undoes the hiding in awake(), which also happens when there was no replay to build.
  if (GuiShop* wallet = GuiShop::instance.get()) wallet->gameObject().setActive(true);
  // Leaving a paused replay must not leave the next scene frozen.
  engine().time().timeScale = 1;
  // Cleared only while it still points here, so another ReplayScene that has already registered
  // itself is kept.
  if (Instanse == this) Instanse.reset();
}

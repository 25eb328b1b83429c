// Component types of the replay system, the properties a replay may animate and the method its
// clip calls back.
#include "anim/property_registry.h"
#include "engine/engine.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_wheel.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "replay/camera_replay_element.h"
#include "replay/replay_element.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"
#include "replay/replay_scroll_element.h"
#include "replay/replay_select_panel.h"
#include "replay/replays_screen.h"
#include "replay/score_replay_element.h"
#include "replay/vehicle_replay_element.h"

namespace {

// The type and property names must equal those the recording elements give their curves.
// CameraReplayElement, for example, records under "Camera" and "orthographic size", the same pair
// registered below; changing one side alone breaks the match, also for replays already saved.
void registerProperties(anim::PropertyRegistry& properties) {
  properties.addGroup<render::SpriteRenderer>(
      "SpriteRenderer", "m_Color", "rgba",
      [](render::SpriteRenderer& s) {
        // The order r, g, b, a is shared by the "rgba" channel list, this getter and the setter's
        // v[0] to v[3], so all three must change together.
        engine::Color c = s.color();
        return anim::Values{c.r, c.g, c.b, c.a};
      },
      [](render::SpriteRenderer& s, const anim::Values& v) { s.setColor({v[0], v[1], v[2], v[3]}); });
  properties.addFloat<render::Camera>("Camera", "orthographic size", [](render::Camera& c, float v) {
    // Zero and negative sizes are ignored. The recorder samples 0 when its camera is gone, so such
    // a key leaves the current size as it is.
    if (v > 0) c.setOrthographicSize(v);
  });
  properties.addFloat<ScoreReplayElement>("ScoreReplayElement", "_score",
                                          [](ScoreReplayElement& s, float v) { s._score = v; });
  properties.addFloat<Vehicle>("Vehicle", "_engineAudioValue", [](Vehicle& ve, float v) { ve._engineAudioValue = v; });
  properties.addFloat<Vehicle>("Vehicle", "_moveBodyAudioValue",
                               [](Vehicle& ve, float v) { ve._moveBodyAudioValue = v; });
  properties.addFloat<VehicleWheel>("VehicleWheel", "_angularSpeed",
                                    [](VehicleWheel& w, float v) { w._angularSpeed = v; });
}

}  // namespace

void RegisterReplayComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<ReplaySystem::ReplayManager>("ReplayManager");
  reg.add<ReplayElement>("ReplayElement");
  reg.add<ReplayElement2D>("ReplayElement2D");
  reg.add<CameraReplayElement>("CameraReplayElement");
  reg.add<ScoreReplayElement>("ScoreReplayElement");
  reg.add<VehicleReplayElement>("VehicleReplayElement");
  reg.add<VehicleWheelReplayElement>("VehicleWheelReplayElement");
  reg.add<ReplayScene>("ReplayScene");
  reg.add<ReplaysScreen>("ReplaysScreen");
  reg.add<ReplaySelectPanel>("ReplaySelectPanel");
  reg.add<ReplayScrollElement>("ReplayScrollElement");

  // The properties go into a shared registry, while the component types and the call belong to the
  // engine passed in.
  registerProperties(anim::PropertyRegistry::shared());
  // Registered under the class's own constant, so code that refers to the method by that constant
  // stays in step with this entry.
  engine.calls().add<ReplaySystem::ReplayManager>(ReplaySystem::ReplayManager::kPlayEventMethod, &ReplaySystem::ReplayManager::PlayEventCall);
}

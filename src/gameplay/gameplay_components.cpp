// Component types and replay-callable methods of the ragdoll, the vehicle and ground contact.
#include "engine/engine.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/goal_panel.h"
#include "gameplay/ground.h"
#include "gameplay/ground_dedector.h"
#include "gameplay/hit_audio.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_part.h"
#include "gameplay/vehicle_wheel.h"

// Fills two registries of the engine. The first ties a text name to a component type; the second
// ties an event name to a member function of one type, so a recorded event can be turned back into
// a call.
void RegisterGameplayComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<GroundDedector>("GroundDedector");
  reg.add<Ground>("Ground");
  reg.add<HitAudio>("HitAudio");
  reg.add<DollPart>("DollPart");
  reg.add<Doll>("Doll");
  reg.add<Vehicle>("Vehicle");
  reg.add<VehiclePart>("VehiclePart");
  reg.add<VehicleWheel>("VehicleWheel");
  reg.add<ScorePanel>("ScorePanel");
  reg.add<GoalPanel>("GoalPanel");

  // What a replay plays back by name.
  auto& calls = engine.calls();
  // The names come from the classes' own constants, so recording and playback share one spelling:
  // Ground records its dust under kShowDustEvent, and the text it stores is what Ground::ShowDust
  // parses again.
  calls.add<Doll>(Doll::kScreamEvent, &Doll::Scream);
  calls.add<Doll>(Doll::kSlowMoEvent, &Doll::SlowMo);
  calls.add<DollPart>(DollPart::kShowBoneEvent, &DollPart::ShowBone);
  calls.add<DollPart>(DollPart::kShowDamageEvent, &DollPart::ShowDamage);
  calls.add<DollPart>(DollPart::kShowTearEvent, &DollPart::ShowTear);
  calls.add<Ground>(Ground::kShowDustEvent, &Ground::ShowDust);
  calls.add<VehiclePart>(VehiclePart::kShowCrashEvent, &VehiclePart::ShowCrash);
  // The type argument binds the entry to wheels; Ground has its own ShowDust entry.
  calls.add<VehicleWheel>(VehicleWheel::kShowDustEvent, &VehicleWheel::ShowDust);
}

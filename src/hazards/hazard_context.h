#pragma once
// What every hazard asks of the running game: whether a game scene exists, the sound setting, the
// doll's layers, the follow camera's shake, goal progress and replay events. Hazards sit still and
// record nothing where no game scene exists (menu, editor, replay).
#include <functional>
#include <span>
#include <string>
#include "engine/call_registry.h"
#include "engine/math.h"
#include "core/goal_type.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace audio {
class AudioSource;
}
class DollPart;

namespace hazard_context {

// A game scene (live run controller) exists.
bool IsGameScene();
// The player's sound setting.
bool SoundOn();
// The object sits on one of the doll's limb layers (9 or 10).
bool IsDollLayer(int layer);
// Plays the source when it is set and the sound setting is on.
void PlaySound(audio::AudioSource* source);
// Shakes the scene's follow camera; nothing without one.
void ShakeCamera(engine::Engine& engine, float duration, float strength);
// Adds to the current goal's progress in memory when a game scene exists and the goal is of `type`.
void AddGoal(GoalType type, float amount);
// Records a replay event on the object's replay path while the run records.
void Record(const engine::GameObject& object, const std::string& method, const engine::CallArg& parameter = {});
// The time a recorded event carries as its parameter: the recording's own time (seconds since
// the run started), 0 where nothing records.
float RecordTime(engine::Engine& engine);
// The hazards' single way to hurt a limb: DollPart.Damage, and the probe when one is set.
void Damage(DollPart& part, int damage, std::span<const engine::Vec3> points, float bloodAmount, bool isSaw = false);

// Tests and tools watch every hazard hit through this (nullptr: none).
using DamageProbe = std::function<void(DollPart& part, int damage, float bloodAmount)>;
void SetDamageProbe(DamageProbe probe);

}  // namespace hazard_context

class Doll;
namespace engine {
class Transform;
}
namespace hazard_context {
// The run's doll while a game scene exists (the run controller's, else the scene's first doll),
// else nullptr.
Doll* GameDoll(engine::Engine& engine);
// The doll's follow point (spine), when there is a game doll.
engine::Transform* DollFollowPoint(engine::Engine& engine);
}  // namespace hazard_context

namespace hazard_context {
// The replay scene is showing (pistons stand still there).
bool IsReplayScene(engine::Engine& engine);
}  // namespace hazard_context

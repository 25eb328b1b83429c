/*
 * Gives hazards one place to reach the running game. Most calls hang on whether a GameHooks
 * instance exists: without one, goals, recording and the doll lookup quietly do nothing or return
 * null. Sound, camera shake and damage do not depend on it.
 */
#include "hazards/hazard_context.h"

#include "audio/audio_source.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll_part.h"
#include "gameplay/gameplay_layers.h"
#include "core/goal.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/replay_path.h"
#include "gameplay/run_hooks.h"

namespace hazard_context {

namespace {
// A function-local static is built on first use, so the probe can be set or read whatever the
// order of static initialisation.
DamageProbe& probe() {
  static DamageProbe p;
  return p;
}
}  // namespace

bool IsGameScene() { return GameHooks::Instanse() != nullptr; }

bool SoundOn() { return App::UserData().Sound().Value(); }

bool IsDollLayer(int layer) { return layer == gameplay_layers::kDollBody || layer == gameplay_layers::kDollOther; }

void PlaySound(audio::AudioSource* source) {
  if (source && SoundOn()) source->play();
}

void ShakeCamera(engine::Engine& engine, float duration, float strength) {
  if (CameraFollow* camera = engine.findComponent<CameraFollow>()) camera->Shake(duration, strength);
}

void AddGoal(GoalType type, float amount) {
  GameHooks* game = GameHooks::Instanse();
  if (!game) return;
  Goal::AddProgress(game->Goal(), type, amount);
}

void Record(const engine::GameObject& object, const std::string& method, const engine::CallArg& parameter) {
  // Returning early also spares building the replay path, which is otherwise computed before the
  // sink decides whether to record.
  if (!IsGameScene()) return;
  ReplayEventSink::RecordIfRecording(ReplayPathOf(object), method, parameter);
}

float RecordTime(engine::Engine&) { return ReplayEventSink::CurrentRecordTime(); }

void Damage(DollPart& part, int damage, std::span<const engine::Vec3> points, float bloodAmount, bool isSaw) {
  // The probe runs before the damage, so a watcher sees the limb as it was before the hit.
  if (probe()) probe()(part, damage, bloodAmount);
  part.Damage(damage, points, bloodAmount, isSaw);
}

void SetDamageProbe(DamageProbe p) { probe() = std::move(p); }

}  // namespace hazard_context

#include "gameplay/doll.h"

namespace hazard_context {

Doll* GameDoll(engine::Engine& engine) {
  if (!IsGameScene()) return nullptr;
  // The run controller's own doll; a stand-in controller (tools, tests) has the scene's first one.
  if (GameHooks* run = GameHooks::Instanse()) return run->Doll();
  return engine.findComponent<Doll>();
}

engine::Transform* DollFollowPoint(engine::Engine& engine) {
  Doll* doll = GameDoll(engine);
  // Null covers both a missing game scene and a run without a doll, so callers must check the
  // result.
  if (!doll) return nullptr;
  engine::GameObject* follow = doll->TransformToFollow.get();
  return follow ? &follow->transform() : nullptr;
}

}  // namespace hazard_context

namespace hazard_context {
// Matched by scene name, so renaming that scene means changing this string too.
bool IsReplayScene(engine::Engine& engine) { return engine.activeSceneName() == "Replay"; }
}  // namespace hazard_context

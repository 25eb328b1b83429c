// The playback side of ReplayManager: the replay as one clip "Replay" on the animation player of
// this object, its events calling back into PlayEvent, and the park at the end of the clip.
#include <cmath>
#include <variant>

#include "anim/animation.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "fmt/format.h"
#include "replay/replay_manager.h"
#include "ui/debug_panels.h"

namespace ReplaySystem {

namespace {

// A parameter that holds neither a float nor a string prints as "none", so a new kind of CallArg
// needs a branch here before its value shows in the log.
std::string describe(const engine::CallArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return fmt::format("{}", *f);
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return "none";
}

// Only what the game registered reaches the clip: a curve of an unknown (type, property) and an
// event of an unknown method are dropped (logged once each), the rest plays.
std::shared_ptr<anim::Clip> buildClip(const Replay& replay, const engine::CallRegistry& calls) {
  auto clip = std::make_shared<anim::Clip>();
  for (size_t i = 0; i < replay.Events.size(); ++i) {
    const ReplayEvent* e = replay.Events[i].get();
    if (!e) continue;
    if (!calls.has(e->MethodName)) {
      engine::log::warnOnce("ReplayManager.method:" + e->MethodName,
                            fmt::format("Replay event \"{}\" is not a known method; skipped", e->MethodName));
      continue;
    }
    // The event carries its index in replay.Events, not its place in the clip, so skipped entries
    // shift nothing: if event 1 of 0, 1, 2 is unknown, the clip holds 0 and 2, and PlayEvent still
    // finds the right records. A float holds whole numbers exactly up to 16,777,216.
    clip->addEvent(e->Time, ReplayManager::kPlayEventMethod, static_cast<float>(i));
  }
  const auto& properties = anim::PropertyRegistry::shared();
  for (const auto& c : replay.Curves) {
    if (!c) continue;
    if (!properties.find(c->Type, c->PropertyName)) {
      engine::log::warnOnce("ReplayManager.property:" + c->Type + "." + c->PropertyName,
                            fmt::format("Replay curve \"{}\" of \"{}\" is not a known property; skipped",
                                        c->PropertyName, c->Type));
      continue;
    }
    anim::Curve curve;
    for (const ReplayKey& k : c->Keys) curve.addKey(k.Time, k.Value);
    clip->setCurve(c->ObjectPath, c->Type, c->PropertyName, std::move(curve));
  }
  // A quaternion and its negation are the same rotation, but blending between keys of opposite
  // sign passes through wrong poses. This runs on the clip's own copies of the keys, after the
  // curves are set, and leaves the Replay unchanged.
  clip->repairQuaternionContinuity("localRotation");
  return clip;
}

}  // namespace

void ReplayManager::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, "debug", _debug);
}

// Looks the player up on first use and again if the handle has gone empty. Automatic play is
// switched off at that moment, so the clip waits for Play.
anim::Animation* ReplayManager::Animation() {
  if (!_animation) {
    _animation = gameObject().getComponent<anim::Animation>();
    if (anim::Animation* a = _animation.get()) a->playAutomatically = false;
  }
  return _animation.get();
}

anim::ClipState* ReplayManager::State() const { return _state.get(); }

// The methods that act on playback ask this first. The plain getters don't, because they are
// polled every frame and would fill the log.
bool ReplayManager::CheckForReplayReady() const {
  if (_isRecording) {
    engine::log::warn("Can't play record during recording");
    return false;
  }
  if (!_replay) {
    engine::log::warn("Replay is not setted");
    return false;
  }
  return true;
}

void ReplayManager::SetReplay(std::shared_ptr<::Replay> replay) {
  anim::Animation* animation = Animation();
  // The old clip has to go before the new one is added, since both use the name kClipName. The
  // state handle is dropped with it, so nothing reads the time or length of the removed clip.
  if (_replay && animation) animation->removeClip(kClipName);
  _state.reset();
  _wasPlaying = false;
  _replay = std::move(replay);
  if (!_replay) return;
  if (!animation) {
    engine::log::error("The replay manager has no animation player; the replay cannot play");
    return;
  }
  if (!animation->addClip(buildClip(*_replay, engine().calls()), kClipName))
    engine::log::error("The replay clip could not be added");
  _state = animation->state(kClipName);
  animation->setDefaultClip(kClipName);
}

void ReplayManager::Play(bool fromStart) {
  if (!CheckForReplayReady()) return;
  engine::log::info("PLAY REPLAY");
  anim::Animation* animation = Animation();
  anim::ClipState* state = State();
  if (!animation || !state) {
    engine::log::warnOnce("ReplayManager.noClip", "The replay has no clip to play");
    return;
  }
  // A clip parked on its last frame has time equal to length, so Play(false) starts it over; at 3
  // of 10 seconds it carries on from 3.
  if (fromStart || state->time() >= state->length()) animation->stop();
  animation->play(kClipName);
  // Arms the check in update() that parks the clip when it runs out.
  _wasPlaying = true;
}

void ReplayManager::Stop() {
  if (!CheckForReplayReady()) return;
  engine::log::info("STOP REPLAY");
  if (anim::Animation* animation = Animation()) animation->stop();
}

bool ReplayManager::IsPlaying() const {
  // Reads the cached handle and does no lookup, so the answer is false until Animation() has run
  // once.
  anim::Animation* animation = _animation.get();
  return animation && animation->isPlaying();
}

float ReplayManager::ReplayTime() const {
  anim::ClipState* state = State();
  return state ? state->time() : 0.0f;
}

void ReplayManager::SetReplayTime(float time) {
  if (!CheckForReplayReady()) return;
  anim::ClipState* state = State();
  // A NaN would pass through std::clamp unchanged, so it is turned away before the clamp.
  if (!state || !std::isfinite(time)) return;
  state->setTime(std::clamp(time, 0.0f, state->length()));
}

float ReplayManager::ReplayLength() const {
  anim::ClipState* state = State();
  return state ? state->length() : 0.0f;
}

float ReplayManager::ReplaySpeed() const {
  anim::ClipState* state = State();
  return state ? state->speed() : 0.0f;
}

void ReplayManager::SetReplaySpeed(float speed) {
  if (!CheckForReplayReady()) return;
  // This is the clip's own speed. ReplayScene's speed buttons change the engine's time scale
  // instead.
  if (anim::ClipState* state = State()) state->setSpeed(speed);
}

void ReplayManager::PlayEventCall(float index) {
  if (!std::isfinite(index)) return;
  // Turns the float stored by buildClip back into the index, rounding to the nearest whole number.
  PlayEvent(static_cast<int>(std::lround(index)));
}

void ReplayManager::PlayEvent(int index) {
  if (!IsEventsEnabled) return;
  if (_isRecording) {
    engine::log::warn("Can't play event during recording");
    return;
  }
  if (!_replay || index < 0 || static_cast<size_t>(index) >= _replay->Events.size() || !_replay->Events[index]) {
    engine::log::warnOnce("ReplayManager.eventIndex", "A replay event index outside the replay is skipped");
    return;
  }
  const ReplayEvent& e = *_replay->Events[static_cast<size_t>(index)];
  // The recorded path is resolved below this object, so a replayed object must sit in the same
  // place under the run root as when it was recorded.
  engine::GameObject* target = gameObject().find(e.ObjectPath);
  if (!target) {
    engine::log::warn("Can't play event {}. Can't find {}", e.MethodName, e.ObjectPath);
    return;
  }
  if (engine().calls().send(*target, e.MethodName, e.MethodParameter) == 0)
    engine::log::error("Replay event {} ({}) reached no component of {}", e.MethodName, describe(e.MethodParameter),
                       e.ObjectPath);
}

void ReplayManager::update() {
  // The animation player stops a finished clip and rewinds it to 0: park on the last frame.
  if (_wasPlaying && !IsPlaying() && ReplayTime() == 0) {
    // Stop comes first because it rewinds the clip, which would undo the jump to the end. Clearing
    // _wasPlaying makes the park happen once per Play.
    Stop();
    _wasPlaying = false;
    SetReplayTime(ReplayLength());
  }
  if (_debug && _debugPanel == 0) {
    // The panel's callback holds a handle instead of a raw pointer, so it draws nothing once the
    // manager is gone.
    engine::Handle<ReplayManager> self(this);
    _debugPanel = ui::addDebugPanel("Replay", [self](ui::DebugPanel& panel) {
      ReplayManager* m = self.get();
      if (!m) return;
      panel.text(fmt::format("Is Playing: {}", m->IsPlaying() ? "True" : "False"));
      panel.text(fmt::format("Playing time: {:.2f}/{:.2f}", m->ReplayTime(), m->ReplayLength()));
    });
  } else if (!_debug && _debugPanel != 0) {
    ui::removeDebugPanel(_debugPanel);
    _debugPanel = 0;
  }
}

void ReplayManager::onDestroy() {
  if (_debugPanel != 0) ui::removeDebugPanel(_debugPanel);
  _debugPanel = 0;
}

}  // namespace ReplaySystem

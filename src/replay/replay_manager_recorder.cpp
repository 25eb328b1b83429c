// The recording side of ReplayManager: the sampled elements, the events and the sampler.
#include <cmath>
#include <exception>

#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/replay_path.h"
#include "replay/base_replay_element.h"
#include "replay/replay_manager.h"

namespace ReplaySystem {

void ReplayManager::StartRecord(const CustomLevel* customLevel, int framerate, float startTime) {
  if (_isRecording) {
    engine::log::warn("A recording was already running; it is dropped and a new one starts");
    stopRoutine(_sampler);
    _isRecording = false;
  }
  _recordingReplay = std::make_shared<::Replay>(customLevel);
  _startTime = engine().time().time - static_cast<double>(std::isfinite(startTime) ? startTime : 0.0f);
  _replayElements.clear();
  _isRecording = true;
  for (BaseReplayElement* element : gameObject().getComponentsInChildren<BaseReplayElement>(true))
    AddElement(*element);
  engine::log::info("START RECORD: {} elements, {} curves", _replayElements.size(), _recordingReplay->Curves.size());
  if (framerate <= 0) {
    engine::log::warnOnce("ReplayManager.framerate", "A recording rate of 0 or less samples nothing");
    return;
  }
  _sampler = startRoutine(Record(framerate));
}

float ReplayManager::RecordTime() const { return static_cast<float>(engine().time().time - _startTime); }

void ReplayManager::AddElement(BaseReplayElement& element) {
  if (!_isRecording) return;
  _replayElements.emplace_back(&element);
  element.PrepareToRecord();
  for (const auto& curve : element.Curves()) _recordingReplay->Curves.push_back(curve);
  // One that joins a running recording starts where it appears.
  if (engine().routines().running(_sampler)) element.AddKey(RecordTime());
}

void ReplayManager::AddElements(engine::GameObject& object) {
  if (!_isRecording) return;
  for (BaseReplayElement* element : object.getComponentsInChildren<BaseReplayElement>(true)) AddElement(*element);
}

void ReplayManager::AddEvent(const std::string& relativePath, const std::string& methodName,
                             const engine::CallArg& parameter) {
  if (!_isRecording) {
    engine::log::warn("Cant add {} method {}. Record is not started", relativePath, methodName);
    return;
  }
  _recordingReplay->Events.push_back(std::make_shared<ReplayEvent>(RecordTime(), relativePath, methodName, parameter));
}

std::shared_ptr<::Replay> ReplayManager::StopRecord() {
  if (!_isRecording) return nullptr;
  _isRecording = false;
  stopRoutine(_sampler);
  _sampler = {};
  _replayElements.clear();
  // The getters read live objects; the handed-over replay is plain data.
  for (auto& curve : _recordingReplay->Curves) curve->ValueGetter = nullptr;
  engine::log::info("STOP RECORD");
  return std::exchange(_recordingReplay, nullptr);
}

std::string ReplayManager::GetObjectPath(const engine::Transform& transform) {
  return ReplayPathOf(transform.gameObject());
}

// Keys at once and then every period of game time. The schedule is kept from the start, so
// frames that do not line up with the period neither drift nor double a key.
engine::Routine ReplayManager::Record(int framerate) {
  const double period = 1.0 / framerate;
  const double origin = engine().time().time;
  for (long long k = 1;; ++k) {
    SampleAll(RecordTime());
    double next = origin + static_cast<double>(k) * period;
    // A frame longer than a period takes one key, not a burst of them.
    while (next <= engine().time().time) next = origin + static_cast<double>(++k) * period;
    // The engine's game time advances in frame steps; a tiny slack keeps a frame that lands on
    // the key time (within float rounding) from waiting a whole frame more.
    co_await engine::wait::Seconds{static_cast<float>(next - engine().time().time - 1e-6)};
  }
}

void ReplayManager::SampleAll(float time) {
  for (auto& handle : _replayElements) {
    BaseReplayElement* element = handle.get();
    if (!element) continue;  // destroyed: its curves keep the keys they have
    try {
      element->AddKey(time);
    } catch (const std::exception& e) {
      engine::log::warnOnce("ReplayManager.sample", std::string("A replay element failed to record: ") + e.what());
    }
  }
}

}  // namespace ReplaySystem

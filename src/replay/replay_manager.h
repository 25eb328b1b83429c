#pragma once
// ReplaySystem::ReplayManager: the component on the run root that records a run into a Replay
// and plays a Replay back. It extends the store of saved replays (records/replay_manager.h, the
// static file operations, which start-up, the lists and the backup call without a scene) with
// the recorder (replay_manager_recorder.cpp) and the player (replay_manager_player.cpp). Its
// template type is "ReplayManager"; it needs an Animation on its object.
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "gameplay/game_links.h"
#include "records/replay.h"
#include "records/replay_manager.h"

namespace anim {
class Animation;
class ClipState;
}  // namespace anim
namespace engine {
class Transform;
}
class BaseReplayElement;
void RegisterReplayComponents(engine::Engine& engine);

namespace ReplaySystem {

class ReplayManager : public ::ReplayManager, public RunRecorder {
 public:
  // --- Recording (replay_manager_recorder.cpp) ---

  // Starts a recording: a new Replay of the custom level (null for a built-in level), the time
  // origin now - startTime (so RecordTime starts at startTime), every replay element below this
  // object prepared and its curves added, and the sampler at `framerate` keys a second of game
  // time. A recording already running is dropped first.
  void StartRecord(const CustomLevel* customLevel, int framerate, float startTime) override;
  bool IsRecording() const override { return _isRecording; }
  // Seconds of game time since the time origin.
  float RecordTime() const override;
  // During a recording: the element joins the sampled ones and its curves the replay, with a
  // first key at the current RecordTime. Outside one: nothing.
  void AddElement(BaseReplayElement& element);
  void AddElements(engine::GameObject& object) override;
  void AddEvent(const std::string& relativePath, const std::string& methodName,
                const engine::CallArg& parameter) override;
  // Ends the recording and hands its replay over once; null when not recording.
  std::shared_ptr<::Replay> StopRecord() override;
  // The object's path below its topmost ancestor; a topmost object is named by itself.
  static std::string GetObjectPath(const engine::Transform& transform);

  // --- Playback (replay_manager_player.cpp) ---

  static constexpr const char* kClipName = "Replay";
  static constexpr const char* kPlayEventMethod = "PlayEvent";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void update() override;
  void onDestroy() override;

  // Installs a replay (null uninstalls): the clip "Replay" with one "PlayEvent" per event.
  void SetReplay(std::shared_ptr<::Replay> replay);
  // The installed replay (the Replay property; the class name takes the plain name here).
  const std::shared_ptr<::Replay>& CurrentReplay() const { return _replay; }
  void Play(bool fromStart);
  void Stop();
  bool IsPlaying() const;
  float ReplayTime() const;
  void SetReplayTime(float time);
  float ReplayLength() const;
  float ReplaySpeed() const;
  void SetReplaySpeed(float speed);
  bool IsEventsEnabled = true;
  // Repeats the recorded call of that event on its object (the clip's events call it).
  void PlayEvent(int index);
  // Whether playback may act now (not recording, a replay installed); logs why not.
  bool CheckForReplayReady() const;
  // The debug panel with the playing state; off by default (template field "debug").
  bool _debug = false;

 private:
  engine::Routine Record(int framerate);
  void SampleAll(float time);
  void PlayEventCall(float index);
  anim::Animation* Animation();
  anim::ClipState* State() const;
  friend void ::RegisterReplayComponents(engine::Engine& engine);

  bool _isRecording = false;
  std::vector<engine::Handle<BaseReplayElement>> _replayElements;
  double _startTime = 0;
  std::shared_ptr<::Replay> _recordingReplay;
  engine::RoutineHandle _sampler;

  std::shared_ptr<::Replay> _replay;
  engine::Handle<anim::Animation> _animation;
  engine::Handle<anim::ClipState> _state;
  bool _wasPlaying = false;
  int _debugPanel = 0;
};

}  // namespace ReplaySystem

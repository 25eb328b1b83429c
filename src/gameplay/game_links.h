#pragma once
// What the run controller needs of parts that other modules build later: the replay recorder,
// the spells controller with its mystery panel, and the custom-level rebuild. Each is reached
// through a small interface that the module's component implements (or a function it installs);
// where none is there the call does nothing, so a run still plays without them.
#include <functional>
#include <memory>
#include <string>

#include "engine/call_registry.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class CustomLevel;
class Level;
class Replay;

// The recording side of the game scene's ReplayManager, on the run root next to Game.
class RunRecorder {
 public:
  virtual ~RunRecorder() = default;
  // Starts a recording: the custom level (null for a built-in one), samples per second, the
  // time origin.
  virtual void StartRecord(const CustomLevel* customLevel, int framerate, float startTime) = 0;
  virtual bool IsRecording() const = 0;
  // Seconds since the recording's time origin; 0 for a recorder without a clock.
  virtual float RecordTime() const { return 0; }
  // Ends the recording and hands it over; null when nothing was recorded.
  virtual std::shared_ptr<Replay> StopRecord() = 0;
  // Joins the replay elements of an object made during the recording (a dropped object).
  virtual void AddElements(engine::GameObject& object) = 0;
  // A named event of a recorded object (its path below the run root), while recording.
  virtual void AddEvent(const std::string& relativePath, const std::string& methodName,
                        const engine::CallArg& parameter) = 0;
};

// The player's spells as the run controller uses them (the spells controller, Tools).
class RunSpells {
 public:
  virtual ~RunSpells() = default;
  // Spells may be used from now on (the run started).
  virtual void SetCheckSimulator(bool on) = 0;
  // The mystery-spell panel is open.
  virtual bool IsMysteryPanelActive() const = 0;
  // The time scale to give back when the panel closes.
  virtual void SetTimeScale(float scale) = 0;
  // Opens the mystery-spell panel (it sets the time scale to 0).
  virtual void SetPanel() = 0;

  // `owner` must also derive from RunSpells; nullptr uninstalls. Held weakly.
  static void Install(engine::Component* owner);
  static RunSpells* Current();
};

namespace game_links {

// Builds a custom level in the scene and moves `floor` with it (the custom-level rebuild);
// returns its Level, or nullptr.
using CustomLevelLoader = std::function<Level*(const CustomLevel& level, engine::GameObject& floor)>;
void SetCustomLevelLoader(CustomLevelLoader loader);
// nullptr (logged once) when no rebuild is installed.
Level* LoadCustomLevel(const CustomLevel& level, engine::GameObject& floor);

}  // namespace game_links

#pragma once
// The animation player: a component holding named clips, each with a state (time, speed,
// playing). Each frame update it moves the playing state by the game frame time x its speed, so
// the engine's time scale speeds playback up, slows it down or pauses it; it fires the events
// crossed and applies the clip's curves to the objects below its own.
//
// Events: moving forward from a to b fires those with a < time <= b (also at the start time when
// playback starts or the time was set), in time order; moving backward (negative speed) those
// with b <= time < a. A jump of many events in one frame fires each of them once. Setting the
// time fires nothing by itself: playback goes on from there.
//
// The end: a state playing forward that reaches the clip's length stops there (the curves show
// the last frame), rewinds its time to 0 and reports the end through onFinished; backward play
// ends likewise at 0.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/clip.h"
#include "anim/property_registry.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace anim {

class Animation;

// One clip's playback state. Owned by its player; keep an engine::Handle to it across frames
// (it dies when its clip is removed or the player is destroyed).
class ClipState : public engine::Trackable {
 public:
  const std::string& name() const { return name_; }
  const Clip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }
  float time() const { return time_; }
  // Jumps to a time (not clamped); the curves show it at the next update even while paused, and
  // an event exactly at it fires when playback moves on. Setting the current time does nothing.
  void setTime(float seconds);
  float speed() const { return speed_; }
  void setSpeed(float speed);
  bool playing() const { return playing_; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const Clip> clip_;
  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  bool fromStart_ = true;   // the next move also fires events at the current time
  bool sampled_ = false;    // the curves show time_ (cleared by any change)
};

class Animation : public engine::Component {
 public:
  // Template field: "playAutomatically" (bool, false): play the default clip at start.
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void update() override;

  // Adds a clip under a name (an existing clip of that name is replaced); false (logged) for an
  // empty name or no clip. The first clip added becomes the default clip.
  bool addClip(std::shared_ptr<const Clip> clip, const std::string& name);
  void removeClip(std::string_view name);
  // The state of a clip, or nullptr.
  ClipState* state(std::string_view name);
  int clipCount() const { return static_cast<int>(slots_.size()); }

  bool setDefaultClip(std::string_view name);
  const std::string& defaultClip() const { return defaultClip_; }
  bool playAutomatically = false;

  // Plays a clip from its state's current time, stopping the others; false when there is none.
  bool play(std::string_view name);
  bool play() { return play(defaultClip_); }
  // Stops every clip; their times go back to 0 (the objects keep the pose they have).
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;

  // Applies every playing state's curves at its time now.
  void sample();
  // Looks the clips' objects and properties up again at the next sample (after the objects
  // below the player were rebuilt).
  void rebind();

  // Called when a state reaches its end. Capture Handles, not raw pointers.
  std::function<void(ClipState&)> onFinished;

  // The properties clips may set; the shared registry unless another is given (tests).
  void setProperties(PropertyRegistry& registry);

 private:
  struct Binding {
    std::string path;
    const PropertyRegistry::Entry* entry = nullptr;
    int curves[4] = {-1, -1, -1, -1};  // index into the clip's curves per component
    unsigned mask = 0;
    engine::Handle<engine::GameObject> object;
  };
  struct Slot {
    std::unique_ptr<ClipState> state;
    std::vector<Binding> bindings;
    bool bound = false;
  };
  Slot* find(std::string_view name);
  const Slot* find(std::string_view name) const;
  void advance(Slot& slot, float dt);
  // Fires the events between two times; false when the state or player died meanwhile.
  bool fireEvents(Slot& slot, float from, float to, bool inclusiveStart);
  void apply(Slot& slot);
  void bind(Slot& slot);

  std::vector<Slot> slots_;
  std::string defaultClip_;
  PropertyRegistry* properties_ = &PropertyRegistry::shared();
};

}  // namespace anim

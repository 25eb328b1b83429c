#pragma once
// The online-time bonus countdown on the main hub: 300 seconds of real time since the last
// claim (the app's start for a new hub), shown as "mm:ss" and refreshed every 0.1 s of real
// time, so slow motion and pauses do not slow it. At zero the ready label replaces the count and
// pulses between white and mid grey. Nothing is stored: the countdown lives with the hub.
//
// Template fields: "timeText", "rewardText" (paths to texts), "rewardDuration" (seconds).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace ui {
class Text;
}

namespace timer_tuning {
constexpr float kRewardDuration = 300;
constexpr float kRefresh = 0.1f;          // real seconds between refreshes
constexpr float kPulseHalf = 0.5f;        // the ready label's grey swing per half second
constexpr const char* kReadyText = "YOUR REWARD ALREADY!";
}  // namespace timer_tuning

class TimerScreen : public engine::Component {
 public:
  engine::Handle<ui::Text> _timeText, _rewardText;
  engine::Color lerpedColor{1, 1, 1, 1};
  bool readyReward = false;
  bool _isCounting = false;
  float lastTimeGetReward = 0;
  float rewardDuration = timer_tuning::kRewardDuration;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void update() override;

  bool canGetReward() const;
  // Restarts the countdown from now.
  void CreateNewReward();
  // Whole seconds left (0 when ready).
  int SecondsLeft() const;
  // "mm:ss" of whole seconds.
  static std::string Format(int seconds);

 private:
  engine::Routine Countdown();
  void Refresh();
  float now() const;
};

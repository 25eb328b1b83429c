/*
 * Works out the seconds left from the unscaled clock at every refresh instead of counting a number
 * down, so a late refresh loses no time. The routine launched by start() calls Refresh in an
 * endless loop; Refresh writes the labels and readyReward, and update() reads that flag to decide
 * whether to pulse the ready label. CreateNewReward moves the start point to now and refreshes at
 * once, without waiting for the routine.
 */
#include "meta/timer_screen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/sl.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/template_refs.h"
#include "text/number_format.h"
#include "ui/text.h"

void TimerScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(f, "timeText", ctx, _timeText);
  engine::refs::ResolveComponent(f, "rewardText", ctx, _rewardText);
  engine::read(f, "rewardDuration", rewardDuration);
}

void TimerScreen::start() { startRoutine(Countdown()); }

float TimerScreen::now() const { return static_cast<float>(const_cast<TimerScreen*>(this)->engine().time().unscaledTime); }

bool TimerScreen::canGetReward() const { return rewardDuration <= now() - lastTimeGetReward; }

void TimerScreen::CreateNewReward() {
  readyReward = false;
  lastTimeGetReward = now();
  Refresh();
}

int TimerScreen::SecondsLeft() const {
  // The upper bound is floored at 0 because std::clamp needs ordered bounds; a negative duration
  // then gives 0.
  float left = std::clamp(rewardDuration - (now() - lastTimeGetReward), 0.0f, std::max(rewardDuration, 0.0f));
  return static_cast<int>(left);
}

std::string TimerScreen::Format(int seconds) { return text::padded(seconds / 60, 2) + ":" + text::padded(seconds % 60, 2); }

engine::Routine TimerScreen::Countdown() {
  for (;;) {
    Refresh();
    co_await engine::wait::RealSeconds{timer_tuning::kRefresh};
  }
}

void TimerScreen::Refresh() {
  int s = SecondsLeft();
  ui::Text* time = _timeText.get();
  ui::Text* reward = _rewardText.get();
  if (s <= 0) {
    if (time) time->text.clear();
    if (reward) reward->text = Sl::GetValue(timer_tuning::kReadyText);
    readyReward = true;
    _isCounting = false;
  } else {
    if (time) time->text = Format(s);
    if (reward) reward->text.clear();
    readyReward = false;
    _isCounting = true;
  }
}

void TimerScreen::update() {
  if (!readyReward) return;
  ui::Text* reward = _rewardText.get();
  if (!reward) return;
  // Ping-pong of game time with length 0.5: up to 0.5 and back once per second.
  float t = static_cast<float>(std::fmod(engine().time().time, 1.0));
  // At t = 0.75 this gives 0.25, so the grey is 0.75; the channels stay between 0.5 and 1.
  if (t > timer_tuning::kPulseHalf) t = 1 - t;
  reward->color = {1 - t, 1 - t, 1 - t, 1};
}

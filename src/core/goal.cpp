/*
 * Builds a goal's localized text when the goal is made, and turns the one stored progress value
 * into a completion test and a counter text. The static progress sources compare the run's current
 * goal with their own kind before they touch that shared value, so gameplay code can report events
 * without knowing which goal is active.
 */
#include "core/goal.h"

#include <algorithm>
#include <utility>

#include "core/app.h"
#include "core/rounding.h"
#include "core/user_data.h"
#include "core/sl.h"

namespace {

// Puts one space between neighbouring parts and none at the ends. An empty part still gets its
// space.
std::string joined(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (&p != parts.begin()) out += ' ';
    out += p;
  }
  return out;
}

}  // namespace

// description_ is declared last in the class, so BuildDescription runs when the fields it reads
// are already set. Moving it up would build the text from unset members.
Goal::Goal(int reward, GoalType type, int amount, bool inOneDismount, std::string additional)
    : reward_(reward),
      type_(type),
      amount_(amount),
      inOneDismount_(type == GoalType::Velocity ? true : inOneDismount),
      additional_(std::move(additional)),
      description_(BuildDescription()) {}

std::string Goal::BuildDescription() const {
  const std::string a = std::to_string(amount_);
  std::string text;
  switch (type_) {
    case GoalType::Score:
      text = joined({Sl::GetValue("Reach"), a, Sl::GetValue("Scores", amount_)});
      break;
    case GoalType::Bones:
      // The limb word becomes part of the key: "Leg" looks up "BreakLeg", while an empty word
      // looks up "Bones".
      text = joined({Sl::GetValue("Break"), Sl::GetValue(additional_.empty() ? "Bones" : "Break" + additional_), a,
                     Sl::GetValue("Times", amount_)});
      break;
    case GoalType::Flips:
      text = joined({Sl::GetValue("Make"), a, Sl::GetValue("Flips", amount_)});
      break;
    case GoalType::Air:
      text = joined({Sl::GetValue("On Air for"), a, Sl::GetValue("Seconds", amount_)});
      break;
    case GoalType::VehicleParts:
      text = joined({Sl::GetValue("Break"), a, Sl::GetValue("VehicleParts", amount_)});
      break;
    case GoalType::ScoreWithoutVehicle:
      text = joined({Sl::GetValue("Reach"), a, Sl::GetValue("Scores", amount_), Sl::GetValue("WithoutVehicle")});
      break;
    case GoalType::Velocity:
      // This text is a whole pattern that takes the amount through Format, not words joined around
      // the number.
      text = Sl::Format(Sl::GetValue("Velocity"), amount_);
      break;
    case GoalType::TNT:
      text = Sl::Format(Sl::GetValue("TNT"), amount_);
      break;
    case GoalType::Arrows:
      text = joined({Sl::GetValue("Arrows"), a, Sl::GetValue("Times", amount_)});
      break;
    case GoalType::Saws:
      text = joined({Sl::GetValue("Saws"), a, Sl::GetValue("Times", amount_)});
      break;
    case GoalType::ScoreAlive:
      text = joined({Sl::GetValue("Reach"), a, Sl::GetValue("Scores", amount_), Sl::GetValue("Alive")});
      break;
    case GoalType::Meters:
      // "Meters" is the counted word ("meters,meter,meters"), so the verb has its own key: one
      // key for both would show its forms, commas and all, in front of the number.
      text = joined({Sl::GetValue("Travel"), a, Sl::GetValue("Meters", amount_)});
      break;
  }
  if (inOneDismount_) text = Sl::GetValue("Mission: ") + " " + text;
  return text;
}

float Goal::Progress() { return App::UserData().GoalValue().Value(); }

bool Goal::CheckForComplete() const { return RoundToEven(Progress()) >= amount_; }

std::string Goal::GetAmountDescription() const {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  int done = std::clamp(RoundToEven(Progress()), 0, std::max(amount_, 0));
  return "(" + std::to_string(done) + " / " + std::to_string(amount_) + ")";
}

void Goal::AddProgress(const Goal* current, GoalType type, float amount) {
  if (!current || current->type_ != type) return;
  App::UserData().GoalValue().Add(amount);
}

void Goal::AddBoneBreak(const Goal* current, std::string_view limbCategory) {
  if (!current || current->type_ != GoalType::Bones) return;
  if (!current->additional_.empty() && current->additional_ != limbCategory) return;
  App::UserData().GoalValue().Add(1);
}

// Keeps a maximum, not a sum. A spine speed of 9.75 doubles to 19.5 and rounds to 20, so it
// replaces a stored 18 but leaves a stored 24.
void Goal::RecordVelocity(const Goal* current, float spineSpeed) {
  if (!current || current->type_ != GoalType::Velocity) return;
  auto& progress = App::UserData().GoalValue();
  float twice = static_cast<float>(RoundToEven(2.0 * spineSpeed));
  if (twice > progress.Value()) progress.Set(twice);
}

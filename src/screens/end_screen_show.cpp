// The results screen's statistics block, goal panel and entrances.
#include <string>

#include "core/app.h"
#include "core/rounding.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/dynamic_text.h"
#include "screens/end_screen.h"
#include "frontend/indicator.h"
#include "core/sl.h"
#include "gameplay/doll.h"
#include "core/goal.h"
#include "gameplay/vehicle.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

constexpr engine::Color kGoalDoneColor{0.5f, 0.8f, 0.5f, 1};
// Starting delay shared by the statistics block's fade and its scale tween, so both begin
// together.
constexpr float kStatsDelay = 0.25f;
constexpr float kStatsSeconds = 0.5f;
// Absolute scale, not a factor on the block's own: only x is stretched, so a block made at {1, 1,
// 1} starts five times as wide and narrows to its normal width.
constexpr engine::Vec3 kStatsFromScale{5, 1, 1};
constexpr float kGoalSlideSeconds = 0.5f;
// Goal change: the wait before it, the pulse, the hold, the flattening and the new goal's return.
constexpr float kGoalChangeWait = 0.75f;
constexpr float kGoalPulseScale = 1.25f;
constexpr float kGoalPulseSeconds = 0.5f;
// Counted from the start of the pulse, not its end: the pulse takes the first 0.5 s, which leaves
// about 1 s of stillness before the panel flattens.
constexpr float kGoalHoldSeconds = 1.5f;
constexpr float kGoalFlipSeconds = 0.35f;
// A flattened panel with a next goal keeps a sliver, so it reads as turning rather than gone.
constexpr float kGoalFlatWithNext = 0.001f;

// A type missing from the map scores 0, so a category the run never touched still gets a number.
int scoreOf(const std::map<ScoreType, int>& scores, ScoreType type) {
  auto it = scores.find(type);
  return it == scores.end() ? 0 : it->second;
}

void setText(ui::Text* t, const std::string& s) {
  if (t) t->text = s;
}

// Caption and value switch together so that no label is left without its number; either may be
// missing.
void showRow(ui::Text* caption, ui::Text* value, bool on) {
  if (caption) caption->gameObject().setActive(on);
  if (value) value->gameObject().setActive(on);
}

// "<score> (<n> <plural of key for n>)"; `open` may add a mark before the count ("~ ").
std::string counted(int score, int n, const std::string& key, const char* open = " (") {
  // With score 120, n 3 and the default opening the result is "120 (3 ...)"; with " (~ " it is
  // "120 (~ 3 ...)". The opening bracket belongs to `open`, while the closing one is added here,
  // so another opening must bring its own bracket.
  return std::to_string(score) + open + std::to_string(n) + " " + Sl::GetValue(key, n) + ")";
}

// Slides an interface object from home + offset back home after `delay`, over a random time;
// it is hidden until its slide begins.
void slideIn(ui::Button* button, engine::Vec2 offset, engine::Random& random) {
  using namespace end_screen_tuning;
  if (!button) return;
  ui::RectTransform* rt = ui::rectOf(button->gameObject());
  engine::GameObject* g = &button->gameObject();
  g->setActive(false);
  if (!rt) return;
  // The tween's callbacks hold handles rather than pointers, so a button destroyed during the
  // delay or the slide turns them into no-ops.
  engine::Handle<ui::RectTransform> h(rt);
  engine::Handle<engine::GameObject> obj(g);
  // Read before the tween writes the position: it is both the end point and the base of the
  // offset.
  engine::Vec2 home = rt->anchoredPosition;
  // Each call draws its own duration, so buttons started together settle at different moments.
  float seconds = random.range(kButtonMinSeconds, kButtonMaxSeconds);
  tween::fromTo<engine::Vec2>(
      tween::Target(rt, "anchoredPosition"),
      [h](const engine::Vec2& p) {
        if (h) h->anchoredPosition = p;
      },
      home + offset, home, seconds)
      .setDelay(kButtonDelay)
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime)
      .onStart([obj] {
        if (obj) obj->setActive(true);
      });
}

// Returns the tween so that a caller can chain more settings, as playEntrances does with its
// delay. `to` is an absolute local scale.
tween::Tween scaleTo(engine::Transform& t, engine::Vec3 to, float seconds, tween::Ease ease) {
  return tween::scaleLocal(t, to, seconds).setEase(ease).setUpdate(tween::UpdateKind::RealTime);
}

}  // namespace

// Works without a doll or a vehicle: the counts then read 0, while the scores still come from the
// map.
void EndScreen::showStats(Doll* doll, Vehicle* vehicle, const std::map<ScoreType, int>& scores) {
  // The seconds are rounded to a whole number, which is why this row alone passes the "~ " opening
  // to counted().
  int airSeconds = doll ? RoundToEven(doll->TotalAirTime) : 0;
  int flips = doll ? doll->TotalFlipCount : 0;
  int bones = doll ? doll->TotalBoneBreaksCount : 0;
  setText(_statsTexts.Damage(), std::to_string(scoreOf(scores, ScoreType::Regular)));
  setText(_statsTexts.AirTime(), counted(scoreOf(scores, ScoreType::Air), airSeconds, "Seconds", " (~ "));
  setText(_statsTexts.Flips(), counted(scoreOf(scores, ScoreType::Flip), flips, "Flips"));
  setText(_statsTexts.BoneBreaking(), counted(scoreOf(scores, ScoreType::BoneBreak), bones, "Times"));

  // Only a doll with a tear-blood effect can lose limbs.
  bool canTear = doll && !doll->TearBloodTemplate.empty();
  showRow(_statsTexts.DismembermentText(), _statsTexts.Dismemberment(), canTear);
  // canTear implies a doll, so the dereferences below need no check of their own.
  if (canTear) {
    int torn = static_cast<int>(doll->TearedParts.size());
    setText(_statsTexts.Dismemberment(), counted(scoreOf(scores, ScoreType::Dismembered), torn, "Parts"));
  }
  showRow(_statsTexts.VehicleBreakingText(), _statsTexts.VehicleBreaking(), vehicle != nullptr);
  if (vehicle)
    setText(_statsTexts.VehicleBreaking(),
            counted(scoreOf(scores, ScoreType::VehicleBreak), vehicle->GetBrokenPartsCount(), "Parts"));
}

void EndScreen::showGoal(const Goal* currentGoal, bool customLevel) {
  engine::GameObject* panel = _goalPanel.get();
  // A custom level has no goal: the panel is hidden and neither its text nor its reward is
  // touched.
  if (customLevel) {
    if (panel) panel->setActive(false);
    return;
  }
  if (panel) {
    panel->setActive(true);
    if (ui::RectTransform* rt = ui::rectOf(*panel)) {
      engine::Handle<ui::RectTransform> h(rt);
      // Must be read before the panel is moved to its start position further down, or the slide
      // would end away from home.
      engine::Vec2 home = rt->anchoredPosition;
      tween::fromTo<engine::Vec2>(
          tween::Target(rt, "anchoredPosition"),
          [h](const engine::Vec2& p) {
            if (h) h->anchoredPosition = p;
          },
          home + engine::Vec2{0, end_screen_tuning::kGoalSlideFrom}, home, kGoalSlideSeconds)
          .setEase(tween::Ease::BackOut)
          .setUpdate(tween::UpdateKind::RealTime);
      // Placed at the start position at once, so the panel cannot be seen at home before the
      // tween's first write.
      rt->anchoredPosition = home + engine::Vec2{0, end_screen_tuning::kGoalSlideFrom};
    }
  }
  DynamicText* reward = _goalRewardText.get();
  // No current goal means that all are completed: a closing text replaces the description and the
  // reward is hidden.
  if (currentGoal) {
    setText(_goalText.get(), currentGoal->Description() + "\n" + currentGoal->GetAmountDescription());
    if (reward) reward->Clear(currentGoal->Reward());
  } else {
    setText(_goalText.get(), Sl::GetValue("GoalsCompleted"));
    if (reward) reward->gameObject().setActive(false);
  }
}

void EndScreen::playEntrances(bool customLevel) {
  using namespace end_screen_tuning;
  if (ui::CanvasGroup* group = _statsGroup.get()) {
    engine::Handle<ui::CanvasGroup> h(group);
    // Made transparent right away, because the fade only begins after kStatsDelay.
    group->alpha = 0;
    tween::to<float>(
        tween::Target(group, "alpha"), [h] { return h ? h->alpha : 1.0f; },
        [h](const float& a) {
          if (h) h->alpha = a;
        },
        1.0f, kStatsSeconds)
        .setDelay(kStatsDelay)
        .setEase(tween::Ease::ExpoOut)
        .setUpdate(tween::UpdateKind::RealTime);
    engine::Transform& t = group->transform();
    // The block's own scale is saved before it is overwritten, as it is the value the tween
    // returns to.
    engine::Vec3 own = t.localScale();
    t.setLocalScale(kStatsFromScale);
    scaleTo(t, own, kStatsSeconds, tween::Ease::BackOut).setDelay(kStatsDelay);
  }
  engine::Random& random = engine().random();
  slideIn(_restartButton.get(), {0, -kButtonSlideFrom}, random);
  slideIn(_menuButton.get(), {0, -kButtonSlideFrom}, random);
  // The editor button takes part only on custom levels, sliding in along x while the other two
  // move along y; otherwise it is switched off.
  if (customLevel) slideIn(_editorButton.get(), {-kButtonSlideFrom, 0}, random);
  else if (ui::Button* editor = _editorButton.get()) editor->gameObject().setActive(false);
  if (Indicator* levels = _levelsIndicator.get()) levels->SetValue(App::GetAvailableLevelsCount());
}

// `next` is taken by value so that the coroutine keeps its own copy across the waits. At normal
// game speed the pulse starts at 0.75 s, the flattening at 2.25 s, the text changes at 2.6 s and
// the panel is back at 2.95 s. The tweens run in real time whatever the game speed.
engine::Routine EndScreen::ChangeGoal(std::optional<NextGoal> next) {
  co_await engine::wait::Seconds{kGoalChangeWait};
  engine::GameObject* panel = _goalPanel.get();
  ui::Text* text = _goalText.get();
  // Saved before the tween towards the done colour starts; the next goal's text gets it back.
  engine::Color remembered = text ? text->color : engine::Color::white();
  const engine::Vec3 pulse{kGoalPulseScale, kGoalPulseScale, kGoalPulseScale};
  if (panel) scaleTo(panel->transform(), pulse, kGoalPulseSeconds, tween::Ease::BackOut);
  if (text) {
    engine::Handle<ui::Text> h(text);
    tween::to<engine::Color>(
        tween::Target(text, "color"), [h] { return h ? h->color : engine::Color{}; },
        [h](const engine::Color& c) {
          if (h) h->color = c;
        },
        kGoalDoneColor, kGoalPulseSeconds)
        .setEase(tween::Ease::BackOut)
        .setUpdate(tween::UpdateKind::RealTime);
  }
  if (DynamicText* reward = _goalRewardText.get()) reward->SetValue(0);
  if (Indicator* levels = _levelsIndicator.get()) levels->SetValue(App::GetAvailableLevelsCount());
  co_await engine::wait::Seconds{kGoalHoldSeconds};

  // Fetched again after the wait, since the panel may have been destroyed while the routine was
  // suspended. Only x shrinks; y and z stay at the pulse scale, so the panel seems to turn about
  // its vertical axis.
  if ((panel = _goalPanel.get()))
    scaleTo(panel->transform(), {next ? kGoalFlatWithNext : 0.0f, kGoalPulseScale, kGoalPulseScale}, kGoalFlipSeconds,
            tween::Ease::ExpoIn);
  if (!next) co_return;  // every goal is done: the panel stays flat

  co_await engine::wait::Seconds{kGoalFlipSeconds};
  // The new text is set in this same step, while the panel is still a sliver, so the swap is not
  // seen. The panel opens to the pulse scale of 1.25.
  if ((panel = _goalPanel.get())) scaleTo(panel->transform(), pulse, kGoalFlipSeconds, tween::Ease::ExpoOut);
  if ((text = _goalText.get())) {
    // Any colour tween left on the text is stopped first, or its next step would overwrite the
    // restored colour.
    tween::kill(text);
    text->color = remembered;
    text->text = next->description;
  }
  if (DynamicText* reward = _goalRewardText.get()) reward->Clear(next->reward);
}

#pragma once
// The goal banner shown at the start of a run: the goal's text (with its progress for goals that
// add up over runs) and its reward drop in from above, stay a while and leave upwards.
//
// Template fields: "banner" (path to the object that slides and is shown/hidden; the panel's own
// object when absent), "text" and "rewardText" (paths to ui::Text objects).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "tween/tween.h"

class Goal;
namespace ui {
class Text;
}

namespace goal_panel_tuning {
constexpr float kSlideDistance = 200;  // local units above the banner's place
constexpr float kSlideSeconds = 0.5f;
}  // namespace goal_panel_tuning

class GoalPanel : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onDestroy() override;

  // Hides the banner, fills it from `goal`, then: waits `delay` seconds, slides in (shown as the
  // slide begins), stays `time` seconds, slides out and is hidden. Nothing without a goal. A new
  // call replaces a banner still on its way.
  void ShowAndHide(float delay, float time, const Goal* goal);

  engine::Handle<engine::GameObject> _banner;
  engine::Handle<ui::Text> _text;
  engine::Handle<ui::Text> _rewardText;

 private:
  engine::GameObject& Banner();
  void StopChain();

  tween::Sequence _chain;
  engine::Vec3 _place{};
  bool _hasPlace = false;
};

#include "gameplay/goal_panel.h"

#include <string>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "core/goal.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

namespace {

// Where the banner stands. An interface banner stands where the layout puts it: one hidden since it
// was made has never been laid out, so its Transform would still read the parent's centre.
engine::Vec3 placeOf(engine::GameObject& banner) {
  engine::Vec3 at = banner.transform().localPosition();
  ui::RectTransform* rt = ui::rectOf(banner);
  ui::RectTransform* parent = banner.parent() ? ui::rectOf(*banner.parent()) : nullptr;
  if (!rt || !parent) return at;
  engine::Vec2 laid = rt->anchorReference(parent->rect()) + rt->anchoredPosition;
  return {laid.x, laid.y, at.z};
}

}  // namespace

void GoalPanel::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  std::string banner = engine::get<std::string>(fields, "banner", "");
  std::string text = engine::get<std::string>(fields, "text", "");
  std::string reward = engine::get<std::string>(fields, "rewardText", "");
  ctx.later([this, &ctx, banner, text, reward] {
    if (!banner.empty())
      if (engine::GameObject* g = ctx.resolve(banner)) _banner = g;
    if (!text.empty())
      if (engine::GameObject* g = ctx.resolve(text)) _text = g->getComponent<ui::Text>();
    if (!reward.empty())
      if (engine::GameObject* g = ctx.resolve(reward)) _rewardText = g->getComponent<ui::Text>();
  });
}

engine::GameObject& GoalPanel::Banner() { return _banner ? *_banner : gameObject(); }

void GoalPanel::StopChain() {
  _chain.kill();
  // The slides run on the banner's transform; kill them too when the banner outlives the panel.
  tween::kill(&Banner().transform());
}

void GoalPanel::onDestroy() { StopChain(); }

void GoalPanel::ShowAndHide(float delay, float time, const Goal* goal) {
  if (!goal) return;
  StopChain();
  engine::GameObject& banner = Banner();
  engine::Transform& t = banner.transform();
  // The banner's place is where it stood at the first call, so a call during a slide keeps it.
  if (!_hasPlace) {
    _place = placeOf(banner);
    _hasPlace = true;
  }
  banner.setActive(false);

  std::string text = goal->Description();
  if (!goal->InOneDismount()) text += "\n" + goal->GetAmountDescription();
  if (ui::Text* label = _text.get()) label->setText(text);
  if (ui::Text* reward = _rewardText.get()) reward->setText(std::to_string(goal->Reward()));

  using namespace goal_panel_tuning;
  const engine::Vec3 place = _place;
  const engine::Vec3 above = place + engine::Vec3{0, kSlideDistance, 0};
  engine::Handle<engine::GameObject> shown(banner);
  auto setter = [&t](const engine::Vec3& v) { t.setLocalPosition(v); };
  _chain = tween::sequence(tween::Target(this))
               .appendInterval(delay)
               .appendCallback([shown] {
                 if (shown) shown->setActive(true);
               })
               .append(tween::fromTo<engine::Vec3>(tween::Target(&t, "localPosition"), setter, above, place,
                                                   kSlideSeconds)
                           .setEase(tween::Ease::BackOut))
               .appendInterval(time)
               .append(tween::fromTo<engine::Vec3>(tween::Target(&t, "localPosition"), setter, place, above,
                                                   kSlideSeconds)
                           .setEase(tween::Ease::BackIn))
               .onComplete([shown] {
                 if (shown) shown->setActive(false);
               });
}

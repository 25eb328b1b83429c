/*
 * Shows and hides a screen by tweening the alpha of its canvas group. The object is switched on
 * before the fade in starts, but off only after the fade out has ended, as an inactive object
 * would not be seen fading.
 */
#include "frontend/base_menu_screen.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "tween/tween.h"
#include "ui/canvas_group.h"

void BaseMenuScreen::load(const nlohmann::json& f, engine::LoadContext&) { engine::read(f, "showBack", _showBack); }

ui::CanvasGroup* BaseMenuScreen::CanvasGroup() {
  // Only a group that was found is cached; a missing one is looked up again on the next call.
  if (!_canvasGroup) _canvasGroup = gameObject().getComponent<ui::CanvasGroup>();
  if (!_canvasGroup)
    engine::log::warnOnce("screen-group:" + gameObject().name(),
                          fmt::format("Screen {} has no alpha group; it shows and hides without a fade", gameObject().name()));
  return _canvasGroup.get();
}

namespace {

tween::Tween fadeAlpha(ui::CanvasGroup& group, float to, float time) {
  // The tween can outlive the group, so its callbacks hold a handle and do nothing once the group
  // is gone.
  engine::Handle<ui::CanvasGroup> h(&group);
  return tween::to<float>(
             tween::Target(&group, "alpha"), [h] { return h ? h->alpha : 0.0f; },
             [h](const float& a) {
               if (h) h->alpha = a;
             },
             to, time)
      .setEase(tween::Ease::CubicOut)
      .setUpdate(tween::UpdateKind::RealTime);
}

}  // namespace

void BaseMenuScreen::Show(float time) {
  ui::CanvasGroup* group = CanvasGroup();
  gameObject().setActive(true);
  if (!group) return;
  // A hide still running would keep lowering the alpha and then switch the screen off again.
  tween::kill(group);
  group->alpha = 0;
  engine::Handle<ui::CanvasGroup> h(group);
  fadeAlpha(*group, 1, time).onComplete([h] {
    if (h) h->interactable = true;
  });
}

void BaseMenuScreen::Hide(float time) {
  ui::CanvasGroup* group = CanvasGroup();
  if (!group) {
    gameObject().setActive(false);
    return;
  }
  tween::kill(group);
  group->alpha = 1;
  engine::Handle<engine::GameObject> obj(&gameObject());
  fadeAlpha(*group, 0, time).onComplete([obj] {
    if (obj) obj->setActive(false);
  });
}

// App's slide tweens for interface panels.
//
// Each panel's home (its local position at its first slide) is remembered, so every slide-in ends
// there and every slide-out is put back there, even when a slide starts while another one has
// the panel half-way. A home is forgotten once its panel is destroyed.
#include <map>

#include "core/app.h"
#include "engine/engine.h"
#include "core/loading.h"
#include "tween/tween.h"

namespace {

struct Home {
  engine::Handle<engine::GameObject> panel;
  engine::Vec3 position;
};

std::map<const engine::Transform*, Home>& homes() {
  static std::map<const engine::Transform*, Home> map;
  return map;
}

engine::Vec3 homeOf(engine::Transform& t) {
  auto& map = homes();
  // A dead panel's transform address may be reused by a new panel: drop stale homes first.
  std::erase_if(map, [](const auto& entry) { return !entry.second.panel; });
  auto it = map.find(&t);
  if (it == map.end()) it = map.emplace(&t, Home{engine::Handle<engine::GameObject>(t.gameObject()), t.localPosition()}).first;
  return it->second.position;
}

float slideSeconds() {
  if (!engine::Engine::exists()) return app_tuning::kSlideMinSeconds;
  return engine::Engine::current().random().range(app_tuning::kSlideMinSeconds, app_tuning::kSlideMaxSeconds);
}

tween::Target positionOf(engine::Transform& t) { return tween::Target(&t, "localPosition"); }

void slideIn(engine::Transform& t, engine::Vec3 offset, bool withDelay) {
  const engine::Vec3 home = homeOf(t);
  engine::Handle<engine::GameObject> panel(t.gameObject());
  t.gameObject().setActive(false);
  tween::fromTo<engine::Vec3>(
      positionOf(t), [&t](const engine::Vec3& v) { t.setLocalPosition(v); }, home + offset, home, slideSeconds())
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime)
      .setDelay(withDelay ? Loading::FadeTime() : 0.0f)
      .onStart([panel] {
        if (panel) panel->setActive(true);
      });
}

void slideOut(engine::Transform& t, engine::Vec3 offset) {
  const engine::Vec3 home = homeOf(t);
  engine::Handle<engine::GameObject> panel(t.gameObject());
  tween::to<engine::Vec3>(
      positionOf(t), [&t] { return t.localPosition(); }, [&t](const engine::Vec3& v) { t.setLocalPosition(v); },
      home + offset, slideSeconds())
      .setEase(tween::Ease::BackOut)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete([panel, home] {
        if (!panel) return;
        panel->setActive(false);
        panel->transform().setLocalPosition(home);
      });
}

}  // namespace

void App::TweenFromTop(engine::Transform& trnsfrm, bool withDelay) { slideIn(trnsfrm, app_tuning::kSlideTop, withDelay); }
void App::TweenFromBottom(engine::Transform& trnsfrm, bool withDelay) {
  slideIn(trnsfrm, app_tuning::kSlideBottom, withDelay);
}
void App::TweenFromRight(engine::Transform& trnsfrm, bool withDelay) {
  slideIn(trnsfrm, app_tuning::kSlideRight, withDelay);
}
void App::TweenFromLeft(engine::Transform& trnsfrm, bool withDelay) { slideIn(trnsfrm, app_tuning::kSlideLeft, withDelay); }
void App::TweenToBottom(engine::Transform& trnsfrm) { slideOut(trnsfrm, app_tuning::kSlideBottom); }
void App::TweenToRight(engine::Transform& trnsfrm) { slideOut(trnsfrm, app_tuning::kSlideRight); }
void App::TweenToLeft(engine::Transform& trnsfrm) { slideOut(trnsfrm, app_tuning::kSlideLeft); }

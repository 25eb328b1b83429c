/*
 * Runs a scene change as a chain of callbacks: Load shows the overlay and fades it in, the end of
 * that fade switches the scene and calls Hide, and the end of the fade-out deactivates the
 * overlay. The overlay's active state doubles as the busy flag for the whole chain. Both fades
 * drive the alpha of one canvas group, so each stops the tweens on it before starting.
 */
#include "core/loading.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/music_manager.h"
#include "tween/tween.h"
#include "ui/canvas_group.h"

namespace {
constexpr float kDuckedMusic = 0.2f;

// Real time lets the fade finish even when the game's time scale is 0. The group is the tween's
// target, which is how tween::kill(group) finds it.
tween::Tween fadeAlpha(ui::CanvasGroup* group, float to, float seconds) {
  return tween::to(
             group, [group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, to, seconds)
      .setEase(tween::Ease::Linear)
      .setUpdate(tween::UpdateKind::RealTime);
}
}  // namespace

void Loading::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "fadeTime", _fadeTime);
  engine::read(fields, "hideDelayTime", _hideDelayTime);
}

void Loading::awake() { _canvasGroup = gameObject().getComponent<ui::CanvasGroup>(); }

void Loading::onDestroy() {
  if (_instance.get() == this) _instance.reset();
}

bool Loading::IsVisible() {
  Loading* l = _instance.get();
  // Stays true until the fade-out has ended, so Load also drops requests made during that fade.
  return l && l->gameObject().activeSelf();
}

float Loading::FadeTime() {
  Loading* l = _instance.get();
  return l ? l->_fadeTime : 0.0f;
}

void Loading::Load(const std::string& sceneName, std::function<void()> action) {
  if (IsVisible()) return;
  auto& engine = engine::Engine::current();
  if (!_instance) {
    engine::GameObject* g = engine.instantiate("Loading");
    Loading* l = g ? g->getComponent<Loading>() : nullptr;
    if (!l) {
      // Without the overlay the change still happens, just without the fade.
      engine::log::error("The loading overlay template is missing; changing to {} without it", sceneName);
      if (g) engine.destroy(g);
      // The previous scene must be noted before loadScene replaces it.
      PrevSceneName = engine.activeSceneName();
      PrevSceneIndex = engine.activeSceneIndex();
      engine.loadScene(sceneName);
      if (action) action();
      return;
    }
    _instance = l;
    engine.dontDestroyOnLoad(*g);
  }
  Loading* self = _instance.get();
  // This must come before _canvasGroup is read, because awake fills that handle.
  self->gameObject().setActive(true);  // the template starts inactive: awake runs here
  ui::CanvasGroup* group = self->_canvasGroup.get();
  if (group) {
    tween::kill(group);
    group->alpha = 0;
  }
  if (MusicManager::IsInited()) MusicManager::SetMusicVolume(kDuckedMusic, FadeTime());
  // The name and the action are held by value because the callback runs after Load has returned.
  auto change = [sceneName, action = std::move(action)] {
    auto& e = engine::Engine::current();
    PrevSceneName = e.activeSceneName();
    PrevSceneIndex = e.activeSceneIndex();
    e.loadScene(sceneName);
    // The overlay is still active here, so a Load called from the action is dropped.
    if (action) action();
    Hide();
  };
  if (group) fadeAlpha(group, 1.0f, FadeTime()).onComplete(change);
  else change();
}

// With the default times the overlay stays active for about 0.75 s more: 0.5 s of delay and 0.25 s
// of fade.
void Loading::Hide() {
  if (!IsVisible()) return;
  Loading* self = _instance.get();
  ui::CanvasGroup* group = self->_canvasGroup.get();
  // A handle, not a pointer, since the overlay may be destroyed before the fade ends.
  engine::Handle<engine::GameObject> object(&self->gameObject());
  if (!group) {
    self->gameObject().setActive(false);
    return;
  }
  tween::kill(group);
  fadeAlpha(group, 0.0f, FadeTime())
      .setDelay(self->_hideDelayTime)
      .onStart([] {
        if (MusicManager::IsInited()) MusicManager::SetMusicVolume(1.0f, FadeTime());
      })
      .onComplete([object] {
        if (object) object->setActive(false);
      });
}

// Tools: the mystery spell offered on a resting doll. The panel freezes the doll; skipping
// resumes it, a rewarded advert spins a highlight around the outcome pictures on real time,
// enlarges the chosen one and casts it (tornado, TNT belt or rain of saws) on the run's doll.
// Without a panel in the scene the offer closes at once, so the run always goes on to its
// results; whatever happens to a cast, the panel closes and the time scale comes back.
#include <algorithm>

#include "audio/audio_source.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/window_wallet.h"
#include "gameplay/doll.h"
#include "hazards/bomb.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "run/game.h"
#include "run/scene_refs.h"
#include "run/tools.h"
#include "services/ads_bridge.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"

namespace {

constexpr const char* kRewardEvent = "reward_spell";
constexpr float kMoveSeconds = 1.0f;   // the chosen picture to the panel's centre
constexpr float kScaleSeconds = 1.5f;  // and to twice its size
const engine::Vec3 kEnlarged{2, 2, 1};
// The doll's limbs that wear a TNT: spine2, both upper arms, head, both upper legs.
constexpr size_t kTntLimbs[] = {1, 3, 5, 7, 8, 11};
constexpr float kTntDelay = 0.5f;
const engine::Vec2 kTornadoOffset{2, 1};  // from the head
constexpr float kRainTrapHeight = 3.0f;   // above the body; the trap then lifts itself

::Doll* RunDoll() {
  Game* game = Game::Instanse.get();
  return game ? game->Doll() : nullptr;
}

// The doll's limb object at `index`; nullptr (logged once) when the doll or the limb is missing.
engine::GameObject* Limb(size_t index) {
  ::Doll* doll = RunDoll();
  engine::GameObject* limb = doll && index < doll->Dolls.size() ? doll->Dolls[index].get() : nullptr;
  if (!limb) engine::log::warnOnce("tools-mystery-limb", "Mystery spell: the run's doll lacks a limb; that part is skipped");
  return limb;
}

}  // namespace

void Tools::StartMystery() {
  const auto hook = [this](engine::Handle<ui::Button>& button, void (Tools::*handler)()) {
    if (ui::Button* b = button.get())
      b->onClick.add([self = engine::Handle<Tools>(this), handler] {
        if (Tools* t = self.get()) (t->*handler)();
      });
  };
  hook(btnMystery, &Tools::StartHighlighting);
  hook(btnLate, &Tools::SkipMystery);
}

void Tools::ResolveMysteryReferences() {
  engine::Engine& e = engine();
  scene_refs::Ref(e, _refs, "panelMystery", "Tools", panelMystery);
  scene_refs::Ref(e, _refs, "btnMystery", "Tools", btnMystery);
  scene_refs::Ref(e, _refs, "btnLate", "Tools", btnLate);
  highlightFrames.clear();
  const auto frames = _refs.find("highlightFrames");
  if (frames == _refs.end() || !frames->is_array()) return;
  for (const auto& path : *frames) {
    engine::Handle<ui::CanvasGroup> frame;
    if (path.is_string()) scene_refs::Ref(e, nlohmann::json{{"frame", path}}, "frame", "Tools", frame);
    if (frame && frame->gameObject().parent()) highlightFrames.push_back(frame);
    else engine::log::warn("Tools: highlight frame {} is no fading frame on a picture; left out", path.dump());
  }
}

bool Tools::IsMysteryPanelActive() const {
  engine::GameObject* panel = panelMystery.get();
  return panel && panel->activeSelf();
}

void Tools::SetPanel() {
  engine::GameObject* panel = panelMystery.get();
  if (!panel) {
    engine::log::warnOnce("tools-mystery", "Spells: the scene has no mystery-spell panel; the run goes on");
    // Not inside the run controller's countdown, which asks for the panel.
    startRoutine(NoMysteryPanel());
    return;
  }
  // The outcome is drawn once per scene, when first offered: a draw at the start would shift
  // the random numbers the run itself plays by.
  if (finalIndex < 0 && !highlightFrames.empty())
    finalIndex = engine().random().range(0, static_cast<int>(highlightFrames.size()));
  panel->setActive(true);
  SetDollTimeScale(0);
}

engine::Routine Tools::NoMysteryPanel() {
  co_await engine::wait::NextFrame{};
  // The time scale stays as it was; the resting doll counts down again.
  if (Game* game = Game::Instanse.get()) game->MysteryPanelClosed();
}

void Tools::SetDollTimeScale(float scale) {
  if (::Doll* doll = RunDoll()) doll->SetTimeScale(scale);
  else engine().time().timeScale = scale;
}

void Tools::SkipMystery() {
  StopSequence();
  CloseMystery();
}

void Tools::CloseMystery() {
  if (engine::GameObject* panel = panelMystery.get()) panel->setActive(false);
  SetDollTimeScale(TimeScale);
  if (Game* game = Game::Instanse.get()) game->MysteryPanelClosed();
}

// ---- the highlight sequence ---------------------------------------------------------------------

void Tools::StartHighlighting() {
  AdsBridge* ads = AdsBridge::instance.get();
  if (!ads) {
    engine::log::warnOnce("tools-mystery-ads", "Mystery spell: no advert service; the panel stays open");
    return;
  }
  // Not ready or not watched to the end: nothing happens and the panel stays.
  ads->ShowRewarAds([self = engine::Handle<Tools>(this)] {
    if (Tools* t = self.get())
      if (t->IsMysteryPanelActive()) t->RestartSequence();
  });
}

engine::GameObject* Tools::Picture(size_t frame) const {
  ui::CanvasGroup* g = frame < highlightFrames.size() ? highlightFrames[frame].get() : nullptr;
  return g ? g->gameObject().parent() : nullptr;
}

void Tools::StopSequence() {
  engine().routines().stop(flashRoutine);
  flashRoutine = {};
  ++_sequence;
  // The earlier enlarging must not complete and cast a second outcome.
  for (size_t k = 0; k < highlightFrames.size(); ++k)
    if (engine::GameObject* picture = Picture(k)) tween::kill(&picture->transform());
}

void Tools::RestartSequence() {
  StopSequence();
  if (_pictures.empty()) {
    for (size_t k = 0; k < highlightFrames.size(); ++k) {
      engine::GameObject* picture = Picture(k);
      if (!picture) continue;
      const auto* rect = picture->getComponent<ui::RectTransform>();
      _pictures.push_back({picture, picture->transform().localPosition(), picture->transform().localScale(),
                           rect ? rect->anchoredPosition : engine::Vec2{}});
    }
  }
  for (const PictureRest& rest : _pictures) {
    engine::GameObject* picture = rest.picture.get();
    if (!picture) continue;
    picture->setActive(true);
    picture->transform().setLocalScale(rest.localScale);
    if (auto* rect = picture->getComponent<ui::RectTransform>()) rect->anchoredPosition = rest.anchoredPosition;
    else picture->transform().setLocalPosition(rest.localPosition);
  }
  flashRoutine = startRoutine(HighlightSequence());
  window_wallet::LogEvent(kRewardEvent);
}

void Tools::SetFramesAlpha(float alpha) {
  for (auto& frame : highlightFrames)
    if (ui::CanvasGroup* g = frame.get()) g->alpha = alpha;
}

engine::Routine Tools::HighlightSequence() {
  const int generation = _sequence;
  const size_t n = highlightFrames.size();
  if (n == 0 || finalIndex < 0 || static_cast<size_t>(finalIndex) >= n) {
    engine::log::warnOnce("tools-mystery-frames", "Mystery spell: no highlight frame for the outcome; it is cast at once");
    CastOutcome();
    co_return;
  }
  const size_t chosen = static_cast<size_t>(finalIndex);
  SetFramesAlpha(0);
  const size_t steps = n * static_cast<size_t>(std::max(0, totalRounds)) + chosen;
  for (size_t i = 0; i < steps; ++i) {
    const size_t k = i % n;
    if (engine::GameObject* panel = panelMystery.get()) hazard_context::PlaySound(panel->getComponent<audio::AudioSource>());
    co_await Fade(k, 1, generation);
    co_await engine::wait::RealSeconds{baseFlashInterval};
    co_await Fade(k, 0, generation);
  }
  for (int j = 0; j < finalFlashCount; ++j) {
    co_await Fade(chosen, j % 2 == 0 ? 1.0f : 0.0f, generation);
    co_await engine::wait::RealSeconds{finalFlashSpeed};
  }
  SetFramesAlpha(0);
  if (ui::CanvasGroup* g = highlightFrames[chosen].get()) g->alpha = 1;
  Enlarge();
}

engine::Routine Tools::Fade(size_t frame, float target, int generation) {
  engine::Handle<ui::CanvasGroup> handle = highlightFrames[frame];
  ui::CanvasGroup* g = handle.get();
  if (!g) co_return;
  const float start = g->alpha;
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    elapsed += engine().time().unscaledDeltaTime;
    g = handle.get();
    if (!g || generation != _sequence) co_return;
    g->alpha = start + std::min(1.0f, elapsed / fadeDuration) * (target - start);
    co_await engine::wait::NextFrame{};
  }
  if ((g = handle.get()) && generation == _sequence) g->alpha = target;
}

void Tools::Enlarge() {
  const size_t chosen = static_cast<size_t>(finalIndex);
  for (size_t k = 0; k < highlightFrames.size(); ++k)
    if (k != chosen)
      if (engine::GameObject* picture = Picture(k)) picture->setActive(false);
  engine::GameObject* picture = Picture(chosen);
  if (!picture) {
    CastOutcome();
    return;
  }
  tween::moveLocal(picture->transform(), {0, 0, 0}, kMoveSeconds).setUpdate(tween::UpdateKind::RealTime);
  tween::scaleLocal(picture->transform(), kEnlarged, kScaleSeconds)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete([self = engine::Handle<Tools>(this)] {
        if (Tools* t = self.get()) t->CastOutcome();
      });
}

void Tools::CastOutcome() {
  flashRoutine = {};
  switch (finalIndex) {
    case 0: ToolTornado(); break;
    case 1: ToolTNT(); break;
    case 2: ToolRainTrap(); break;
    default: engine::log::warnOnce("tools-mystery-outcome", fmt::format("Mystery spell: no outcome {}", finalIndex)); break;
  }
  CloseMystery();
}

// ---- the outcomes -------------------------------------------------------------------------------

void Tools::ToolTornado() {
  if (engine::GameObject* head = Limb(7)) {
    const engine::Vec3 at = head->transform().position();
    MakeOutcome(toolTornado, engine::Vec3{at.xy() + kTornadoOffset, at.z});
  }
}

void Tools::ToolTNT() {
  bombs.clear();
  bool first = true;
  for (size_t index : kTntLimbs) {
    engine::GameObject* limb = Limb(index);
    if (!limb) continue;
    // On the limb's first child, which sits at the limb's origin; a hidden one (a bone shown only
    // when it breaks) would hide the TNT and stop its fuse, so the limb itself holds it then.
    engine::GameObject* firstChild = limb->child(0);
    engine::GameObject* holder = firstChild && firstChild->activeInHierarchy() ? firstChild : limb;
    const std::string& name = first ? toolTNT : toolTNT2;
    first = false;
    engine::GameObject* tnt = name.empty() ? nullptr : engine().instantiate(name, holder);
    Bomb* bomb = tnt ? tnt->getComponent<Bomb>() : nullptr;
    if (!bomb) {
      engine::log::warnOnce("tools-tnt", "Mystery spell: no TNT template to make");
      if (tnt) engine().destroy(tnt);
      continue;
    }
    tnt->transform().setLocalPosition({0, 0, 0});
    if (auto* body = tnt->getComponent<physics::Body>()) body->setKinematic(true);
    if (auto* collider = tnt->getComponent<physics::Collider>()) collider->setTrigger(true);
    tnt->setActive(true);
    bomb->DoBlow(kTntDelay);
    bombs.push_back(bomb);
  }
}

void Tools::ToolRainTrap() {
  if (engine::GameObject* body = Limb(0)) {
    const engine::Vec3 at = body->transform().position();
    MakeOutcome(toolRainTrap, engine::Vec3{at.x, at.y + kRainTrapHeight, 0});
  }
}

void Tools::MakeOutcome(const std::string& templateName, engine::Vec3 at) {
  engine::GameObject* made = templateName.empty() ? nullptr : engine().instantiate(templateName);
  if (!made) {
    engine::log::warnOnce("tools-outcome:" + templateName,
                          fmt::format("Mystery spell: no template \"{}\" to make; nothing cast", templateName));
    return;
  }
  made->transform().setPosition(at);
  made->setActive(true);
}

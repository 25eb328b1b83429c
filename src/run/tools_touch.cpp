// Tools: the touch handling of the armed spell, the thunder strike and the flame trail.
#include "audio/audio_source.h"
#include "core/game_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/input.h"
#include "gameplay/camera_follow.h"
#include "gameplay/doll.h"
#include "hazards/hazard_context.h"
#include "render/camera.h"
#include "render/particle_emitter.h"
#include "run/game.h"
#include "run/tools.h"

namespace {

void PlayParticles(engine::GameObject& object) {
  if (auto* p = object.getComponentInChildren<render::ParticleEmitter>(true)) p->play();
}

}  // namespace

// Runs the armed spell for as long as type names one. _holeArmedLive is needed because holeBlack
// is also empty between arming the spell and the first press; testing the handle alone would
// disarm the hole before it could be cast.
void Tools::update() {
  // A hole that ended while still armed takes its arming with it; another spell armed since
  // keeps its own.
  if (_holeArmedLive && !holeBlack) {
    _holeArmedLive = false;
    if (type == kHole) type = kNone;
    checkHole = false;
  }
  if (type != kNone) HandleTouch();
}

// Press, hold and release are handled in this order so that a trail or hole made by this frame's
// press is already moved by this frame's hold. Thunder sets type to kNone on the press, so the two
// later steps pass it by. Only the press asks whether the interface took the pointer; a drag that
// began in the world goes on over a button.
void Tools::HandleTouch() {
  const engine::Input& input = engine().input();
  render::Camera* cam = render::Camera::main(engine());
  if (!cam) {
    engine::log::warnOnce("tools-camera", "Spells: no main camera to place the touch in the world");
    return;
  }
  engine::Vec3 at{cam->screenToWorldPoint(input.pointer), 0};
  // A press the interface took (a HUD button, an open window) is no cast.
  if (input.pointerPressed && !input.pointerBlocked) PressArmed(at);
  if (input.pointerHeld) HoldArmed(at);
  if (input.pointerReleased) ReleaseArmed();
}

// Thunder needs no dragging and disarms here. Fire and hole stay armed, because HoldArmed and
// ReleaseArmed find their work through type.
void Tools::PressArmed(engine::Vec3 at) {
  switch (type) {
    case kFire:
      StartToolFires();
      DismissHint(tutorialFire, GameData::QZD_TutorialFire);
      break;
    case kThunder:
      ToolThunder();
      type = kNone;
      DismissHint(tutorialThunder, GameData::QZD_TutorialThunder);
      break;
    case kHole:
      ToolHoleBlack(at);
      DismissHint(tutorialHole, GameData::QZD_TutorialHole);
      break;
    default: break;
  }
}

void Tools::HoldArmed(engine::Vec3 at) {
  if (type == kFire) {
    if (engine::GameObject* trail = trailFire.get()) {
      checkFire = true;
      // Game time, summed over the frames in which the pointer is held; reaching kTrailSeconds
      // ends the trail under the finger, and the release that follows finds type at kNone and does
      // nothing.
      timeTrailFires += engine().time().deltaTime();
      trail->transform().setPosition(at);
      if (timeTrailFires >= tools_tuning::kTrailSeconds) EndTrail();
    }
  } else if (type == kHole) {
    if (engine::GameObject* hole = holeBlack.get()) {
      checkHole = true;
      hole->transform().setPosition(at);
    }
  }
}

// A release counts only after HoldArmed has moved the object at least once, which checkHole and
// checkFire record.
void Tools::ReleaseArmed() {
  if (type == kHole && holeBlack && checkHole) {
    checkHole = false;
    type = kNone;
    // Were the flag left set, the end of this hole would disarm a second hole spell armed in the
    // meantime.
    _holeArmedLive = false;  // released: its end no longer concerns an arming
  } else if (type == kFire && trailFire && checkFire) {
    checkFire = false;
    EndTrail();
  }
}

// Dropping the handle leaves the flames where they were last placed, while the tool stays active
// until FiresEnd hides it. The timer returns to 0 so that the next trail gets its full time.
void Tools::EndTrail() {
  ToolFires();
  trailFire = {};
  type = kNone;
  timeTrailFires = 0;
}

void Tools::StartToolFires() {
  engine::GameObject* tool = toolFire.get();
  if (!tool) {
    engine::log::warnOnce("tools-fire", "Spells: the scene has no fire tool");
    return;
  }
  tool->setActive(true);
  trailFire = tool->child(0);
  if (!trailFire) engine::log::warnOnce("tools-trail", "Spells: the fire tool has no flame trail");
  hazard_context::PlaySound(tool->getComponent<audio::AudioSource>());
}

void Tools::ToolHoleBlack(engine::Vec3 position) {
  engine::GameObject* hole = holeTemplate.empty() ? nullptr : engine().instantiate(holeTemplate);
  if (!hole) {
    engine::log::warnOnce("tools-hole", "Spells: no black-hole template to make");
    return;
  }
  hole->transform().setPosition(position);
  hole->transform().setAngle(0);
  // Reached only when a hole was made; after a failed attempt the spell stays armed and the next
  // press tries again.
  holeBlack = hole;
  _holeArmedLive = true;
}

void Tools::ToolThunder() { startRoutine(Thunder()); }

void Tools::ToolFires() { startRoutine(FiresEnd()); }

engine::Routine Tools::Thunder() {
  using namespace tools_tuning;
  const engine::Vec3& d = randomDirect[engine().random().range(0, static_cast<int>(randomDirect.size()))];
  const engine::Vec2 direct = d.xy().normalized();
  CameraFollow* follow = camFollow.get();
  engine::Transform* target = follow ? follow->Target() : nullptr;
  if (!target) {
    engine::log::warnOnce("tools-thunder", "Spells: thunder has no target to strike");
    co_return;
  }
  // Copied before the first wait: the bolt and the push use the place where the target was at the
  // cast, even if it has moved since.
  const engine::Vec2 strike = target->position().xy();
  co_await engine::wait::Seconds{kThunderDelay};
  if (engine::GameObject* lightning = set.get()) {
    lightning->transform().setPosition(engine::Vec3{strike.x, strike.y + kLightningHeight, 0});
    lightning->setActive(true);
    PlayParticles(*lightning);
    hazard_context::PlaySound(lightning->getComponent<audio::AudioSource>());
  }
  co_await engine::wait::Seconds{kThunderDelay};
  // The handle is looked up again after the wait, since the object may have gone meanwhile. The
  // push below comes two kThunderDelay waits after the cast and does not depend on the lightning
  // being there.
  if (engine::GameObject* lightning = set.get()) lightning->setActive(false);
  Game* game = Game::Instanse.get();
  if (::Doll* doll = game ? game->Doll() : nullptr) doll->AddForceRandom(kThunderForce, strike, direct);
}

engine::Routine Tools::FiresEnd() {
  co_await engine::wait::Seconds{tools_tuning::kFireAfterSeconds};
  if (engine::GameObject* tool = toolFire.get()) {
    if (auto* audio = tool->getComponent<audio::AudioSource>()) audio->stop();
    tool->setActive(false);
  }
}

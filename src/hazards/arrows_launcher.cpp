/*
 * Prepares its arrows in start and fires them from a coroutine once a doll limb enters the zone.
 * The handles in _arrows link the two stages, and their order is the firing order. Nothing is
 * created at the moment of firing, so the arrows are visible to other code by name beforehand.
 */
#include "hazards/arrows_launcher.h"

#include <string>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "gameplay/doll_part.h"
#include "hazards/arrow.h"
#include "hazards/hazard_context.h"
#include "physics/collider.h"

void ArrowsLauncher::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "arrowTemplate", _arrowTemplate);
  engine::read(fields, "arrowsCount", _arrowsCount);
  engine::read(fields, "arrowsAngle", _arrowsAngle);
  engine::read(fields, "spawnZone", _spawnZone);
  engine::read(fields, "widthSpawn", _widthSpawn);
  engine::read(fields, "heightSpawn", _heightSpawn);
  engine::read(fields, "arrowsDelay", _arrowsDelay);
}

void ArrowsLauncher::start() {
  if (auto* collider = gameObject().getComponent<physics::Collider>()) collider->setTrigger(true);
  const bool game = hazard_context::IsGameScene();
  for (int n = 1; n <= _arrowsCount; ++n) {
    engine::GameObject* made = engine().instantiate(_arrowTemplate, &gameObject());
    if (!made) return;  // logged by the engine
    made->setName("arrow" + std::to_string(n));
    Arrow* arrow = made->getComponent<Arrow>();
    if (!arrow) {
      engine::log::warnOnce("launcher-no-arrow:" + _arrowTemplate,
                            fmt::format("The launcher's template \"{}\" holds no Arrow; nothing to fire", _arrowTemplate));
      engine().destroy(made);
      return;
    }
    // Outside the game scene the arrows keep the placement they were instantiated with.
    if (game) {
      auto& random = engine().random();
      // The zone is centred on the launcher: a width of 10 gives x from -5 to 5, and a disabled
      // axis stays at 0.
      float w = _widthSpawn ? random.range(-_spawnZone.x / 2, _spawnZone.x / 2) : 0.0f;
      float h = _heightSpawn ? random.range(-_spawnZone.y / 2, _spawnZone.y / 2) : 0.0f;
      made->transform().setLocalPosition({w, h, 0});
      made->transform().setLocalAngle(_arrowsAngle);
    }
    _arrows.emplace_back(arrow);
  }
}

void ArrowsLauncher::onTriggerEnter(const engine::TriggerContact& contact) {
  if (_fired) return;
  engine::GameObject* other = contact.gameObject.get();
  if (!other || !other->getComponent<DollPart>()) return;
  if (auto* collider = gameObject().getComponent<physics::Collider>()) collider->setEnabled(false);
  _fired = true;
  startRoutine(Volley());
}

engine::Routine ArrowsLauncher::Volley() {
  // The loop holds a reference into _arrows across each wait, so the vector must not change during
  // a volley.
  for (auto& handle : _arrows) {
    // The delay also comes before the first arrow: with 0.5, three arrows leave after 0.5, 1 and
    // 1.5 seconds. A destroyed arrow is skipped, but its delay still passes.
    co_await engine::wait::Seconds{_arrowsDelay};
    if (Arrow* arrow = handle.get()) arrow->Shoot();
  }
}

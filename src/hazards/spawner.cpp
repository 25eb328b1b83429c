/*
 * Drops random objects in a run and rebuilds them for a replay. In a run, Spawn draws every pick
 * up front and the Drop routine works through them with pauses; in a replay, SpawnForReplay builds
 * the recorded picks in one go and holds them kinematic. Both go through Make, which names each
 * object by its drop number and puts it under the dropper. `_ids` holds the picks of the latest
 * call.
 */
#include "hazards/spawner.h"

#include <string>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/run_hooks.h"
#include "gameplay/game_links.h"
#include "physics/body.h"

void Spawner::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, "zone", _zone);
  engine::read(fields, "minStartSpeed", _minStartSpeed);
  engine::read(fields, "maxStartSpeed", _maxStartSpeed);
  engine::read(fields, "amount", _amount);
  engine::read(fields, "minDelay", _minDelay);
  engine::read(fields, "maxDelay", _maxDelay);
  if (fields.is_object() && fields.contains("templates")) {
    const nlohmann::json& list = fields["templates"];
    if (!list.is_array()) {
      engine::warnField("templates", list);
    } else {
      // A list from the fields replaces the old templates. Bad entries take no index, so the ones
      // after them move down: in [name, 5, object] the object becomes template 1.
      _templates.clear();
      for (const nlohmann::json& t : list) {
        if (t.is_string() || t.is_object()) _templates.push_back(t);
        else engine::warnField("templates", t);
      }
    }
  }
  // Spawn casts the amount to size_t for its reserve, where a negative number would turn into a
  // huge one.
  if (_amount < 0) {
    engine::log::warn("Dropper \"{}\": a negative amount drops nothing", gameObject().name());
    _amount = 0;
  }
}

std::vector<int32_t> Spawner::Spawn() {
  _ids.clear();
  if (_templates.empty()) {
    if (_amount > 0 && engine::log::firstTime("spawner-no-templates"))
      engine::log::warn("Dropper \"{}\" has nothing to drop; it drops nothing", gameObject().name());
    return _ids;
  }
  engine::Random& random = engine().random();
  _ids.reserve(static_cast<size_t>(_amount));
  // All picks are drawn before the first drop, so the returned list is complete while most objects
  // are still to come.
  for (int k = 0; k < _amount; ++k) _ids.push_back(random.range(0, TemplateCount()));
  startRoutine(Drop());
  return _ids;
}

engine::Routine Spawner::Drop() {
  // A copy: the list is what this run drew, whatever Spawn does later.
  std::vector<int32_t> ids = _ids;
  for (int k = 0; k < static_cast<int>(ids.size()); ++k) {
    engine::Random& random = engine().random();
    engine::Vec2 at = transform().position().xy();
    // The zone is centred on the dropper: a width of 4 gives offsets from -2 to 2.
    at.x += random.range(-_zone.x / 2, _zone.x / 2);
    at.y += random.range(-_zone.y / 2, _zone.y / 2);
    float degrees = static_cast<float>(random.range(0, 360));
    engine::GameObject* object = Make(ids[static_cast<size_t>(k)], k, at, degrees);
    if (object) {
      float speed = random.range(_minStartSpeed, _maxStartSpeed);
      if (auto* body = object->getComponent<physics::Body>())
        body->addForce({0, -speed}, physics::ForceMode::VelocityChange);
      // Make has already named and parented the object, so the recorder gets it with its final
      // path.
      if (GameHooks* run = GameHooks::Instanse())
        if (RunRecorder* recorder = run->ReplayManager()) recorder->AddElements(*object);
    }
    // The pause also follows a drop that failed, so a bad template does not bring the next drop
    // forward.
    co_await engine::wait::Seconds{random.range(_minDelay, _maxDelay)};
  }
}

engine::GameObject* Spawner::Make(int index, int k, engine::Vec2 at, float degrees) {
  if (index < 0 || index >= TemplateCount()) return nullptr;
  const nlohmann::json& t = _templates[static_cast<size_t>(index)];
  engine::GameObject* object =
      t.is_string() ? engine().instantiate(t.get<std::string>()) : engine().instantiateJson(t);
  if (!object) {
    engine::log::warn("Dropper \"{}\": template {} could not be made; skipped", gameObject().name(), index);
    return nullptr;
  }
  object->transform().setPosition(engine::Vec3{at, transform().position().z});
  object->transform().setAngle(degrees);
  object->setName(spawner_tuning::kSpawnedPrefix + std::to_string(k));
  object->setParent(&gameObject(), true);
  return object;
}

void Spawner::SpawnForReplay(const std::vector<int32_t>& ids) {
  if (static_cast<int>(ids.size()) != _amount)
    engine::log::warn("Dropper \"{}\": the replay has {} dropped objects, the dropper drops {}; rebuilding what fits",
                      gameObject().name(), ids.size(), _amount);
  // Keeps the whole recorded list, including entries that are skipped or lie beyond `_amount`, so
  // Ids() returns the record unchanged.
  _ids = ids;
  // The shorter count wins: 12 recorded picks with an amount of 10 rebuild 10, and 7 recorded
  // picks rebuild 7.
  int n = std::min(_amount, static_cast<int>(ids.size()));
  for (int k = 0; k < n; ++k) {
    int index = ids[static_cast<size_t>(k)];
    float degrees = static_cast<float>(engine().random().range(0, 360));
    if (index < 0 || index >= TemplateCount()) {
      engine::log::warn("Dropper \"{}\": the replay names template {}, the dropper has {}; object {} skipped",
                        gameObject().name(), index, TemplateCount(), k);
      // k still advances past a skipped entry, so the objects after it keep the names they had in
      // the run.
      continue;
    }
    engine::GameObject* object = Make(index, k, transform().position().xy(), degrees);
    if (!object) continue;
    for (physics::Body* body : object->getComponentsInChildren<physics::Body>(true)) body->setKinematic(true);
  }
}

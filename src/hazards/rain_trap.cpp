#include "hazards/rain_trap.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "gameplay/doll.h"
#include "hazards/hazard_context.h"
#include "physics/body.h"

namespace {
constexpr double kTimeSlack = 1e-4;  // the frame clock's sum of steps drifts from exact tenths
}  // namespace

void RainTrap::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::refs::ResolveComponents(fields, "saws", ctx, _saws);
}

void RainTrap::onEnable() {
  ::Doll* doll = hazard_context::GameDoll(engine());
  engine::GameObject* body = nullptr;
  if (doll && doll->Dolls.size() > static_cast<size_t>(rain_trap_tuning::kBodyLimb))
    body = doll->Dolls[rain_trap_tuning::kBodyLimb].get();
  if (body) {
    const engine::Vec3 at = body->transform().position();
    transform().setPosition(engine::Vec3{at.x, at.y + rain_trap_tuning::kHeight, at.z});
  } else {
    engine::log::warnOnce("rain-trap-doll", "Rain trap: no doll body to hang over; it drops where it is");
  }
  startRoutine(Drop());
}

engine::Routine RainTrap::Drop() {
  // Each saw on its own time from the start, so waits that overrun a frame do not add up. The
  // list is read as it stands after each wait: a saw gone meanwhile is passed over.
  const double start = engine().time().time;
  for (size_t i = 0; i < _saws.size(); ++i) {
    const double at = start + rain_trap_tuning::kDropInterval * static_cast<double>(i + 1) - kTimeSlack;
    co_await engine::wait::Until{[this, at] { return engine().time().time >= at; }};
    if (physics::Body* saw = _saws[i].get()) saw->gameObject().setActive(true);
  }
}

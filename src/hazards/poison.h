#pragma once
// Poison: a trigger zone. Every limb that enters takes `damage` five times, 1 s apart; the first
// entry also turns the whole doll into falling bone pieces: 1 s later every body of the doll stops
// and its picture (first child) cross-fades to its bone piece (second child), and 0.5 s after that
// the pieces drop as loose bodies. Template field: "damage".
#include "engine/component.h"
#include "engine/handle.h"

class DollPart;

namespace poison_tuning {
constexpr int kTicks = 5;
constexpr float kTickSeconds = 1.0f;
constexpr float kDyingDelay = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPieceMass = 5.0f;
constexpr float kPiecePush = 1.25f;
}  // namespace poison_tuning

class Poison : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;

  // The object above the first limb that entered; empty until then.
  engine::Handle<engine::GameObject> doll;
  int damage = 5;

 private:
  engine::Routine Poisoning(engine::Handle<DollPart> part);
  engine::Routine Dying();
};

#pragma once
// One limb of the ragdoll: a sprite with a rigid body, one or more colliders and, for every limb
// but the root, a hinge joint to its parent limb (on the limb's own object, connected to the
// parent limb's body).
//
// Damage is the game's single damage entry: the limb's own contacts, every hazard and the spells
// call it. It plays the hit and bone sounds, flashes the sprite, blinks the bone, shows blood,
// records the replay events and raises Hit with the damage scaled by the limb's multiplier for
// the doll's scoring. A limb notices at each physics step when physics has broken its hinge (a
// tear), shows it and raises Tear; after that it ignores all damage. It also drives its hinge
// spring for the doll's behaviours.
//
// Template fields: "desc" ("Head", "Spine", "Arm", "Leg"), "damageMultiplier" (1), "bone" (path
// below the doll's root to the bone sprite's object), "bodyHit", "boneBreak" (paths to objects
// with a RandomAudio). A jointed limb also carries an AntiTunnelling component. The break force
// and torque of the hinge are lowered to 85 % of the template's when the limb is created.
#include <span>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "gameplay/ground_dedector.h"
#include "engine/signal.h"
#include "physics/hinge_joint.h"

namespace render {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace render
class Doll;
class RandomAudio;

namespace doll_part_tuning {
constexpr float kBreakLimitFactor = 0.85f;  // of the template's hinge break force and torque
constexpr float kContactDamage = 1.5f;      // damage per unit of relative contact speed
constexpr float kHitVolume = 0.6f;          // hit sound volume at damage = DamageToBrake
constexpr float kMinHitVolume = 0.1f;       // quieter hits play no sound
constexpr float kBoneVolume = 0.4f;         // bone sound volume at damage = DamageToBrake
constexpr float kTearBloodStrength = 0.5f;  // of the doll's blood strength
}  // namespace doll_part_tuning

class DollPart : public GroundDedector {
 public:
  static constexpr const char* kShowBoneEvent = "ShowBone";
  static constexpr const char* kShowDamageEvent = "ShowDamage";
  static constexpr const char* kShowTearEvent = "ShowTear";

  // Raised at the end of every damaging hit with the scaled damage (raw x multiplier, rounded
  // half to even), and once when the limb is torn off.
  engine::Signal<DollPart&, int> Hit;
  engine::Signal<DollPart&> Tear;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onDestroy() override;

  // Records the doll and moves the limb directly under the doll's root object (world pose kept).
  void Init(::Doll& doll);
  ::Doll* Doll() const { return _doll.get(); }
  const std::string& Desc() const { return _desc; }
  float DamageMultiplier() const { return _damageMultiplier; }
  bool IsTeared() const { return _teared; }
  // The hinge to the parent limb; nullptr for the root limb and once torn.
  physics::HingeJoint* Joint() const { return _joint.get(); }

  // Raw damage; `positions` are where blood shows (may be empty); bloodAmount scales the blood
  // (1 for most callers, 3 for saws). isSaw has no effect.
  void Damage(int damage, std::span<const engine::Vec3> positions, float bloodAmount, bool isSaw);

  // Hinge springs (nothing without a joint). The first holds the present angle with the spring
  // switched on; the second replaces the spring record and leaves the switch; the third cycles
  // through the records, each for its duration, until the springs are next changed; ClearSpring
  // restores the template's switch and record. All but the cycle stop a running cycle first.
  void SetSpring(float springForce, float damper);
  void SetSpring(const physics::JointSpring& spring);
  void SetSpring(std::vector<physics::JointSpring> springs, std::vector<float> springsDurations);
  void ClearSpring();

  // The black-hole spell: a direct move toward `point` by clamp01(frame time x force) of the
  // distance (z becomes 0), and the entry push.
  void SuckedIntoTornado(engine::Vec2 point, float force);
  void ReduceSpeed(float force);

  // Replay targets.
  void ShowBone();
  void ShowDamage(const std::string& parameters);
  void ShowTear();

 private:
  void Flash();
  void EmitBlood(engine::Vec2 at, float strength) const;
  engine::Routine SpringCycle(std::vector<physics::JointSpring> springs, std::vector<float> durations);

  std::string _desc;
  float _damageMultiplier = 1;
  engine::Handle<render::SpriteRenderer> _bone;
  engine::Handle<RandomAudio> _bodyHit;
  engine::Handle<RandomAudio> _boneBreak;

  engine::Handle<::Doll> _doll;
  engine::Handle<render::SpriteRenderer> _spriteRenderer;
  engine::Color _color;
  engine::Color _boneColor;
  engine::Handle<physics::HingeJoint> _joint;
  bool _hadJoint = false;
  bool _useSpring = false;
  physics::JointSpring _spring;
  std::string _path;
  engine::Handle<render::ParticleEmitter> _tearBlood;
  engine::Handle<render::ParticleEmitter> _parentTearBlood;
  bool _teared = false;
};

#pragma once
// The ragdoll rider of a run: the root component of a doll template ("DollsRuvo/"), with 14 limbs
// (DollPart) on hinge joints, found by name below it.
//
// The doll grips the vehicle through holder points, is launched by its launch arrow when the run
// starts, and then, each physics step while simulating: raises MoveStart and MoveEnd as spine1's
// speed crosses 3, tells air from ground time (GroundDedector of spine1) and pays air awards,
// counts flips from spine1's spin, adds up metres and top speed, notices when it has left the
// vehicle (BreakHolders, once) and chooses its behaviour (a pattern of joint springs). Hits and
// tears of its limbs score through PartOnHit and PartOnTear; a broken head or spine starts slow
// motion.
//
// The same template runs in every scene; only with a game present (GameHooks::Instanse) does it
// score, count goals and statistics, and take its first pose when it starts. Sources:
// doll.cpp (creation, start, eject, poses, pushes), doll_step.cpp (the physics step),
// doll_scoring.cpp (hits, tears, slow motion), doll_behaviours.cpp (springs and grip).
//
// Template fields (besides "price"): "holdersBreakForce", "holders" (paths below the root of
// objects that are children of the gripping limbs), "arrowStart", "arrowEnd" (paths), "minForce",
// "maxForce", "pushForce", "pushStart" (path), "screamSound" (path to an AudioSource),
// "screamSoundMinPitch", "screamSoundMaxPitch", "ouchSound" (path to a RandomAudio),
// "bloodParticlesName", "bloodStrenght", "damageColor", "tearBlood" (template name of the tear
// blood emitter), "minDamage", "damageToBrake", "hitBlinkTime", "hitFadeTime", "bonesToSlowmo",
// "airScore", "flipScore", "isUseBehaviour", "isUseSlowMo", "isSlow", "dollCase" ("Doll1",
// "Doll2", "Doll3"), "positionShift".
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/base_shop_element.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "gameplay/doll_behaviour_type.h"
#include "gameplay/doll_edit_new.h"
#include "engine/signal.h"
#include "gameplay/score_type.h"

namespace audio {
class AudioSource;
}
namespace engine {
class GameObject;
}
namespace physics {
class FixedJoint;
class Body;
}  // namespace physics
class DollPart;
class DollPose;
class RandomAudio;
class Vehicle;

namespace doll_tuning {
constexpr float kMoveSpeed = 3.0f;           // spine1 speed that counts as moving
constexpr float kAirAwardSeconds = 0.5f;     // off the ground before each air award
constexpr float kFlipDegrees = 360.0f;       // summed spin (see the physics step) of one flip
constexpr float kMetresPerSpeed = 1.0f / 250.0f;  // metres per physics step per unit of speed
constexpr float kHolderSearchRadius = 2.0f;  // a holder grips a body within this distance
constexpr float kArrowHeadRadius = 0.1f;     // colliders under the arrow head get the launch
constexpr float kArrowRandomMin = 0.9f, kArrowRandomMax = 1.1f;
constexpr float kVehicleNearRadius = 2.4f;   // spine1 this close to a vehicle part is near it
constexpr float kPushRadius = 2.0f;          // AddForceRandom reaches colliders this close
constexpr float kPushFactor = 0.25f;
constexpr engine::Vec2 kEjectForce{50000.0f, 50000.0f};  // on spine1 for one physics step
constexpr float kEjectPassSeconds = 0.5f;    // limbs pass through everything after an eject
constexpr float kFakeRestSpeed = 0.1f;       // simulated match: a doll slower than this rests
// Head placement of the three head variants, local to the doll's root.
constexpr float kHeadX = 0.05f, kHeadZ = -0.01f;
constexpr std::array<float, 3> kHeadHeights = {2.075f, 2.3f, 2.6f};
// Slow motion.
constexpr float kSlowTimeScale = 0.2f;
constexpr float kSlowDelay = 0.2f;
constexpr float kSlowDuration = 1.0f;
// Behaviour look-ahead: ground within this distance of head + 0.5 s of motion is close.
constexpr float kLookAheadSeconds = 0.5f;
constexpr float kLookAheadRadius = 1.6f;
constexpr float kDefenceHeadSpeed = 3.0f;
}  // namespace doll_tuning

class Doll : public BaseShopElement {
 public:
  // The limbs in the order of Dolls: the depth-first walk of the template's limb hierarchy.
  static constexpr std::array<std::string_view, 14> kLimbNames = {
      "spine1", "spine2", "spine3", "armLU", "armLL", "armRU", "armRL",
      "head",   "legLU",  "legLL",  "footL", "legRU", "legRL", "footR"};
  static constexpr const char* kScreamEvent = "Scream";
  static constexpr const char* kSlowMoEvent = "SlowMo";

  Doll();
  ~Doll() override;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // Run.
  void StartSimulate(float amount);
  void Eject();
  void SetPose(const DollPose& pose);
  void SetHead();
  void SetDollVehicle();
  void SetBehaviour(DollBehaviourType behaviour);
  // The arm, leg and foot colliders pass through everything (trigger) or not.
  void SetKinematic(bool t);
  void AddForceRandom(float amount, engine::Vec2 posOverlap, engine::Vec2 direct);
  void Scream(float pitch);
  void StopScream();
  // True while a joint made by StartSimulate still holds.
  bool CheckHolders() const;

  // Scoring (doll_scoring.cpp).
  void PartOnHit(DollPart& dollPart, int damageScore);
  void PartOnTear(DollPart& dollPart);
  void SlowMo();

  // The limb of that name; nullptr when the template has none.
  DollPart* Limb(std::string_view name) const;
  bool IsTorn(std::string_view limbName) const;
  bool IsAlive() const { return BrokenBones.find("head") == BrokenBones.end(); }
  float TimeScale() const;
  void SetTimeScale(float scale);
  engine::GameObject* ArrowEndObject() const { return ArrowEnd.get(); }
  const std::vector<engine::Handle<physics::FixedJoint>>& HolderJoints() const { return _holderJoints; }
  bool LeftVehicle() const { return _leftVehicle; }
  bool NearVehicle() const { return _nearVehicle; }
  float Rotation() const { return _rotation; }
  int AirCount() const { return _airCount; }

  // "air", "air x2", "air x3", ...: the label of the award that follows `count` earlier ones.
  static std::string AwardDescription(std::string_view word, int count);

  // Configuration.
  int HoldersBreakForce = 100;
  std::vector<engine::Handle<engine::GameObject>> Holders;
  engine::Handle<engine::GameObject> ArrowStart;
  engine::Handle<engine::GameObject> ArrowEnd;
  int MinForce = 50;
  int MaxForce = 600;
  float pushForce = 0;
  engine::Handle<engine::GameObject> pushStart;
  engine::Handle<audio::AudioSource> ScreamSound;
  float ScreamSoundMinPitch = 0.75f;
  float ScreamSoundMaxPitch = 1.0f;
  engine::Handle<RandomAudio> OuchSound;
  std::string BloodParticlesName = "Blood";
  float BloodStrenght = 1;
  engine::Color DamageColor{0.5f, 0.2f, 0.2f, 1.0f};
  std::string TearBloodTemplate;
  int MinDamage = 20;
  int DamageToBrake = 100;
  float HitBlinkTime = 0.5f;
  float HitFadeTime = 2.0f;
  std::vector<std::string> BonesToSlowmo{"Head", "Spine"};
  int AirScore = 100;
  int FlipScore = 200;
  bool IsUseBehaviour = true;
  bool IsUseSlowMo = true;
  bool isSlow = true;
  DollEditNew dollCase = DollEditNew::Doll1;
  engine::Vec3 PositionShift{};

  // Run state.
  std::string Name;
  std::vector<engine::Handle<engine::GameObject>> Dolls;  // the limbs' objects, in limb order
  std::map<std::string, int, std::less<>> BrokenBones;
  std::vector<std::string> TearedParts;
  int TotalBoneBreaksCount = 0;
  int TotalFlipCount = 0;
  float TotalAirTime = 0;
  float TotalMeters = 0;
  bool IsGrounded = false;
  bool IsSimulating = false;
  bool IsHoldVehicle = false;
  bool IsEndSimulation = false;
  DollBehaviourType Behaviour = DollBehaviourType::Relax;
  engine::Handle<engine::GameObject> TransformToFollow;  // spine1

  // Simulated match.
  float damageScoreFake = 0;
  float bonebreakScoreFake = 0;
  float vehiclebreakScoreFake = 0;
  float airScoreFake = 0;
  float flipScoreFake = 0;
  std::function<void(float)> OnActionTotalScore;
  std::function<void()> OnActionDollNotMove;  // never called by the doll itself
  bool isStartDismount = false;

  engine::Signal<> MoveStart;
  engine::Signal<> MoveEnd;
  engine::Signal<DollPart&, int> PartHit;
  engine::Signal<> BreakHolders;

 private:
  struct LimbEntry {
    std::string name;
    engine::Handle<DollPart> part;
    uint64_t hitToken = 0;
    uint64_t tearToken = 0;
  };

  // doll.cpp
  void FindLimbs(engine::GameObject& object);
  void AddArrowForce(float amount);
  void SetLayerVehicle();
  void SetLimbsAntiTunnelling(bool on);
  // Joins the holder's limb to the first non-limb body near it; nullptr when none.
  physics::FixedJoint* Grip(engine::GameObject& holder);
  void ReleaseHolderJoints();
  physics::Body* SpineBody() const;
  double Now() const;
  engine::Routine EndEject();
  // doll_step.cpp
  void StepMovement(engine::Vec2 v);
  void StepGround();
  void StepAir();
  void StepFlip();
  void StepVehicleNearness();
  void StepTopSpeed(float speed);
  void StepFakeEnd(float speed);
  void AddRunScore(int amount, ScoreType type, const std::string& description, float& fakeTotal);
  // doll_behaviours.cpp
  DollBehaviourType ChooseBehaviour() const;
  void HoldCurrentAngles(float strength);

  std::vector<LimbEntry> _limbs;
  std::vector<engine::Handle<physics::FixedJoint>> _holderJoints;
  double _startAirTime = 0;
  int _airCount = 0;
  float _rotation = 0;
  bool _sleep = false;
  bool _leftVehicle = false;
  bool _nearVehicle = false;
  std::string _path;
  float _screamPitch = 1;
  engine::RoutineHandle _fakeEndCheck;
};

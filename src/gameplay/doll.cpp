/*
 * Builds a ragdoll from its template and carries it through a run: gripping the vehicle, launch,
 * and eject. Waking collects the limbs and connects their hit and tear signals, which the name
 * lookups used by almost everything else depend on; starting then applies the first pose.
 * StartSimulate grips, frees the bodies and pushes, in that order. The list of holder joints links
 * these stages: StartSimulate fills it, update polls it to notice that the grip is gone, and Eject
 * destroys its joints.
 */
#include "gameplay/doll.h"

#include <algorithm>

#include "audio/audio_source.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/clone_name.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll_part.h"
#include "gameplay/doll_pose.h"
#include "gameplay/gameplay_layers.h"
#include "gameplay/random_audio.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/replay_path.h"
#include "gameplay/run_hooks.h"
#include "engine/template_refs.h"
#include "gameplay/vehicle.h"
#include "physics/anti_tunnelling.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/fixed_joint.h"
#include "physics/world.h"
#include "tween/tween.h"

namespace {

// The limbs SetKinematic switches. The head and the three spine parts are left out, so the trunk
// keeps colliding while arms and legs pass through.
constexpr std::array<std::string_view, 10> kPassLimbs = {"armLU", "armLL", "armRU", "armRL", "legLU",
                                                         "legLL", "footL", "legRU", "legRL", "footR"};
// Holders look for their body in widening rings, nearest first, so a hand on a handlebar grips
// the handlebar and not the ground a little further off.
constexpr std::array<float, 5> kGripRings = {0.05f, 0.25f, 0.5f, 1.0f, doll_tuning::kHolderSearchRadius};

// The match is exact, including case. The warning adds 1 to the enum value so that the number
// agrees with the names: Doll1 is 0 and is printed as 1.
DollEditNew parseCase(const std::string& text, DollEditNew fallback) {
  if (text == "Doll1") return DollEditNew::Doll1;
  if (text == "Doll2") return DollEditNew::Doll2;
  if (text == "Doll3") return DollEditNew::Doll3;
  engine::log::warn("Doll head variant \"{}\" is unknown; {} is kept", text, static_cast<int>(fallback) + 1);
  return fallback;
}

}  // namespace

// The limb whose body or object holds the collider, if any.
static DollPart* limbOf(const physics::Collider& collider) {
  // The collider's own object is asked first, then the object of its body, which covers colliders
  // placed on a child of a limb. Limbs of another doll count too, so Grip passes over them and the
  // pushes can reach them.
  if (DollPart* p = collider.gameObject().getComponent<DollPart>()) return p;
  if (physics::Body* b = collider.attachedBody()) return b->gameObject().getComponent<DollPart>();
  return nullptr;
}

Doll::Doll() = default;
Doll::~Doll() = default;

void Doll::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseShopElement::load(fields, ctx);
  engine::read(fields, "holdersBreakForce", HoldersBreakForce);
  engine::refs::ResolveObjects(fields, "holders", ctx, Holders);
  engine::refs::ResolveObject(fields, "arrowStart", ctx, ArrowStart);
  engine::refs::ResolveObject(fields, "arrowEnd", ctx, ArrowEnd);
  engine::read(fields, "minForce", MinForce);
  engine::read(fields, "maxForce", MaxForce);
  engine::read(fields, "pushForce", pushForce);
  engine::refs::ResolveObject(fields, "pushStart", ctx, pushStart);
  engine::refs::ResolveComponent(fields, "screamSound", ctx, ScreamSound);
  engine::read(fields, "screamSoundMinPitch", ScreamSoundMinPitch);
  engine::read(fields, "screamSoundMaxPitch", ScreamSoundMaxPitch);
  engine::refs::ResolveComponent(fields, "ouchSound", ctx, OuchSound);
  engine::read(fields, "bloodParticlesName", BloodParticlesName);
  engine::read(fields, "bloodStrenght", BloodStrenght);
  engine::read(fields, "damageColor", DamageColor);
  engine::read(fields, "tearBlood", TearBloodTemplate);
  engine::read(fields, "minDamage", MinDamage);
  engine::read(fields, "damageToBrake", DamageToBrake);
  engine::read(fields, "hitBlinkTime", HitBlinkTime);
  engine::read(fields, "hitFadeTime", HitFadeTime);
  engine::read(fields, "bonesToSlowmo", BonesToSlowmo);
  engine::read(fields, "airScore", AirScore);
  engine::read(fields, "flipScore", FlipScore);
  engine::read(fields, "isUseBehaviour", IsUseBehaviour);
  engine::read(fields, "isUseSlowMo", IsUseSlowMo);
  engine::read(fields, "isSlow", isSlow);
  std::string headCase;
  engine::read(fields, "dollCase", headCase);
  // An empty name keeps the current variant silently; an unknown one keeps it with a warning.
  if (!headCase.empty()) dollCase = parseCase(headCase, dollCase);
  engine::read(fields, "positionShift", PositionShift);
}

void Doll::awake() {
  if (auto* world = physics::World::of(engine())) gameplay_layers::Apply(*world);
  // The template name is saved before the object is renamed to "Doll"; log messages need it to
  // tell dolls apart.
  Name = gameObject().name();
  Name = engine::withoutCloneSuffix(Name);
  gameObject().setName("Doll");
  BrokenBones.clear();
  TearedParts.clear();

  // The whole tree is walked before the first Init, because Init moves each limb directly under
  // the root and would change the hierarchy during the walk.
  FindLimbs(gameObject());
  for (LimbEntry& limb : _limbs) {
    DollPart* part = limb.part.get();
    part->Init(*this);
    // The handlers capture this doll, so their tokens are kept for onDestroy to disconnect them.
    limb.hitToken = part->Hit.add([this](DollPart& p, int score) { PartOnHit(p, score); });
    limb.tearToken = part->Tear.add([this](DollPart& p) { PartOnTear(p); });
    Dolls.emplace_back(&part->gameObject());
  }
  // A missing limb is only logged and the doll goes on, which is why users of Limb test for
  // nullptr.
  for (std::string_view name : kLimbNames)
    if (!Limb(name))
      engine::log::error("Doll \"{}\" has no limb \"{}\"; the template is invalid and the doll will misbehave", Name, name);
  if (DollPart* spine = Limb("spine1")) TransformToFollow = &spine->gameObject();
}

// A parent is added before its children and siblings follow in child order, which gives _limbs and
// Dolls their depth-first order.
void Doll::FindLimbs(engine::GameObject& object) {
  for (const auto& child : object.children()) {
    DollPart* part = child->getComponent<DollPart>();
    if (!part) continue;  // nor is anything below it a limb
    _limbs.push_back({child->name(), part});
    FindLimbs(*child);
  }
}

void Doll::start() {
  _path = ReplayPathOf(gameObject());
  // The game's first pose. It waits for the start, not the creation, so that the hinges were
  // made in the template's own pose (their zero angle and limits) when the limbs woke.
  GameHooks* game = GameHooks::Instanse();
  if (!game) return;
  Vehicle* vehicle = game->Vehicle();
  // The poses of an active vehicle win over the game's own; an inactive or absent vehicle falls
  // back to the game's list.
  const auto& poses = vehicle && vehicle->gameObject().activeInHierarchy() ? vehicle->Poses : game->Poses();
  if (poses.empty()) {
    engine::log::warnOnce("doll-no-first-pose", "The game has no pose for the doll; it keeps its template pose");
    return;
  }
  SetPose(*poses.front());
}

void Doll::onDestroy() {
  tween::kill(this);
  // Limb objects may be gone already, so each handle is tested before its signals are touched.
  for (LimbEntry& limb : _limbs)
    if (DollPart* part = limb.part.get()) {
      part->Hit.remove(limb.hitToken);
      part->Tear.remove(limb.tearToken);
    }
}

// A known name also gives nullptr once the limb's object has been destroyed, since the handle is
// then empty.
DollPart* Doll::Limb(std::string_view name) const {
  for (const LimbEntry& limb : _limbs)
    if (limb.name == name) return limb.part.get();
  return nullptr;
}

bool Doll::IsTorn(std::string_view limbName) const {
  return std::find(TearedParts.begin(), TearedParts.end(), limbName) != TearedParts.end();
}

physics::Body* Doll::SpineBody() const {
  DollPart* spine = Limb("spine1");
  return spine ? spine->Rigidbody() : nullptr;
}

// Inside a physics step this is the fixed clock, otherwise the frame clock.
double Doll::Now() const {
  const engine::Time& t = engine().time();
  return t.inFixedStep ? t.fixedTime : t.time;
}

float Doll::TimeScale() const { return engine().time().timeScale; }
void Doll::SetTimeScale(float scale) { engine().time().timeScale = scale; }

std::string Doll::AwardDescription(std::string_view word, int count) {
  // With count 2 the result is "air x3"; zero and negative counts give the bare word.
  if (count < 1) return std::string(word);
  return fmt::format("{} x{}", word, count + 1);
}

void Doll::update() {
  if (audio::AudioSource* scream = ScreamSound.get()) {
    // The scream slows down with the game: a pitch of 1 at a time scale of 0.2 plays at 0.2.
    float pitch = TimeScale() * _screamPitch;
    if (scream->pitch() != pitch) scream->setPitch(pitch);
  }
  // Runs once when the last grip is gone, whether it broke or was released. The flag must be
  // cleared first, because SetLayerVehicle does nothing while it is set.
  if (IsSimulating && IsHoldVehicle && !CheckHolders()) {
    IsHoldVehicle = false;
    SetLayerVehicle();
    SetLimbsAntiTunnelling(true);
  }
}

// Torn limbs are skipped because DollPart switches their guard off when they tear, and enabling it
// here would undo that.
void Doll::SetLimbsAntiTunnelling(bool on) {
  for (const LimbEntry& limb : _limbs)
    if (DollPart* part = limb.part.get())
      if (!part->IsTeared())
        if (auto* guard = part->gameObject().getComponent<physics::AntiTunnelling>()) guard->setEnabled(on);
}

void Doll::SetLayerVehicle() {
  if (IsHoldVehicle) return;
  GameHooks* game = GameHooks::Instanse();
  Vehicle* vehicle = game ? game->Vehicle() : nullptr;
  if (!vehicle) return;
  for (physics::Collider* c : vehicle->gameObject().getComponentsInChildren<physics::Collider>(true))
    c->gameObject().setLayer(gameplay_layers::kDefault);
}

// The list keeps its emptied handles on purpose of meaning: ChooseBehaviour reads an empty list as
// a doll that has not gripped, so clearing it here would make an ejected doll look like a rider.
void Doll::ReleaseHolderJoints() {
  // Disabled first so the grip lets go at once, not only when the frame's destroys are done.
  for (const auto& joint : _holderJoints)
    if (physics::FixedJoint* j = joint.get()) {
      j->setEnabled(false);
      engine().destroy(j);
    }
}

// One surviving joint is enough. A joint that is disabled but not yet destroyed still counts, and
// an empty list gives false.
bool Doll::CheckHolders() const {
  return std::any_of(_holderJoints.begin(), _holderJoints.end(), [](const auto& j) { return static_cast<bool>(j); });
}

// The holder marks the grip point, and the joint goes on its parent limb. The result is nullptr
// without a world, a parent limb, or a body on the collider found.
physics::FixedJoint* Doll::Grip(engine::GameObject& holder) {
  physics::World* world = physics::World::of(engine());
  engine::GameObject* limb = holder.parent();
  if (!world || !limb) return nullptr;
  engine::Vec2 at = holder.transform().position().xy();
  physics::Collider* found = nullptr;
  // Distance decides between rings, not within one. A collider 0.04 away beats one at 0.2, but two
  // at 0.3 and 0.45 both first appear in the 0.5 ring, where the order of overlapCircle chooses.
  for (float radius : kGripRings) {
    for (physics::Collider* c : world->overlapCircle(at, radius))
      if (!limbOf(*c)) {
        found = c;
        break;
      }
    if (found) break;
  }
  physics::Body* body = found ? found->attachedBody() : nullptr;
  if (!body) return nullptr;
  auto& joint = limb->addComponent<physics::FixedJoint>();
  // The anchor is the holder's position expressed in the limb's own space.
  joint.setAnchor(limb->transform().inverseTransformPoint(at));
  joint.setBreakForce(static_cast<float>(HoldersBreakForce));
  joint.setBreakTorque(static_cast<float>(HoldersBreakForce));
  // The grip holds up to its strength and no more: in a crash the doll flies on at its speed.
  joint.setYielding(true);
  joint.setConnectedBody(body);
  // One successful grip marks the doll as riding, whichever caller made it.
  IsHoldVehicle = true;
  return &joint;
}

void Doll::StartSimulate(float amount) {
  // Must come before AddArrowForce, which returns at once while the doll is not simulating.
  IsSimulating = true;
  for (const auto& holder : Holders)
    if (engine::GameObject* h = holder.get())
      if (physics::FixedJoint* joint = Grip(*h)) _holderJoints.emplace_back(joint);
  // The bodies are freed before the launch because a kinematic body does not respond to an
  // impulse.
  for (const LimbEntry& limb : _limbs)
    if (DollPart* part = limb.part.get())
      if (physics::Body* body = part->Rigidbody()) body->setKinematic(false);
  // The guards stay off while the doll rides; update turns them on again when the grip ends.
  if (IsHoldVehicle) SetLimbsAntiTunnelling(false);
  AddArrowForce(amount);
  _startAirTime = Now();
}

void Doll::AddArrowForce(float amount) {
  engine::GameObject* head = ArrowEnd.get();
  engine::GameObject* tail = ArrowStart.get();
  if (!IsSimulating || !head || !head->activeInHierarchy()) return;
  physics::World* world = physics::World::of(engine());
  if (!world) return;
  engine::Vec2 at = head->transform().position().xy();
  std::vector<physics::Collider*> found = world->overlapCircle(at, doll_tuning::kArrowHeadRadius);
  if (found.empty()) return;  // the arrow stays shown and nothing is pushed
  // With the default forces 50 and 600, an amount of 0.5 gives 0.5 * 550 + 50 = 325. Amounts
  // outside 0 to 1 are clamped.
  float power = engine::clamp01(amount) * static_cast<float>(MaxForce - MinForce) + static_cast<float>(MinForce);
  // One random factor serves the whole launch. The power is divided by all colliders found, so
  // with 5 of them each limb collider gets 65 before the factor, and the share of a non-limb is
  // not handed on.
  float k = engine().random().range(doll_tuning::kArrowRandomMin, doll_tuning::kArrowRandomMax) * power /
            static_cast<float>(found.size());
  // The direction is not normalised, so a longer arrow pushes harder. Without a tail it is zero
  // and so is the impulse.
  engine::Vec2 direction = tail ? at - tail->transform().position().xy() : engine::Vec2{};
  for (physics::Collider* c : found)
    if (DollPart* part = limbOf(*c))
      if (physics::Body* body = part->Rigidbody()) body->addForceAtPosition(direction * k, at, physics::ForceMode::Impulse);
  // Hiding the head also ends the launch: another call returns early until the head is shown
  // again.
  head->setActive(false);
}

void Doll::Eject() {
  // The flag makes the eject a one-time event, so repeated calls neither signal nor push again.
  if (_leftVehicle) return;
  _leftVehicle = true;
  // Listeners run before the joints are released and can still find them through HolderJoints.
  BreakHolders.emit();
  ReleaseHolderJoints();
  // Arms and legs become triggers before the push so that they do not catch on the vehicle;
  // EndEject makes them solid again.
  SetKinematic(true);
  if (physics::Body* spine = SpineBody()) spine->addForce(doll_tuning::kEjectForce);
  startRoutine(EndEject());
}

engine::Routine Doll::EndEject() {
  co_await engine::wait::Seconds{doll_tuning::kEjectPassSeconds};
  SetKinematic(false);
}

// Only the trigger flag changes; the bodies stay as they are. Colliders on child objects of a limb
// are not touched.
void Doll::SetKinematic(bool t) {
  for (std::string_view name : kPassLimbs)
    if (DollPart* part = Limb(name))
      for (physics::Collider* c : part->gameObject().getComponents<physics::Collider>()) c->setTrigger(t);
}

void Doll::SetPose(const DollPose& pose) { pose.Set(*this); }

void Doll::SetHead() {
  DollPart* head = Limb("head");
  if (!head) return;
  // The height table is indexed by the enum value, so both must keep the same order: Doll2 is 1
  // and gives 2.3. The position is local to the root because Init made the head its direct child.
  float y = doll_tuning::kHeadHeights[static_cast<size_t>(dollCase)];
  head->transform().setLocalPosition({doll_tuning::kHeadX, y, doll_tuning::kHeadZ});
}

// posOverlap selects the limbs, while the impulse acts at the push point. Unlike the launch, the
// force is not shared out among the colliders and the doll need not be simulating.
void Doll::AddForceRandom(float amount, engine::Vec2 posOverlap, engine::Vec2 direct) {
  physics::World* world = physics::World::of(engine());
  if (!world) return;
  std::vector<physics::Collider*> found = world->overlapCircle(posOverlap, doll_tuning::kPushRadius);
  if (found.empty()) return;
  engine::GameObject* from = pushStart.get();
  if (!from) {
    engine::log::warnOnce("doll-no-push-start:" + Name,
                          fmt::format("Doll \"{}\" has no push point; the push is skipped", Name));
    return;
  }
  // A pushForce of 100 with an amount of 1 gives 25, which the random factor spreads over 22.5 to
  // 27.5; direct is then scaled by it.
  float k = engine().random().range(doll_tuning::kArrowRandomMin, doll_tuning::kArrowRandomMax) * pushForce * amount *
            doll_tuning::kPushFactor;
  engine::Vec2 at = from->transform().position().xy();
  // A limb with two colliders is pushed twice.
  for (physics::Collider* c : found)
    if (DollPart* part = limbOf(*c))
      if (physics::Body* body = part->Rigidbody()) body->addForceAtPosition(direct * k, at, physics::ForceMode::Impulse);
}

void Doll::Scream(float pitch) {
  audio::AudioSource* scream = ScreamSound.get();
  // A scream already playing wins: the new call changes no pitch and records nothing.
  if (scream && scream->isPlaying()) return;
  _screamPitch = pitch;
  if (scream && App::UserData().Sound().Value()) scream->play();
  // Recorded even when the sound setting is off, so the replay does not depend on that setting.
  ReplayEventSink::RecordIfRecording(_path, kScreamEvent, pitch);
}

void Doll::StopScream() {
  if (audio::AudioSource* scream = ScreamSound.get())
    if (scream->isPlaying()) scream->stop();
}

// Doll: hits and tears of the limbs turned into the run's Regular, BoneBreak and Dismembered
// scores, bone counts, the Bones goal, the ouch sound and slow motion.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/app.h"
#include "core/game_data.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "core/goal.h"
#include "gameplay/random_audio.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/run_hooks.h"
#include "gameplay/score_panel.h"
#include "gameplay/trial_offer_keys.h"
#include "physics/fixed_joint.h"
#include "tween/tween.h"

namespace {

// Callers add or multiply in 64 bits and clamp here, so a count at the int maximum stays there
// instead of overflowing.
int saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Takes the damage already scaled by the limb's multiplier. The scaled value feeds the scores,
// while the value with the multiplier divided out is compared with the break and ouch thresholds,
// so a limb's multiplier changes its points but hardly its toughness.
void Doll::PartOnHit(DollPart& dollPart, int damageScore) {
  if (!IsSimulating) return;
  const std::string& name = dollPart.gameObject().name();
  const std::string& category = dollPart.Desc();
  const float d = static_cast<float>(damageScore);
  const float m = dollPart.DamageMultiplier();
  if (m == 0.0f || !std::isfinite(m)) {
    // r = d / m is not a number: the hit scores nothing and breaks nothing.
    engine::log::warnOnce("doll-part-zero-multiplier:" + name,
                          fmt::format("Limb \"{}\" of doll \"{}\" has a damage multiplier of {}; its hits do not score",
                                      name, Name, m));
    PartHit.emit(dollPart, damageScore);
    return;
  }
  // With a score of 30 and a multiplier of 1.5, r is 20, and 20 is what DamageToBrake and
  // MinDamage are measured against.
  const float r = d / m;
  GameHooks* game = GameHooks::Instanse();
  const bool fake = GameData::mode == GameMode::OnlineFake;

  if (game) {
    if (fake) {
      damageScoreFake += d;
      if (OnActionTotalScore) OnActionTotalScore(d);
    } else if (ScorePanel* panel = game->ScorePanel()) {
      panel->AddScore(damageScore, ScoreType::Regular, {}, true);
    }
  }

  // A hit exactly at DamageToBrake breaks nothing, and a limb already torn off adds no more
  // breaks.
  if (r > static_cast<float>(DamageToBrake) && !IsTorn(name)) {
    TotalBoneBreaksCount = saturate(static_cast<int64_t>(TotalBoneBreaksCount) + 1);
    if (!IsTorn("head") && !IsTorn("spine3") && !IsTorn("spine2") && contains(BonesToSlowmo, category) && isSlow)
      SlowMo();
    // The goal counts by category, whereas BrokenBones below counts by limb name, so limbs sharing
    // a category advance the same goal count but keep separate tallies.
    if (game) Goal::AddBoneBreak(game->Goal(), category);
    auto entry = BrokenBones.find(name);
    if (entry == BrokenBones.end()) {
      entry = BrokenBones.emplace(name, 0).first;
      // Runs only at the head's first break, when its entry is created; later head breaks skip it.
      if (name == "head") ReleaseHolderJoints();  // the doll lets go; the next frame notices
    }
    entry->second = saturate(static_cast<int64_t>(entry->second) + 1);
    const int n = entry->second;
    if (game) {
      // Repeated breaks of one limb pay more: a score of 30 gives 30 x 2 = 60 at the first break
      // and 30 x 3 = 90 at the second.
      int64_t amount = static_cast<int64_t>(damageScore) * (static_cast<int64_t>(n) + 1);
      if (fake) {
        bonebreakScoreFake += static_cast<float>(amount);
        if (OnActionTotalScore) OnActionTotalScore(static_cast<float>(amount));
      } else {
        if (GameData::mode == GameMode::Normal && trial_offer::CurrentReward.Get() == trial_offer::kBreakBoneCoin)
          amount *= trial_offer::hsBreakBone.Get();
        if (ScorePanel* panel = game->ScorePanel()) panel->AddScore(saturate(amount), ScoreType::BoneBreak, {}, true);
      }
    }
  }

  audio::AudioSource* scream = ScreamSound.get();
  // MinDamage is a divisor in the volume below, so zero has to be ruled out first.
  if (MinDamage == 0) {
    engine::log::warnOnce("doll-min-damage-zero",
                          fmt::format("Doll \"{}\" has a least damage of 0; its ouch sound is skipped", Name));
  } else if (!(scream && scream->isPlaying()) && IsAlive() && r > static_cast<float>(MinDamage) &&
             Behaviour != DollBehaviourType::Relax && engine().random().range(0, 2) == 1 &&
             (category == "Head" || category == "Spine")) {
    // Volume grows with the hit up to 1.5 times MinDamage: with MinDamage 10, r = 12 plays at 0.8
    // and r = 15 or more at full volume.
    if (RandomAudio* ouch = OuchSound.get())
      ouch->Play(engine::clamp01(r / (static_cast<float>(MinDamage) * 1.5f)));
  }

  // Sent last, so listeners find the scores and bone counts already updated.
  PartHit.emit(dollPart, damageScore);
}

void Doll::PartOnTear(DollPart& dollPart) {
  // The limb is added before counting, so n includes it. With multiplier 1 the first tear pays 75
  // x 5 = 375 and the second 75 x 6 = 450.
  TearedParts.push_back(dollPart.gameObject().name());
  const int64_t n = static_cast<int64_t>(TearedParts.size());
  if (GameHooks* game = GameHooks::Instanse()) {
    // Truncated, unlike every other score.
    int amount = saturate(static_cast<int64_t>(std::trunc(dollPart.DamageMultiplier() * 75.0 * static_cast<double>(n + 4))));
    if (ScorePanel* panel = game->ScorePanel()) panel->AddScore(amount, ScoreType::Dismembered, {}, true);
  }
  if (GameData::mode == GameMode::Normal) GameData::dismemberPart.Set(GameData::dismemberPart.Get() + 1.0f);
}

void Doll::SlowMo() {
  if (!IsUseSlowMo) return;
  // Recorded before the user's setting is read, so a recording holds the event even when the
  // player has slow motion turned off.
  ReplayEventSink::RecordIfRecording(_path, kSlowMoEvent, {});
  if (!App::UserData().SlowMo().Value()) return;
  // An earlier ramp still running would keep writing the time scale against the new one.
  tween::kill(this);
  SetTimeScale(doll_tuning::kSlowTimeScale);
  tween::to<float>(
      tween::Target(this, "TimeScale"), [this] { return TimeScale(); }, [this](const float& s) { SetTimeScale(s); },
      1.0f, doll_tuning::kSlowDuration)
      .setDelay(doll_tuning::kSlowDelay)
      .setEase(tween::Ease::ExpoOut);
}

// DollPart: the hinge-spring control used by the doll's behaviours.
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "gameplay/doll_part.h"

// Only the root limb or a torn one has no joint, so every call here on such a limb does nothing.
void DollPart::SetSpring(float springForce, float damper) {
  physics::HingeJoint* joint = _joint.get();
  if (!joint) return;
  // This ends every routine of the limb. A cycle left waiting would overwrite the new record when
  // its wait ran out.
  stopAllRoutines();
  joint->setUseSpring(true);
  joint->setSpring({springForce, damper, joint->angle()});
}

void DollPart::SetSpring(const physics::JointSpring& spring) {
  physics::HingeJoint* joint = _joint.get();
  if (!joint) return;
  stopAllRoutines();
  joint->setSpring(spring);
}

void DollPart::SetSpring(std::vector<physics::JointSpring> springs, std::vector<float> springsDurations) {
  if (!_joint) return;
  if (springs.size() != springsDurations.size()) {
    engine::log::warn("Springs count not equals durations count!");
    return;
  }
  // An empty list would make SpringCycle read springs[0] and take a remainder by zero.
  if (springs.empty()) {
    engine::log::warnOnce("doll-part-empty-springs",
                          fmt::format("Limb \"{}\" was given an empty spring cycle; its springs stay", gameObject().name()));
    return;
  }
  // A cycle already running goes on beside the new one, as the behaviours expect.
  startRoutine(SpringCycle(std::move(springs), std::move(springsDurations)));
}

// The lists are taken by value so that the coroutine owns them across its waits.
engine::Routine DollPart::SpringCycle(std::vector<physics::JointSpring> springs, std::vector<float> durations) {
  size_t i = 0;
  while (true) {
    // The joint is looked up again after each wait, since it may have broken meanwhile; the cycle
    // then ends.
    physics::HingeJoint* joint = _joint.get();
    if (!joint) co_return;
    joint->setSpring(springs[i]);
    co_await engine::wait::Seconds{durations[i]};
    // With three records the index runs 0, 1, 2, 0.
    i = (i + 1) % springs.size();
  }
}

void DollPart::ClearSpring() {
  physics::HingeJoint* joint = _joint.get();
  if (!joint) return;
  stopAllRoutines();
  joint->setUseSpring(_useSpring);
  joint->setSpring(_spring);
}

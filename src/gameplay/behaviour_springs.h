#pragma once
// The spring tables of the doll's behaviours (Doll::SetBehaviour). A record is (spring, damper,
// target angle in degrees) on the limb's hinge to its parent.
//
// Defence draws arms and legs in before an impact: one fixed record per limb, the limb's spring
// switch left as it is. Fly flails arms and legs: two records that alternate every 0.5 s, and one
// fixed record on each spine limb; feet and head keep their template springs. OnVehicle holds
// every joint but spine1's at its current angle with stiffness S x 24 x k (S the vehicle's
// DollPoseStrength), the spring switched on.
#include <array>
#include <string_view>

#include "physics/hinge_joint.h"

namespace behaviour_springs {

struct Fixed {
  std::string_view limb;
  physics::JointSpring spring;
};

struct Flail {
  std::string_view limb;
  physics::JointSpring first;
  physics::JointSpring second;
};

struct Hold {
  std::string_view limb;
  float k;
  float damper;
};

inline constexpr std::array<Fixed, 13> kDefence = {{
    {"armLU", {150, 0, 25}},  {"armLL", {100, 0, 65}},   {"armRU", {150, 0, 35}},  {"armRL", {100, 0, 55}},
    {"legLU", {200, 0, 125}}, {"legLL", {200, 0, -95}},  {"legRU", {200, 0, 115}}, {"legRL", {200, 0, -105}},
    {"footL", {50, 0, 5}},    {"footR", {50, 0, -5}},    {"spine2", {300, 0, -25}}, {"spine3", {300, 0, -25}},
    {"head", {200, 0, -25}},
}};

inline constexpr float kFlailSeconds = 0.5f;
inline constexpr std::array<Flail, 8> kFlyFlail = {{
    {"armLU", {200, 4, 90}, {200, 4, -30}},
    {"armLL", {200, 4, 60}, {200, 4, 0}},
    {"armRU", {200, 4, -30}, {200, 4, 90}},
    {"armRL", {200, 4, 0}, {200, 4, 60}},
    {"legLU", {300, 6, -25}, {300, 6, 75}},
    {"legLL", {300, 6, 0}, {300, 6, -60}},
    {"legRU", {300, 6, 75}, {300, 6, -25}},
    {"legRL", {300, 6, -60}, {300, 6, 0}},
}};
inline constexpr std::array<Fixed, 2> kFlyFixed = {{
    {"spine2", {300, 6, -10}},
    {"spine3", {300, 6, -10}},
}};

inline constexpr float kHoldBase = 24.0f;
inline constexpr std::array<Hold, 13> kOnVehicle = {{
    {"armLU", 10, 1},  {"armLL", 10, 1},  {"armRU", 10, 1},  {"armRL", 10, 1},
    {"legLU", 20, 2},  {"legLL", 20, 2},  {"legRU", 20, 2},  {"legRL", 20, 2},
    {"footL", 20, 2},  {"footR", 20, 2},  {"spine2", 30, 3}, {"spine3", 30, 3},
    {"head", 20, 2},
}};

}  // namespace behaviour_springs

#pragma once
// How a force given to a body is turned into a change of its motion.
namespace physics {

enum class ForceMode {
  Force,           // a force in newtons over the next physics step: dv = F dt / m
  Acceleration,    // an acceleration over the next step, mass ignored: dv = a dt
  Impulse,         // an impulse, at once: dv = J / m
  VelocityChange,  // a velocity change, at once, mass ignored: dv = v
};

}  // namespace physics

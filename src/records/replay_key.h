#pragma once
// One sample of a recorded float property: a value type stored inline in its curve's key array.

struct ReplayKey {
  float Time = 0;   // seconds since the recording started
  float Value = 0;  // the property's value at that time

  constexpr bool operator==(const ReplayKey&) const = default;
};

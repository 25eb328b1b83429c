#pragma once
// The parameter text of the burst replay events "ShowDamage", "ShowDust" and "ShowCrash": the
// burst's strength, then for each point "_" x ";" y ";" z, e.g. "1.25_3.5;-0.75;0".
//
// Written culture-free: "." as the decimal point and the shortest text that reads back as the
// same float, whatever the machine's locale. Read tolerantly, since replay files come from
// outside: blanks around numbers are ignored, a "," is taken as the decimal point, a point group
// that is short, malformed or not finite is left out (logged once), and a strength that is
// missing or not a finite number drops the whole text.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace burst_params {

struct Burst {
  float strength = 0;
  std::vector<engine::Vec3> points;
};

// The text of a float, culture-free.
std::string FormatNumber(float value);
std::string Format(float strength, std::span<const engine::Vec3> points);
// Appends "_" x ";" y ";" z to a text.
void AppendPoint(std::string& text, engine::Vec3 point);

// A number of a parameter text; nullopt when it is not a finite number.
std::optional<float> ParseNumber(std::string_view text);
// nullopt when there is no usable strength.
std::optional<Burst> Parse(std::string_view text);

}  // namespace burst_params

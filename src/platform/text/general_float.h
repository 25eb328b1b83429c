#pragma once
// Single-precision numbers as shown to the player in counters: the shortest text of at most 7
// significant digits, trailing zeros dropped, "." as the decimal point whatever the locale.
// Exponents of 7 and more or below -5 use the exponent form with at least two digits
// ("1.234568E+07", "1E-06"); zero is "0", not-a-number "NaN", infinities "Infinity" and
// "-Infinity".
#include <string>

namespace text {

std::string generalFloat(float value);

}  // namespace text

/*
 * Formats a float by rounding it once to decimal digits and an exponent, then laying those digits
 * out in fixed or exponent form. No later step rounds again.
 */
#include "text/general_float.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace text {

namespace {

constexpr int kDigits = 7;
constexpr int kFixedFromExponent = -5;  // exponents from here up to kDigits - 1 stay fixed

}  // namespace

std::string generalFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero also compares equal to 0, so it loses its sign here.
  if (value == 0) return "0";

  // Rounded once to 7 significant digits: "d.dddddde+XX".
  char buf[32];
  // Rounding comes before the choice of form: 0.00001f is stored slightly below that value, but
  // rounds to 1.000000e-05 and so stays fixed as "0.00001". std::to_chars ignores the locale.
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, kDigits - 1);
  std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  const size_t e = sci.find('e');
  int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= kDigits || exponent < kFixedFromExponent) {
    out += digits.front();
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    // Digits "15" with exponent 3 are padded to "1500"; "125" with exponent 1 is split into
    // "12.5".
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  }
  return out;
}

}  // namespace text

#include "text/number_format.h"

#include <fmt/format.h>

namespace text {

std::string padded(long long value, int digits) {
  if (digits < 1) digits = 1;
  // The magnitude as unsigned, so the lowest value keeps its digits.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, digits);
}

}  // namespace text

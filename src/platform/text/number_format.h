#pragma once
// Whole numbers written with a minimum count of digits, zeros in front ("{0:D2}" in the texts):
// padded(4, 2) is "04", padded(123, 2) is "123", padded(-5, 2) is "-05".
#include <string>

namespace text {

std::string padded(long long value, int digits);

}  // namespace text

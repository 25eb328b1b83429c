#include "text/name_cleaning.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace text {
namespace {

bool kept(UChar32 c) {
  if (c == 0x20) return true;
  // U_GC_L_MASK covers Lu, Ll, Lt, Lm and Lo.
  return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_ND_MASK)) != 0;
}

}  // namespace

std::string cleanName(std::string_view name) {
  std::string out;
  // ICU indexes with int32_t; longer input than that is no name.
  const auto length = static_cast<int32_t>(std::min<size_t>(name.size(), std::numeric_limits<int32_t>::max()));
  const auto* s = reinterpret_cast<const uint8_t*>(name.data());
  for (int32_t i = 0; i < length;) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c >= 0 && kept(c)) out.append(name.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return out;
}

}  // namespace text

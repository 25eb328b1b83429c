#pragma once
// Name cleaning for stored files: what the player types becomes a safe file name.
#include <string>
#include <string_view>

namespace text {

// Keeps, in order, the characters of `name` that are letters of any script (general categories
// L*), decimal digits (Nd) or the space U+0020; drops everything else, tabs, no-break spaces and
// invalid UTF-8 included. The result may be empty. It can never hold a path separator or a dot.
std::string cleanName(std::string_view name);

}  // namespace text

#pragma once
// Upper-casing of shown texts (labels of list cells), for every script.
#include <string>
#include <string_view>

namespace text {

// The text in upper case by the root locale's rules (so "ß" becomes "SS"); invalid UTF-8 is
// replaced by U+FFFD.
std::string toUpper(std::string_view utf8);

}  // namespace text

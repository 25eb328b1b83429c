#pragma once
// The text of the preference file (private to the store). JSON with one object per entry naming
// its type, sorted by key:
//   { "version": 1, "entries": { "Coins": { "int": 100 }, "Name": { "text": "P1" } } }
#include <string>
#include <string_view>

#include "prefs/store.h"

namespace prefs::store_file {

constexpr int kVersion = 1;

struct Parsed {
  Entries entries;
  // Entries skipped because their value is missing, of an unknown type or out of range.
  int damagedEntries = 0;
  // Set when the file as a whole cannot be used; entries is then empty.
  std::string error;
};

Parsed parse(std::string_view text);
std::string write(const Entries& entries);

}  // namespace prefs::store_file

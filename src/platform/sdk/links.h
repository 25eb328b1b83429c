#pragma once
// Opening a web or store address in the system's handler. Only http, https and the store scheme
// ("market:") are opened; anything else is refused and logged.
#include <string_view>

namespace sdk {

bool isOpenableLink(std::string_view url);
// Opens the link; false when refused or when the system cannot open it.
bool openLink(std::string_view url);

}  // namespace sdk

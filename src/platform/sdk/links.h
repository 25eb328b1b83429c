#pragma once
// Opening a web or store address in the system's handler. Only http, https and the store scheme
// ("market:") are opened; anything else is refused and logged.
#include <functional>
#include <string>
#include <string_view>

namespace sdk {

bool isOpenableLink(std::string_view url);
// Opens the link; false when refused or when the system cannot open it.
bool openLink(std::string_view url);
// Replaces the system's handler for the links that pass the check (tests record them instead of
// starting a browser); an empty function puts the system's back.
using LinkOpener = std::function<bool(const std::string& url)>;
void setLinkOpener(LinkOpener opener);

}  // namespace sdk

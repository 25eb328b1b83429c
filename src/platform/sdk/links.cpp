/*
 * Checks an address against a short list of schemes, then passes it to the installed opener or,
 * without one, to SDL.
 */
#include "sdk/links.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace sdk {

namespace {

LinkOpener& opener() {
  static LinkOpener o;
  return o;
}

}  // namespace

void setLinkOpener(LinkOpener o) { opener() = std::move(o); }

bool isOpenableLink(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  bool ok = starts("http://") || starts("https://") || starts("market://");
  // A control character or space anywhere rejects the link, even after a valid scheme.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == ' ') ok = false;
  return ok;
}

bool openLink(std::string_view url) {
  if (!isOpenableLink(url)) {
    engine::log::warn("Refused to open a link that is not http, https or the store: {}", url);
    return false;
  }
  // SDL_OpenURL needs a terminated string, which a string_view does not promise.
  std::string u(url);
  // An installed opener decides the result alone; SDL is not tried after it fails.
  if (opener()) return opener()(u);
  if (SDL_OpenURL(u.c_str()) != 0) {
    engine::log::info("No handler could open {}: {}", u, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace sdk

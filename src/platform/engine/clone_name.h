#pragma once
// The names instantiate gives the top object of a template: "<Name>(Clone)". Game code reads the
// template's name back from them.
#include <string>
#include <string_view>

namespace engine {

constexpr std::string_view kCloneSuffix = "(Clone)";

inline std::string cloneName(std::string_view templateName) {
  return std::string(templateName) + std::string(kCloneSuffix);
}

// The name without one trailing "(Clone)" (a copy's name keeps its template's name).
inline std::string withoutCloneSuffix(std::string_view name) {
  if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
  return std::string(name);
}

// The name with every "(Clone)" removed, wherever it stands (a copy of a copy).
inline std::string withoutCloneSuffixes(std::string_view name) {
  std::string out(name);
  for (size_t at = out.find(kCloneSuffix); at != std::string::npos; at = out.find(kCloneSuffix))
    out.erase(at, kCloneSuffix.size());
  return out;
}

}  // namespace engine

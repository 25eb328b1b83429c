/*
 * Walks the resources folder once, at construction, and answers later lookups from an in-memory
 * map. Lookups by name build their key through keyOf(), so case and leading slashes make no
 * difference. Contents are read on request: json() keeps what it parsed, while text() reads the
 * file again on each call. Files added after construction are not found.
 */
#include "engine/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

// Changes ASCII letters only, whatever the locale, so the other bytes of UTF-8 names pass through
// untouched.
std::string Resources::lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The extension is part of the key, so files that differ only there stay apart: "/UI/Menu" with
// ".JSON" becomes "ui/menu|.json".
std::string Resources::keyOf(std::string_view name, std::string_view ext) {
  std::string n = lower(name);
  while (!n.empty() && n.front() == '/') n.erase(n.begin());
  return n + "|" + lower(ext);
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    log::warn("Resources folder {} not found; no templates will load", root_.string());
    return;
  }
  // increment(ec) reports an error instead of throwing; a failed step ends the walk and keeps what
  // was indexed so far.
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto& p = it->path();
    auto rel = std::filesystem::relative(p, root_, ec);
    if (ec) continue;
    Entry e;
    e.path = p;
    e.folder = lower(rel.parent_path().generic_string());
    e.stem = p.stem().string();
    e.ext = lower(p.extension().string());
    std::string name = rel.parent_path().empty() ? e.stem : rel.parent_path().generic_string() + "/" + e.stem;
    // emplace keeps the first entry when two files differ only in case, and directory order
    // decides which that is.
    index_.emplace(keyOf(name, e.ext), std::move(e));
  }
}

std::optional<std::filesystem::path> Resources::find(std::string_view name, std::string_view ext) const {
  auto it = index_.find(keyOf(name, ext));
  if (it == index_.end()) return std::nullopt;
  return it->second.path;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view ext) const {
  std::string f = lower(folder);
  while (!f.empty() && f.back() == '/') f.pop_back();
  std::string e = lower(ext);
  std::vector<std::string> out;
  // Folders must match exactly, which leaves out files in subfolders.
  for (auto& [key, entry] : index_)
    if (entry.folder == f && entry.ext == e) out.push_back(entry.stem);
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
  });
  return out;
}

std::shared_ptr<const nlohmann::json> Resources::json(std::string_view name) const {
  std::string key = keyOf(name, ".json");
  if (auto c = cache_.find(key); c != cache_.end()) return c->second;
  auto it = index_.find(key);
  if (it == index_.end()) {
    log::warnOnce("res-missing:" + key, fmt::format("Resource {} not found", name));
    return nullptr;
  }
  std::ifstream in(it->second.path, std::ios::binary);
  auto parsed = nlohmann::json::parse(in, nullptr, false);
  // With exceptions turned off, a parse error arrives as a discarded value. It is not cached, so a
  // later call reads the file again, though the warning appears once.
  if (parsed.is_discarded()) {
    log::warnOnce("res-bad:" + key, fmt::format("Resource {} is not valid JSON; skipped", name));
    return nullptr;
  }
  // Callers share this one object, hence const; it lives on for as long as a caller holds the
  // pointer.
  auto ptr = std::make_shared<const nlohmann::json>(std::move(parsed));
  cache_.emplace(key, ptr);
  return ptr;
}

std::optional<std::string> Resources::text(std::string_view name, std::string_view ext) const {
  auto p = find(name, ext);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file gives an empty string, while one that is missing or cannot be opened gives
  // nullopt.
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine

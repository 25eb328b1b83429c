#pragma once
// The resource index: every file under the resources folder, looked up by "Folder/Name" without
// regard to case. Names read from files are looked up here, never joined into paths. Folders
// list their entries in a stable order (case-insensitive by name).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // "Folder/Sub/Name" (no extension) with an extension such as ".json" or ".png".
  std::optional<std::filesystem::path> find(std::string_view name, std::string_view ext = ".json") const;
  bool has(std::string_view name, std::string_view ext = ".json") const { return find(name, ext).has_value(); }
  // Names (as spelled on disk, without extension) of the files directly in a folder.
  std::vector<std::string> list(std::string_view folder, std::string_view ext = ".json") const;
  // Parsed JSON, cached; nullptr (logged once) when missing or damaged.
  std::shared_ptr<const nlohmann::json> json(std::string_view name) const;
  std::optional<std::string> text(std::string_view name, std::string_view ext) const;

  static std::string lower(std::string_view s);

 private:
  struct Entry {
    std::filesystem::path path;
    std::string folder;  // lower case, "" at the root
    std::string stem;    // as on disk
    std::string ext;     // lower case, with the dot
  };
  static std::string keyOf(std::string_view name, std::string_view ext);
  std::filesystem::path root_;
  std::map<std::string, Entry> index_;
  mutable std::map<std::string, std::shared_ptr<const nlohmann::json>> cache_;
};

}  // namespace engine

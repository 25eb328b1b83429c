#include "io/atomic_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "engine/log.h"

namespace io {
namespace {
bool g_failBeforeRename = false;
}

void setFailBeforeRenameForTests(bool fail) { g_failBeforeRename = fail; }

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    engine::log::error("Cannot write {}: the temp file cannot be opened", path.string());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    engine::log::error("Cannot write {}: writing the temp file failed; the old file is kept", path.string());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  if (g_failBeforeRename) return false;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    engine::log::error("Cannot write {}: {}; the old file is kept", path.string(), ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

bool writeFileAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  return writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> readFile(const std::filesystem::path& path, uint64_t maxBytes) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(size, '\0');
  in.read(data.data(), static_cast<std::streamsize>(size));
  if (static_cast<uint64_t>(in.gcount()) != size) return std::nullopt;
  return data;
}

}  // namespace io

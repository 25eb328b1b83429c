// Guarded reads: every kind of thing at a path gives bytes or a reason, never a hang.
#include "io/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::writeText;

TEST(ReadFile, EachKindOfEntryGivesItsBytesOrItsReason) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    io::ReadError error;
    const char* reason;
  };
  const Case cases[] = {
      {"a file", [](const fs::path& p) { writeText(p, "bytes"); }, io::ReadError::None, ""},
      {"an empty file", [](const fs::path& p) { writeText(p, ""); }, io::ReadError::None, ""},
      {"a link to a file", [](const fs::path& p) { writeText(p.string() + ".real", "bytes"); fs::create_symlink(p.string() + ".real", p); },
       io::ReadError::None, ""},
      {"nothing", [](const fs::path&) {}, io::ReadError::Missing, "no such file"},
      {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); }, io::ReadError::Missing, "no such file"},
      {"a folder", [](const fs::path& p) { fs::create_directories(p); }, io::ReadError::NotAFile, "a folder"},
      // Opened without waiting for a writer, so it is refused at once.
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, io::ReadError::NotAFile, "a pipe"},
      {"above the cap", [](const fs::path& p) { writeText(p, std::string(101, 'x')); }, io::ReadError::TooLarge, "above the"},
      {"mode 000", [](const fs::path& p) { writeText(p, "bytes"); fs::permissions(p, fs::perms::none); },
       io::ReadError::Failed, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir{"read-file"};
    const fs::path path = dir / "prefs.json";
    c.make(path);
    testing_support::Unprivileged asPlayer;  // root would read a mode-000 file
    io::ReadResult r = io::readFileChecked(path, 100);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.bytes.has_value(), c.error == io::ReadError::None);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
  }
}

TEST(ReadFile, TheCapIsCheckedBeforeReading) {
  TempDir dir{"read-file"};
  const fs::path big = dir / "big.json";
  // A sparse file: 2 GiB on paper, nothing on disk; reading it would take seconds and the memory.
  { std::FILE* f = std::fopen(big.c_str(), "wb"); ASSERT_TRUE(f); std::fclose(f); }
  ASSERT_EQ(::truncate(big.c_str(), 2ll << 30), 0);
  io::ReadResult r = io::readFileChecked(big, 8u << 20);
  EXPECT_EQ(r.error, io::ReadError::TooLarge);
  EXPECT_NE(r.reason.find("2048.0 MiB, above the 8.0 MiB cap"), std::string::npos) << r.reason;
}

}  // namespace

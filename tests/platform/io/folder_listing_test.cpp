/*
 * Fills a temporary folder with real files, folders, links and a pipe, and checks which names a
 * listing by extension returns, sorted and with the extension cut off. One test also captures the
 * log, because entries that match by name but are not files have to be reported. A folder that is
 * missing gives the same empty list as one without entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/log.h"

#include "io/folder_listing.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::writeText;

TEST(FolderListing, ListsFilesOfOneExtensionDirectlyInTheFolder) {
  TempDir dir;
  for (const char* name : {"b.rpl", "a.rpl", ".rpl", "c.add", "d.rpl.tmp", "e.RPL", "f.rplx", "sub/g.rpl"})
    writeText(dir / name, "x");
  std::filesystem::create_directories(dir / "folder.rpl");
  // Sorted; ".rpl" is the replay of the empty name; temp files, other cases and other extensions,
  // sub-folders and their files are not listed.
  EXPECT_EQ(io::listNamesByExtension(dir.path(), ".rpl"), (std::vector<std::string>{"", "a", "b"}));
  EXPECT_EQ(io::listNamesByExtension(dir.path(), ".add"), (std::vector<std::string>{"c"}));
}

TEST(FolderListing, EntriesThatAreNotFilesAreSkippedAndLoggedOnceEach) {
  TempDir dir;
  writeText(dir / "real.lvl", "x");
  writeText(dir / "target.txt", "x");
  // A link to a regular file is listed, and the extension is taken from the link's own name, not
  // from its target.
  std::filesystem::create_symlink(dir / "target.txt", dir / "linked.lvl");
  std::filesystem::create_directories(dir / "folder.lvl");
  ASSERT_EQ(::mkfifo((dir / "pipe.lvl").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "gone.txt", dir / "dangling.lvl");
  engine::log::resetOnce();
  engine::log::Capture log;
  for (int listing = 0; listing < 2; ++listing)
    EXPECT_EQ(io::listNamesByExtension(dir.path(), ".lvl"), (std::vector<std::string>{"linked", "real"}));
  // The folder, the pipe and the dangling link give one warning each; warning at both listings
  // would make six.
  EXPECT_EQ(log.count(engine::log::Level::Warn), 3) << "once each, not at every listing";
  EXPECT_TRUE(log.contains("folder.lvl is a folder, not a file"));
  EXPECT_TRUE(log.contains("pipe.lvl is a pipe, not a file"));
  EXPECT_TRUE(log.contains("dangling.lvl is a link to nothing, not a file"));
}

TEST(FolderListing, AMissingOrEmptyFolderListsNothing) {
  TempDir dir;
  EXPECT_TRUE(io::listNamesByExtension(dir.path(), ".lvl").empty());
  EXPECT_TRUE(io::listNamesByExtension(dir / "missing", ".lvl").empty());
}

}  // namespace

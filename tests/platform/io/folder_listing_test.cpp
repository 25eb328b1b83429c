#include <gtest/gtest.h>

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

TEST(FolderListing, AMissingOrEmptyFolderListsNothing) {
  TempDir dir;
  EXPECT_TRUE(io::listNamesByExtension(dir.path(), ".lvl").empty());
  EXPECT_TRUE(io::listNamesByExtension(dir / "missing", ".lvl").empty());
}

}  // namespace

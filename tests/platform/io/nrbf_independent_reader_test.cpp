// Our streams are plain MS-NRBF: a second decoder, written separately in Python from the
// published format, reads them to the same values.
#include <gtest/gtest.h>

#include "io/atomic_file.h"
#include "platform/io/nrbf_demo_graph.h"
#include "platform/io/python_decoder.h"
#include "support/temp_dir.h"

namespace {

TEST(NrbfIndependentReader, ReadsTheDemoGraph) {
  // A machine without the interpreter skips the check instead of failing it.
  if (!testing_support::pythonAvailable()) GTEST_SKIP() << "python3 is not available";
  testing_support::TempDir dir;
  auto file = dir / "demo.bin";
  // The decoder takes a path, so the stream has to pass through a file first.
  ASSERT_TRUE(io::writeFileAtomic(file, testing_support::writeDemoGraph()));
  auto decoded = testing_support::decodeWithPython(file);
  ASSERT_TRUE(decoded.has_value());
  auto point = [](double x, double y) { return nlohmann::json{{"$class", "Demo.Point"}, {"X", x}, {"Y", y}}; };
  // The comparison is on resolved values: Alias shows the text and not a reference, and the run of
  // two nulls appears as two separate entries. Key order does not matter, as the JSON library's
  // objects compare by key, and $kind 2 is Local.
  nlohmann::json expected = {
      {"$class", "Demo.Root"},
      {"Title", "hi"},
      {"Alias", "hi"},
      {"When", {{"$ticks", testing_support::kDemoTicks}, {"$kind", 2}}},
      {"At", point(0.5, -2.0)},
      {"Items",
       {{"$class", "System.Collections.Generic.List`1[[Demo.Point, Demo, Version=1.0.0.0]]"},
        {"_items", {point(0, 10), nullptr, nullptr, point(3, 10)}},
        {"_size", 4},
        {"_version", 0}}},
      {"Extra", 1.5},
      {"Nothing", nullptr},
      {"Names", {"a", nullptr, "hi"}},
      {"Counts", {7, -1}},
      {"Flag", true},
  };
  EXPECT_EQ(*decoded, expected) << decoded->dump(1);
}

TEST(NrbfIndependentReader, RefusesATruncatedStream) {
  if (!testing_support::pythonAvailable()) GTEST_SKIP() << "python3 is not available";
  testing_support::TempDir dir;
  auto file = dir / "cut.bin";
  std::string bytes = testing_support::writeDemoGraph();
  // The file itself is written completely; only its content stops halfway. The decoder has to
  // report that as a failure instead of returning the members it had read so far.
  ASSERT_TRUE(io::writeFileAtomic(file, bytes.substr(0, bytes.size() / 2)));
  EXPECT_FALSE(testing_support::decodeWithPython(file).has_value());
}

}  // namespace

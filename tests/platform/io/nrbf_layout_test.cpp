// The writer lays a graph out record by record as the published format does; the expected bytes
// are spelled out by hand.
#include <gtest/gtest.h>

#include "platform/io/nrbf_bytes.h"
#include "platform/io/nrbf_demo_graph.h"

namespace {

using testing_support::Bytes;

// Record and type codes, named as the format names them.
constexpr uint8_t kClassWithId = 1, kSystemClassWithMembersAndTypes = 4, kClassWithMembersAndTypes = 5,
                  kBinaryArray = 7, kMemberPrimitiveTyped = 8, kObjectNullMultiple256 = 13,
                  kArraySinglePrimitive = 15, kArraySingleString = 17;
constexpr uint8_t kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3, kClass = 4, kStringArray = 6,
                  kPrimitiveArray = 7;
constexpr uint8_t kBoolean = 1, kInt32 = 8, kSingle = 11, kDateTime = 13;

std::string expectedDemoBytes() {
  const std::string list = "System.Collections.Generic.List`1[[Demo.Point, Demo, Version=1.0.0.0]]";
  Bytes b;
  b.header(1);
  b.library(2, "Demo, Version=1.0.0.0");
  // The root: its class record carries member names, binary types and their extra information.
  b.u8(kClassWithMembersAndTypes).i32(1).lps("Demo.Root").i32(10);
  for (auto name : {"Title", "Alias", "When", "At", "Items", "Extra", "Nothing", "Names", "Counts", "Flag"}) b.lps(name);
  b.u8(kString).u8(kString).u8(kPrimitive).u8(kClass).u8(kSystemClass).u8(kObject).u8(kObject).u8(kStringArray)
      .u8(kPrimitiveArray).u8(kPrimitive);
  b.u8(kDateTime);                // When
  b.lps("Demo.Point").i32(2);     // At: class name and library id
  b.lps(list);                    // Items: system class name
  b.u8(kInt32);                   // Counts: element primitive type
  b.u8(kBoolean);                 // Flag
  b.i32(2);                       // the root's library
  // Member values in order.
  b.string(3, "hi");                                                    // Title: a new string
  b.ref(3);                                                             // Alias: the same text again
  b.u64(static_cast<uint64_t>(testing_support::kDemoTicks) | (2ull << 62));  // When: ticks + Local
  b.u8(kClassWithMembersAndTypes).i32(4).lps("Demo.Point").i32(2).lps("X").lps("Y")  // At: inline struct
      .u8(kPrimitive).u8(kPrimitive).u8(kSingle).u8(kSingle).i32(2);
  b.f32(0.5f).f32(-2.0f);
  b.ref(5);                                      // Items: the list follows later
  b.u8(kMemberPrimitiveTyped).u8(kSingle).f32(1.5f);  // Extra: a boxed Single
  b.null();                                      // Nothing
  b.ref(6);                                      // Names
  b.ref(7);                                      // Counts
  b.u8(1);                                       // Flag
  // Referenced records, breadth-first in the order first referenced.
  b.u8(kSystemClassWithMembersAndTypes).i32(5).lps(list).i32(3).lps("_items").lps("_size").lps("_version");
  b.u8(kClass).u8(kPrimitive).u8(kPrimitive).lps("Demo.Point[]").i32(2).u8(kInt32).u8(kInt32);
  b.ref(8).i32(4).i32(0);                        // _items, _size, _version
  b.u8(kArraySingleString).i32(6).i32(3).string(9, "a").null().ref(3);
  b.u8(kArraySinglePrimitive).i32(7).i32(2).u8(kInt32).i32(7).i32(-1);
  b.u8(kBinaryArray).i32(8).u8(0).i32(1).i32(4).u8(kClass).lps("Demo.Point").i32(2);  // single rank, 4 slots
  b.u8(kClassWithId).i32(10).i32(4).f32(0.0f).f32(10.0f);   // later structs reuse the class record
  b.u8(kObjectNullMultiple256).u8(2);                        // a run of two nulls
  b.u8(kClassWithId).i32(11).i32(4).f32(3.0f).f32(10.0f);
  b.end();
  return b.str();
}

TEST(NrbfLayout, DemoGraphIsWrittenByteForByte) {
  std::string written = testing_support::writeDemoGraph();
  std::string expected = expectedDemoBytes();
  EXPECT_EQ(testing_support::firstDifference(written, expected), -1)
      << "written " << written.size() << " bytes, expected " << expected.size();
}

TEST(NrbfLayout, NullRunsUseTheShortestRecord) {
  // One null is ObjectNull, 2..255 the one-byte run, 256 and more the four-byte run.
  struct Case {
    size_t nulls;
    std::string tail;
  };
  const Case cases[] = {
      {1, Bytes().null().str()},
      {255, Bytes().u8(13).u8(255).str()},
      {256, Bytes().u8(14).i32(256).str()},
      {70000, Bytes().u8(14).i32(70000).str()},
  };
  for (const Case& c : cases) {
    io::nrbf::Writer w("L");
    io::nrbf::ClassShape holder{"H", false, {{"A", io::nrbf::MemberType::stringArray()}}};
    w.object(holder, [&] {
      w.reference([&w, n = c.nulls] { w.stringArray(n, [&](size_t) { w.nullValue(); }); });
    });
    std::string bytes = w.finish().value();
    std::string arrayHead = Bytes().u8(kArraySingleString).i32(3).i32(static_cast<int32_t>(c.nulls)).str();
    std::string expectedTail = arrayHead + c.tail + Bytes().end().str();
    ASSERT_GE(bytes.size(), expectedTail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - expectedTail.size()), expectedTail) << c.nulls << " nulls";
  }
}

}  // namespace

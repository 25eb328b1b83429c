// Damaged and hostile streams give an error, never a crash, and the reader allocates no more
// than a small multiple of the stream's size on the way.
#include <gtest/gtest.h>

#include "io/nrbf_collections.h"
#include "io/nrbf_reader.h"
#include "platform/io/allocation_meter.h"
#include "platform/io/nrbf_bytes.h"
#include "platform/io/nrbf_demo_graph.h"

namespace {

using io::nrbf::ClassShape;
using io::nrbf::MemberType;
using io::nrbf::PrimitiveType;
using testing_support::AllocationMeter;
using testing_support::Bytes;

// What reading `bytes` may allocate at most, counted cumulatively.
size_t allocationBound(size_t bytes) { return 64 * bytes + (1u << 20); }

// Reads with a meter running, so a test that goes through here also checks the memory bound. A
// stream of 100 bytes may cost 64 * 100 + 1,048,576 = 1,054,976 bytes in total, freed memory
// included. A reader that reserved room for a claimed length of 0x7FFFFFFF before checking it
// would exceed that by far.
io::nrbf::ReadResult readMetered(const std::string& bytes, const io::nrbf::KnownClasses& known) {
  AllocationMeter meter;
  io::nrbf::ReadResult r = io::nrbf::read(bytes, known);
  EXPECT_LE(meter.allocated(), allocationBound(bytes.size())) << "for a stream of " << bytes.size() << " bytes";
  return r;
}

TEST(NrbfReaderDamage, EveryTruncationIsAnError) {
  std::string bytes = testing_support::writeDemoGraph();
  auto known = testing_support::demoShapes().known();
  // The whole stream has to be readable first; otherwise the cuts below could fail for some
  // unrelated reason and prove nothing.
  ASSERT_TRUE(io::nrbf::read(bytes, known).graph);
  // Runs from the empty stream to one that lacks only its last byte, the end record. That last cut
  // still holds every value and has to be refused all the same.
  for (size_t n = 0; n < bytes.size(); ++n) {
    io::nrbf::ReadResult r = readMetered(bytes.substr(0, n), known);
    EXPECT_FALSE(r.graph) << "cut at " << n;
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(NrbfReaderDamage, EveryBitFlipIsReadSafely) {
  // A flip may still leave a valid stream (a changed float); it must never crash, and whatever is
  // read must be a graph whose accessors keep to their checks.
  std::string bytes = testing_support::writeDemoGraph();
  auto known = testing_support::demoShapes().known();
  const auto& s = testing_support::demoShapes();
  int errors = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = bytes;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      io::nrbf::ReadResult r = readMetered(damaged, known);
      if (!r.graph) {
        ++errors;
        continue;
      }
      // A flip can leave a stream that reads but no longer fits the expected class or list. The
      // accessors report that with FormatError, which is an accepted outcome; another exception
      // type would escape and fail the test.
      try {
        io::nrbf::ObjectView root(*r.graph, r.graph->root(), "Demo.Root");
        (void)root.text("Title");
        (void)io::nrbf::listItems(*r.graph, root["Items"], s.points);
      } catch (const io::nrbf::FormatError&) {
      }
    }
  }
  // Guards the test itself: if no flip were ever refused, the damage would not be reaching the
  // reader's checks.
  EXPECT_GT(errors, 0);
}

// Hostile streams, each built by hand around one violation.
struct Hostile {
  const char* what;
  std::string bytes;
  // Searched for as a substring, so that each case is tied to the check it is meant to reach and
  // does not pass on some other error.
  const char* error;  // a part of the expected error text
};

// A stream of one object of class "H" (ours, library 2) with the given members and values.
Bytes holder(int32_t members, const Bytes& memberInfo, const Bytes& values) {
  // Gives the root id 1 and the library id 2, so the cases use other ids for their own objects.
  // The member count is written as given and has to match memberInfo, which holds the names, then
  // the type codes, then any extra type information. Referenced records and the end record are
  // left to the caller.
  return Bytes().header(1).library(2, "L").u8(5).i32(1).lps("H").i32(members).append(memberInfo).i32(2).append(values);
}

// Apart from its one violation each stream is kept well formed, since an earlier error would hide
// the one being looked for.
std::vector<Hostile> hostileStreams() {
  // Members of H: "A" typed Object (any record may follow).
  Bytes objectMember = Bytes().lps("A").u8(2);
  Bytes stringArrayMember = Bytes().lps("A").u8(6);
  std::vector<Hostile> h;
  h.push_back({"an empty stream", "", "runs past the end"});
  h.push_back({"no header", Bytes().end().str(), "header"});
  // The fourth field after the record code is the minor version, 0; the third is the major
  // version, 2 here where header() writes 1.
  h.push_back({"another format version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().str(), "version"});
  h.push_back({"a root id of 0", Bytes().header(0).end().str(), "no root"});
  h.push_back({"no end record", holder(1, objectMember, Bytes().null()).str(), "runs past the end"});
  h.push_back({"bytes after the end", holder(1, objectMember, Bytes().null()).end().u8(0).str(), "follow the end"});
  h.push_back({"an unknown record type", holder(1, objectMember, Bytes().u8(0x7F)).end().str(), "unknown record type 127"});
  h.push_back({"a method call record", holder(1, objectMember, Bytes().u8(21)).end().str(), "unknown record type 21"});
  h.push_back({"a class without member types",
               Bytes().header(1).u8(3).i32(1).lps("H").i32(0).i32(2).end().str(), "not supported"});
  h.push_back({"an unknown class", Bytes().header(1).library(2, "L").u8(5).i32(1).lps("Evil.Type").i32(0).i32(2).end().str(),
               "unknown class Evil.Type"});
  h.push_back({"our class sent as a system class", Bytes().header(1).u8(4).i32(1).lps("H").i32(0).end().str(),
               "unknown system class H"});
  // A single byte follows the claimed count of 2,147,483,647, so the claim has to be refused
  // before room is made for the members.
  h.push_back({"a huge member count", Bytes().header(1).library(2, "L").u8(5).i32(1).lps("H").i32(0x7FFFFFFF).end().str(),
               "members"});
  h.push_back({"a negative member count", Bytes().header(1).library(2, "L").u8(5).i32(1).lps("H").i32(-1).end().str(),
               "negative"});
  // Four bytes of 0xFF supply 28 set bits and the last adds 7 << 28, which gives 2^31 - 1. The
  // prefix itself is valid; only the text is missing.
  h.push_back({"a huge string length",
               holder(1, objectMember, Bytes().u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07)).end().str(),
               "runs past the end"});
  // The last byte now supplies seven bits instead of three, so the value is 2^35 - 1 and the
  // prefix itself is refused.
  h.push_back({"a length prefix past 2^31",
               holder(1, objectMember, Bytes().u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F)).end().str(),
               "past 2^31"});
  // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
  h.push_back({"invalid UTF-8", holder(1, objectMember, Bytes().u8(6).i32(3).u8(2).u8(0xC3).u8(0x28)).end().str(), "UTF-8"});
  h.push_back({"an undeclared library", Bytes().header(1).u8(5).i32(1).lps("H").i32(0).i32(9).end().str(),
               "undeclared library 9"});
  h.push_back({"a library declared twice", Bytes().header(1).library(2, "L").library(2, "M").end().str(), "declared twice"});
  h.push_back({"object id 0", Bytes().header(1).library(2, "L").u8(5).i32(0).lps("H").i32(0).i32(2).end().str(), "id 0"});
  h.push_back({"a class reference to nothing", Bytes().header(1).u8(1).i32(1).i32(42).end().str(), "not defined before"});
  // References may point forward, as in the demo graph, so a missing target does not show at the
  // reference itself.
  h.push_back({"a reference to a missing object", holder(1, objectMember, Bytes().ref(77)).end().str(),
               "object 77, which is no top-level"});
  h.push_back({"a reference back to the root", holder(1, objectMember, Bytes().ref(1)).end().str(), "refers back to the root"});
  // Strings may be shared, as Alias does in the demo graph, but here both members refer to the
  // same array, which is refused.
  h.push_back({"an object referenced twice",
               holder(2, Bytes().lps("A").lps("B").u8(2).u8(2), Bytes().ref(5).ref(5))
                   .u8(17).i32(5).i32(0).end().str(),
               "more than once"});
  // Object 5 is referred to by the root and again by 6, so the rule against a second reference
  // also stops loops.
  h.push_back({"a loop below the root",
               holder(1, objectMember, Bytes().ref(5))
                   .u8(1).i32(5).i32(1).ref(6)   // object 5 of class H refers to 6 ...
                   .u8(1).i32(6).i32(1).ref(5)   // ... which refers back to 5
                   .end().str(),
               "more than once"});
  h.push_back({"a duplicate object id",
               holder(1, objectMember, Bytes().string(3, "a")).string(3, "b").end().str(), "used twice"});
  // Object 7 is the value of A and reuses class H, hence its own two nulls; B then refers to it.
  // Objects written inline cannot be the target of a reference.
  h.push_back({"a reference to an inline object",
               holder(2, Bytes().lps("A").lps("B").u8(2).u8(2), Bytes().u8(1).i32(7).i32(1).null().null().ref(7)).end().str(),
               "object 7, which is no top-level"});
  // A is declared as a string, so the mismatch lies in what the reference leads to, not in the
  // reference record.
  h.push_back({"a string member referring to an array",
               holder(1, Bytes().lps("A").u8(1), Bytes().ref(5)).u8(17).i32(5).i32(0).end().str(), "binary type 1"});
  h.push_back({"a null run in a member", holder(1, objectMember, Bytes().u8(13).u8(3)).end().str(), "cannot be a member value"});
  h.push_back({"a boxed value in a string member", holder(1, Bytes().lps("A").u8(1), Bytes().u8(8).u8(8).i32(1)).end().str(),
               "boxed primitive"});
  h.push_back({"an unknown primitive code", holder(1, objectMember, Bytes().u8(8).u8(4).i32(1)).end().str(),
               "unknown primitive type 4"});
  h.push_back({"an array as a member value", holder(1, stringArrayMember, Bytes().u8(17).i32(5).i32(0)).end().str(),
               "cannot be a member value"});
  // The claim is 2,147,483,647 Int32 values, about 8 GiB. The byte count needs more than 32 bits:
  // there, 4 * 0x7FFFFFFF would wrap to -4.
  h.push_back({"a huge primitive array",
               holder(1, Bytes().lps("A").u8(7).u8(8), Bytes().ref(5)).u8(15).i32(5).i32(0x7FFFFFFF).u8(8).end().str(),
               "runs past the end"});
  // The run fills the array exactly, so the two lengths agree, and a few bytes stand for over two
  // billion slots. Only a limit tied to the stream's size can refuse this.
  h.push_back({"a huge object array of null runs",
               holder(1, Bytes().lps("A").u8(5), Bytes().ref(5))
                   .u8(16).i32(5).i32(0x7FFFFFF0).u8(14).i32(0x7FFFFFF0).end().str(),
               "larger than the stream allows"});
  h.push_back({"a null run past its array",
               holder(1, stringArrayMember, Bytes().ref(5)).u8(17).i32(5).i32(2).u8(13).u8(3).end().str(), "does not fit"});
  // A run of zero fills no slot, so accepting it would let a stream go on without the array
  // getting any fuller.
  h.push_back({"an empty null run",
               holder(1, stringArrayMember, Bytes().ref(5)).u8(17).i32(5).i32(2).u8(13).u8(0).end().str(), "does not fit"});
  h.push_back({"a negative array length",
               holder(1, stringArrayMember, Bytes().ref(5)).u8(17).i32(5).i32(-4).end().str(), "negative"});
  h.push_back({"a rank-2 array",
               holder(1, objectMember, Bytes().ref(5)).u8(7).i32(5).u8(2).i32(2).i32(1).i32(1).u8(2).end().str(),
               "shape 2"});
  // The array type says single, but the rank field says 2 and two lengths follow.
  h.push_back({"a two-rank single array",
               holder(1, objectMember, Bytes().ref(5)).u8(7).i32(5).u8(0).i32(2).i32(1).i32(1).u8(2).end().str(), "rank 2"});
  h.push_back({"a jagged array of strings",
               holder(1, objectMember, Bytes().ref(5)).u8(7).i32(5).u8(1).i32(1).i32(0).u8(1).end().str(),
               "does not hold arrays"});
  h.push_back({"a primitive array of strings",
               holder(1, objectMember, Bytes().ref(5)).u8(15).i32(5).i32(1).u8(18).end().str(), "unknown primitive type 18"});
  h.push_back({"a primitive array of chars",
               holder(1, objectMember, Bytes().ref(5)).u8(15).i32(5).i32(1).u8(3).u8('a').end().str(),
               "cannot be an array element"});
  h.push_back({"a member of unknown binary type", holder(1, Bytes().lps("A").u8(9), Bytes()).end().str(), "binary type 9"});
  h.push_back({"a repeated member name", holder(2, Bytes().lps("A").lps("A").u8(2).u8(2), Bytes().null().null()).end().str(),
               "repeats a member name"});
  // Binary type 4 promises an H of library 2, and a string record arrives in its place.
  h.push_back({"a string record at a nested place",
               holder(1, Bytes().lps("A").u8(4).lps("H").i32(2), Bytes().string(3, "x")).end().str(), "a string"});
  {
    // Inline objects nested 100 deep: class H holds one Object member, each value another H.
    Bytes values;
    // Each pass opens an object whose only member value is the next object, with ids 10 to 109;
    // the null closes the innermost one.
    for (int i = 0; i < 100; ++i) values.u8(1).i32(10 + i).i32(1);
    values.null();
    h.push_back({"objects nested 100 deep", holder(1, objectMember, values).end().str(), "nested deeper"});
  }
  return h;
}

TEST(NrbfReaderDamage, HostileStreamsAreRefused) {
  io::nrbf::KnownClasses known;
  // Registers H as a library class, not a system class, which the case sending it in a system
  // class record relies on. No members are fixed, so each stream can give H the ones it needs.
  known.add("H", false);
  for (const Hostile& h : hostileStreams()) {
    io::nrbf::ReadResult r = readMetered(h.bytes, known);
    EXPECT_FALSE(r.graph) << h.what;
    EXPECT_NE(r.error.find(h.error), std::string::npos) << h.what << ": " << r.error;
  }
}

TEST(NrbfReaderDamage, ListSizeMustFitItsArray) {
  auto list = io::nrbf::listOfClass("H", "L");
  ClassShape root{"R", false, {{"Items", MemberType::systemClass(list.list.name)}}};
  // One size is below zero and the other is one more than the array's two slots.
  for (int32_t size : {-1, 3}) {
    // A list whose _items holds two slots but whose _size says otherwise.
    Bytes b;
    b.header(1).library(2, "L").u8(5).i32(1).lps("R").i32(1).lps("Items").u8(3).lps(list.list.name).i32(2).ref(3);
    // A system class record carries no library id at its end, so the member values start right
    // after the type information: the reference to array 4, the size under test and the version.
    b.u8(4).i32(3).lps(list.list.name).i32(3).lps("_items").lps("_size").lps("_version");
    b.u8(4).u8(0).u8(0).lps("H[]").i32(2).u8(8).u8(8).ref(4).i32(size).i32(0);
    b.u8(7).i32(4).u8(0).i32(1).i32(2).u8(4).lps("H").i32(2).u8(13).u8(2).end();
    io::nrbf::KnownClasses known;
    known.add(root);
    io::nrbf::addClasses(known, list);
    known.add("H", false);
    io::nrbf::ReadResult r = io::nrbf::read(b.str(), known);
    // The stream itself is well formed, so reading has to succeed; the size is compared with the
    // array only when listItems turns the object into a list.
    ASSERT_TRUE(r.graph) << r.error;
    EXPECT_THROW(io::nrbf::listItems(*r.graph, r.graph->member(r.graph->root(), "Items"), list), io::nrbf::FormatError)
        << "_size " << size;
  }
}

TEST(NrbfReaderDamage, DateTimesPastTheLastTickAreRefused) {
  ClassShape shape{"T", false, {{"When", MemberType::of(PrimitiveType::DateTime)}}};
  io::nrbf::KnownClasses known;
  known.add(shape);
  Bytes b;
  b.header(1).library(2, "L").u8(5).i32(1).lps("T").i32(1).lps("When").u8(0).u8(13).i32(2);
  b.u64((uint64_t{1} << 62) - 1).end();  // every tick bit set: past 9999-12-31
  io::nrbf::ReadResult r = io::nrbf::read(b.str(), known);
  ASSERT_TRUE(r.graph) << r.error;
  // Reading keeps the out-of-range value, and the check comes when the member is asked for. The
  // default passed here must not stand in for a value that is present but invalid.
  EXPECT_THROW(io::nrbf::ObjectView(*r.graph, r.graph->root(), "T").dateTime("When", {}), io::nrbf::FormatError);
}

}  // namespace

// What the writer writes, the reader gives back: values, nulls, shared texts, lists, maps, and
// the tolerance for members added or dropped by another version of a class.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "io/nrbf_collections.h"
#include "io/nrbf_reader.h"
#include "io/nrbf_writer.h"
#include "platform/io/nrbf_demo_graph.h"

namespace {

using io::nrbf::ClassShape;
using io::nrbf::Graph;
using io::nrbf::MemberType;
using io::nrbf::ObjectView;
using io::nrbf::PrimitiveType;
using io::nrbf::Value;
using io::nrbf::ValueKind;
using io::nrbf::Writer;

// The function returns a value, so it cannot use ASSERT_TRUE, which returns void on failure.
// ADD_FAILURE marks the test as failed and lets it run on with an empty Graph.
Graph readOrFail(const std::string& bytes, const io::nrbf::KnownClasses& known) {
  io::nrbf::ReadResult r = io::nrbf::read(bytes, known);
  if (!r.graph) ADD_FAILURE() << r.error;
  return r.graph ? std::move(*r.graph) : Graph{};
}

TEST(NrbfRoundTrip, DemoGraphReadsBack) {
  const auto& s = testing_support::demoShapes();
  std::string bytes = testing_support::writeDemoGraph();
  Graph g = readOrFail(bytes, s.known());
  ObjectView root(g, g.root(), "Demo.Root");
  EXPECT_EQ(root.text("Title"), "hi");
  EXPECT_EQ(root.text("Alias"), "hi");
  EXPECT_EQ(root.dateTime("When", {}), (io::DateTime{testing_support::kDemoTicks, io::DateTimeKind::Local}));
  ObjectView at(g, root["At"], "Demo.Point");
  EXPECT_EQ(at.single("X", 0), 0.5f);
  EXPECT_EQ(at.single("Y", 0), -2.0f);
  // The nulls at 1 and 2 keep their slots in the list, so the last point is found at index 3 and
  // not at 1.
  auto items = io::nrbf::listItems(g, root["Items"], s.points);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[1].isNull());
  EXPECT_TRUE(items[2].isNull());
  EXPECT_EQ(ObjectView(g, items[3], "Demo.Point").single("X", 0), 3.0f);
  // Extra holds a bare Single and not a record, so it is read straight from the graph without an
  // ObjectView.
  EXPECT_EQ(g.single(root["Extra"]), 1.5f);
  EXPECT_TRUE(root["Nothing"].isNull());
  auto names = g.elements(root["Names"]);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(g.text(names[0]), "a");
  EXPECT_TRUE(names[1].isNull());
  EXPECT_EQ(g.text(names[2]), "hi");
  EXPECT_EQ(g.primitives<int32_t>(root["Counts"]), (std::vector<int32_t>{7, -1}));
  EXPECT_TRUE(root.boolean("Flag", false));
}

// The values sit where a wrong width, sign or conversion would show: a byte above 127, the lowest
// Int32, the highest Int64, a negative zero, a double far outside the range of a float, and a NaN.
TEST(NrbfRoundTrip, PrimitivesKeepTheirBits) {
  ClassShape shape{"P",
                   false,
                   {{"B", MemberType::of(PrimitiveType::Byte)},
                    {"I", MemberType::of(PrimitiveType::Int32)},
                    {"L", MemberType::of(PrimitiveType::Int64)},
                    {"F", MemberType::of(PrimitiveType::Single)},
                    {"D", MemberType::of(PrimitiveType::Double)},
                    {"Nan", MemberType::of(PrimitiveType::Single)},
                    {"Boxed", MemberType::object()}}};
  Writer w("L");
  // The writer takes no member names, so the calls must follow the shape's order: B, I, L, F, D,
  // Nan, Boxed.
  w.object(shape, [&] {
    w.byte(200);
    w.int32(std::numeric_limits<int32_t>::min());
    w.int64(std::numeric_limits<int64_t>::max());
    w.single(-0.0f);
    w.float64(1e300);
    w.single(std::numeric_limits<float>::quiet_NaN());
    // The Boxed member is declared as a plain object, so the value has to carry its own type; the
    // reader still returns it through the ordinary int32 accessor.
    w.boxedInt32(-7);
  });
  io::nrbf::KnownClasses known;
  known.add(shape);
  std::string bytes = w.finish().value();
  Graph g = readOrFail(bytes, known);
  Value root = g.root();
  EXPECT_EQ(g.byte(g.member(root, "B")), 200);
  EXPECT_EQ(g.int32(g.member(root, "I")), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(g.int64(g.member(root, "L")), std::numeric_limits<int64_t>::max());
  // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived. In the same way a
  // NaN never equals itself and needs isnan.
  EXPECT_TRUE(std::signbit(g.single(g.member(root, "F"))));
  EXPECT_EQ(g.float64(g.member(root, "D")), 1e300);
  EXPECT_TRUE(std::isnan(g.single(g.member(root, "Nan"))));
  EXPECT_EQ(g.int32(g.member(root, "Boxed")), -7);
  // Accessors are exact: an Int32 is no Single.
  EXPECT_THROW(g.single(g.member(root, "I")), io::nrbf::FormatError);
}

TEST(NrbfRoundTrip, DateTimesKeepTicksAndKind) {
  ClassShape shape{"T", false, {{"When", MemberType::of(PrimitiveType::DateTime)}}};
  io::nrbf::KnownClasses known;
  known.add(shape);
  // The cases cover each DateTimeKind, and tick counts from 0 up to kMaxTicks. Ticks and kind
  // share one 64-bit value in the stream, so a large count beside a non-zero kind would show one
  // spilling into the other.
  const io::DateTime cases[] = {
      {0, io::DateTimeKind::Unspecified},
      {123456789, io::DateTimeKind::Utc},
      {testing_support::kDemoTicks + 1, io::DateTimeKind::Local},
      {io::DateTime::kMaxTicks, io::DateTimeKind::Local},
  };
  // A Writer produces one stream with one root, so each case gets its own.
  for (const io::DateTime& when : cases) {
    Writer w("L");
    w.object(shape, [&] { w.dateTime(when); });
    std::string bytes = w.finish().value();
    Graph g = readOrFail(bytes, known);
    io::DateTime back = ObjectView(g, g.root(), "T").dateTime("When", {});
    EXPECT_EQ(back.ticks, when.ticks);
    EXPECT_EQ(back.kind, when.kind);
  }
}

// Version 2 of a class gained members in the middle (a nested struct, a reference, a list and a
// text); version 1's reader finds its own members by name and skips the rest.
TEST(NrbfRoundTrip, UnknownMembersAreSkippedAndMissingOnesTakeDefaults) {
  ClassShape inner{"Inner", false, {{"Deep", MemberType::of(PrimitiveType::Int64)}, {"Name", MemberType::string()}}};
  auto list = io::nrbf::listOfClass("Inner", "L");
  // Only A and B are members the older reader asks for. The four new ones stand between them, so B
  // is found only if the reader steps over each of them by exactly its stored size.
  ClassShape v2{"Rec",
                false,
                {{"A", MemberType::of(PrimitiveType::Int32)},
                 {"New1", MemberType::ourClass("Inner")},
                 {"New2", MemberType::systemClass(list.list.name)},
                 {"New3", MemberType::string()},
                 {"New4", MemberType::of(PrimitiveType::Double)},
                 {"B", MemberType::string()}}};
  Writer w("L");
  w.object(v2, [&] {
    w.int32(41);
    // New1 is written in place, directly as the member's value, while the list elements below are
    // written through reference().
    w.object(inner, [&] {
      w.int64(5);
      // The same text is written again for New3, so a repeated text also has to be passed over on
      // the way to B.
      w.string("shared");
    });
    // The callback runs for both elements, and each must write one element: here a reference whose
    // body writes the record.
    io::nrbf::writeList(w, list, 2, [&w, &inner](size_t) {
      w.reference([&w, &inner] {
        w.object(inner, [&] {
          w.int64(6);
          w.string("x");
        });
      });
    });
    w.string("shared");
    w.float64(2.5);
    w.string("kept");
  });
  std::string bytes = w.finish().value();
  // These shapes describe what is in the stream, nested class and list included. The older version
  // appears only below, in which names are asked for.
  io::nrbf::KnownClasses known;
  known.add(v2);
  known.add(inner);
  io::nrbf::addClasses(known, list);
  Graph g = readOrFail(bytes, known);
  ObjectView rec(g, g.root(), "Rec");
  EXPECT_EQ(rec.int32("A", 0), 41);
  EXPECT_EQ(rec.text("B"), "kept");
  // No member called Gone was ever written, so the caller's default of 99 comes back; a missing
  // text gives an empty string. Neither is an error, and isMissing tells this state apart from a
  // stored value.
  EXPECT_EQ(rec.int32("Gone", 99), 99);
  EXPECT_EQ(rec.text("AlsoGone"), "");
  EXPECT_TRUE(rec["Gone"].isMissing());
}

TEST(NrbfRoundTrip, MapsKeepInsertionOrderAndValueTypes) {
  auto flags = io::nrbf::mapShape("System.String", MemberType::string(), "System.Boolean", MemberType::of(PrimitiveType::Boolean));
  ClassShape payload{"Payload", false, {{"N", MemberType::of(PrimitiveType::Int32)}}};
  // The library name is part of the value type's name in the map, "Payload, L", whereas the member
  // type and the ClassShape use the bare "Payload".
  auto objects = io::nrbf::mapShape("System.Int32", MemberType::of(PrimitiveType::Int32), "Payload, L",
                                    MemberType::ourClass("Payload"));
  ClassShape root{"Root",
                  false,
                  {{"Flags", MemberType::systemClass(flags.list.list.name)},
                   {"Objects", MemberType::systemClass(objects.list.list.name)},
                   {"Empty", MemberType::systemClass(flags.list.list.name)}}};
  // The keys are deliberately out of alphabetical order, so sorting them anywhere on the way would
  // fail the comparison by index below.
  const std::vector<std::pair<std::string, bool>> flagData = {{"zeta", true}, {"alpha", false}, {"mid", true}};
  Writer w("L");
  w.object(root, [&] {
    // Each call writes one entry, the key first and then its value.
    io::nrbf::writeMap(w, flags, flagData.size(), [&w, &flagData](size_t i) {
      w.string(flagData[i].first);
      w.boolean(flagData[i].second);
    });
    io::nrbf::writeMap(w, objects, 2, [&w, &payload](size_t i) {
      // The keys are 10 and then 9, descending so that insertion order differs from numeric order
      // here too. The first entry has a null value and the second a referenced Payload.
      w.int32(static_cast<int32_t>(10 - i));
      if (i == 0) w.nullValue();
      else w.reference([&w, &payload] { w.object(payload, [&] { w.int32(77); }); });
    });
    // Count 0 leaves no entry to write, so the callback is empty; the member must read back as a
    // map without entries.
    io::nrbf::writeMap(w, flags, 0, [](size_t) {});
  });
  std::string bytes = w.finish().value();
  // Root and Payload are registered by hand; addClasses covers the classes that each map shape
  // itself brings along.
  io::nrbf::KnownClasses known;
  known.add(root);
  known.add(payload);
  io::nrbf::addClasses(known, flags);
  io::nrbf::addClasses(known, objects);
  Graph g = readOrFail(bytes, known);
  ObjectView r(g, g.root(), "Root");
  auto entries = io::nrbf::mapEntries(g, r["Flags"], flags);
  ASSERT_EQ(entries.size(), 3u);
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(g.text(entries[i].first), flagData[i].first);
    EXPECT_EQ(g.boolean(entries[i].second), flagData[i].second);
  }
  auto objs = io::nrbf::mapEntries(g, r["Objects"], objects);
  ASSERT_EQ(objs.size(), 2u);
  EXPECT_EQ(g.int32(objs[0].first), 10);
  EXPECT_TRUE(objs[0].second.isNull());
  EXPECT_EQ(ObjectView(g, objs[1].second, "Payload").int32("N", 0), 77);
  EXPECT_TRUE(io::nrbf::mapEntries(g, r["Empty"], flags).empty());
}

// An empty row and a null row are different things: row 1 must come back as an array of length 0,
// and row 3 as a null.
TEST(NrbfRoundTrip, JaggedArraysHoldEmptyAndNullRows) {
  auto rows = io::nrbf::listOfPrimitiveArrays(PrimitiveType::Int32);
  ClassShape root{"Root", false, {{"Rows", MemberType::systemClass(rows.list.name)}}};
  const std::vector<std::vector<int32_t>> data = {{1, 2, 3}, {}, {-5}};
  Writer w("L");
  w.object(root, [&] {
    // Four rows are written although data has three: index 3 is the null row, and testing for it
    // first keeps data[i] within bounds.
    io::nrbf::writeList(w, rows, 4, [&w, &data](size_t i) {
      if (i == 3) w.nullValue();
      else w.reference([&w, row = &data[i]] { w.primitiveArray<int32_t>(*row); });
    });
  });
  std::string bytes = w.finish().value();
  io::nrbf::KnownClasses known;
  known.add(root);
  io::nrbf::addClasses(known, rows);
  Graph g = readOrFail(bytes, known);
  auto items = io::nrbf::listItems(g, g.member(g.root(), "Rows"), rows);
  ASSERT_EQ(items.size(), 4u);
  // The loop stops at data.size(), which is 3, because the null row has no array to compare and is
  // checked on its own.
  for (size_t i = 0; i < data.size(); ++i) EXPECT_EQ(g.primitives<int32_t>(items[i]), data[i]);
  EXPECT_TRUE(items[3].isNull());
  // Element types must match exactly: an Int32 array is not converted to floats on request, it
  // throws.
  EXPECT_THROW(g.primitives<float>(items[0]), io::nrbf::FormatError);
}

// The text at index 300 splits the 600 slots into runs of 300 and 299 nulls. Both are longer than
// the 255 that a one-byte run count can hold, so they need the wider form of the null record.
TEST(NrbfRoundTrip, LongNullRunsReadBackAsNulls) {
  ClassShape root{"Root", false, {{"A", MemberType::objectArray()}}};
  Writer w("L");
  w.object(root, [&] {
    // An array cannot be written straight into a member, as the "an inline array" case below
    // shows; it has to be the body of a reference.
    w.reference([&w] {
      w.array(io::nrbf::ArrayShape::Single, MemberType::object(), 600, [&](size_t i) {
        if (i == 300) w.string("middle");
        else w.nullValue();
      });
    });
  });
  std::string bytes = w.finish().value();
  io::nrbf::KnownClasses known;
  known.add(root);
  Graph g = readOrFail(bytes, known);
  auto slots = g.elements(g.member(g.root(), "A"));
  ASSERT_EQ(slots.size(), 600u);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i == 300) EXPECT_EQ(g.text(slots[i]), "middle");
    else EXPECT_TRUE(slots[i].isNull()) << i;
  }
}

// Every misuse of the writer makes the stream fail instead of writing something unreadable.
TEST(NrbfWriter, MisuseFailsTheStream) {
  // Both shapes are static so that the lambdas in the table, which capture nothing, can still name
  // them.
  static const ClassShape shape{"S",
                                false,
                                {{"I", MemberType::of(PrimitiveType::Int32)}, {"T", MemberType::string()}}};
  static const ClassShape boxHolder{"B", false, {{"O", MemberType::object()}, {"I", MemberType::of(PrimitiveType::Int32)}}};
  struct Case {
    const char* what;
    std::function<void(Writer&)> body;
    // A fragment that the writer's message must contain, which shows that the stream failed for
    // the intended reason and not for another one.
    const char* error;
  };
  // Each body breaks one rule and otherwise writes what the shape asks for. After a bad first
  // member, for example, the second is still written, so that a wrong member count does not hide
  // the misuse under test.
  const Case cases[] = {
      {"nothing written", [](Writer&) {}, "no root"},
      {"a Single for an Int32", [](Writer& w) { w.object(shape, [&] { w.single(1); w.string("x"); }); }, "not declared"},
      {"too few members", [](Writer& w) { w.object(shape, [&] { w.int32(1); }); }, "1 of its 2 members"},
      {"too many members", [](Writer& w) { w.object(shape, [&] { w.int32(1); w.string("x"); w.int32(2); }); }, "more values"},
      {"a null for a primitive", [](Writer& w) { w.object(shape, [&] { w.nullValue(); w.string("x"); }); }, "primitive"},
      {"a string for an Int32", [](Writer& w) { w.object(shape, [&] { w.string("x"); w.string("x"); }); }, "string"},
      {"a boxed value in a String member", [](Writer& w) { w.object(shape, [&] { w.int32(1); w.boxedSingle(1); }); }, "boxed"},
      {"an inline array", [](Writer& w) { w.object(boxHolder, [&] { w.stringArray(0, [](size_t) {}); w.int32(1); }); }, "referenced record"},
      {"two roots", [](Writer& w) { w.object(shape, [&] { w.int32(1); w.string("x"); }); w.object(shape, [&] { w.int32(1); w.string("x"); }); }, "nothing references"},
      {"a reference body that writes nothing", [](Writer& w) { w.object(boxHolder, [&] { w.reference([] {}); w.int32(1); }); }, "never written"},
      {"a reference body that writes two records",
       [](Writer& w) {
         // The reference points to the first array only. The second is complete in itself, but
         // nothing in the graph leads to it.
         w.object(boxHolder, [&] {
           w.reference([&w] {
             w.stringArray(0, [](size_t) {});
             w.stringArray(0, [](size_t) {});
           });
           // Fills the Int32 member after O, so the member count is right and the extra record is
           // the only misuse.
           w.int32(1);
         });
       },
       "nothing references"},
      {"too few array elements",
       [](Writer& w) { w.object(boxHolder, [&] { w.reference([&w] { w.stringArray(2, [&](size_t i) { if (i == 0) w.string("a"); }); }); w.int32(1); }); },
       "1 of its 2 elements"},
  };
  // Misuse does not throw: the body runs to its end, finish() gives no bytes, and error() holds
  // the reason. The reason is read after finish() because some faults show only there: with
  // nothing written, there is no wrong call to object to until the stream ends.
  for (const Case& c : cases) {
    Writer w("L");
    c.body(w);
    EXPECT_FALSE(w.finish().has_value()) << c.what;
    EXPECT_NE(w.error().find(c.error), std::string::npos) << c.what << ": " << w.error();
  }
}

}  // namespace

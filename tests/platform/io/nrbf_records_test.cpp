// The codecs' shared helpers: lists of records held by pointers (empty ones stored as nulls and
// skipped on reading), an optional record, and a whole stream from one write.
#include <gtest/gtest.h>

#include "io/nrbf_reader.h"
#include "io/nrbf_records.h"

namespace {

using io::nrbf::ClassShape;
using io::nrbf::Graph;
using io::nrbf::MemberType;
using io::nrbf::ObjectView;
using io::nrbf::PrimitiveType;
using io::nrbf::Value;
using io::nrbf::Writer;

constexpr const char* kLibrary = "L";

// Item is one record with a single Int32; readItem falls back to -1 when N is missing, a number
// that no test here stores, so a lost member cannot pass for a real value.
struct Item {
  int32_t n = 0;
};

struct Holder {
  std::vector<std::shared_ptr<Item>> items;
  std::shared_ptr<Item> extra;
};

// The fields are initialised in the order they are declared, and holder takes its Items type from
// items.list.name, so items must stay above holder. The constructor body then registers both
// classes and the list's own classes in known.
struct Shapes {
  ClassShape item{"Item", false, {{"N", MemberType::of(PrimitiveType::Int32)}}};
  io::nrbf::ListShape items = io::nrbf::listOfClass("Item", kLibrary);
  ClassShape holder{"Holder",
                    false,
                    {{"Items", MemberType::systemClass(items.list.name)}, {"Extra", MemberType::ourClass("Item")}}};
  io::nrbf::KnownClasses known;
  Shapes() {
    known.add(item);
    known.add(holder);
    io::nrbf::addClasses(known, items);
  }
};

// Built on the first call and kept for the rest of the run, so encoding and decoding in these
// tests work from the same shapes.
const Shapes& shapes() {
  static const Shapes s;
  return s;
}

void writeItem(Writer& w, const Item& item) {
  w.object(shapes().item, [&] { w.int32(item.n); });
}

std::shared_ptr<Item> readItem(const Graph& g, Value v) {
  return std::make_shared<Item>(Item{ObjectView(g, v, "Item").int32("N", -1)});
}

// Values go out in the order the Holder shape declares its members: the Items list first, then
// Extra. Swapping the two writes would no longer match the shape. The result is empty when
// encoding fails.
std::optional<std::string> encodeHolder(const Holder& h, std::string* error) {
  return io::nrbf::encode(kLibrary, error, [&h](Writer& w) {
    w.object(shapes().holder, [&] {
      io::nrbf::writeRecordList(w, shapes().items, h.items, writeItem);
      io::nrbf::writeReferenceOrNull(w, h.extra.get(), writeItem);
    });
  });
}

TEST(NrbfRecords, EmptyPointersAreStoredAsNullsAndSkippedOnReading) {
  Holder h;
  // The nulls form a run of two between the items and a single one at the end, so both a run and a
  // trailing null go through the writer.
  h.items = {std::make_shared<Item>(Item{3}), nullptr, nullptr, std::make_shared<Item>(Item{-7}), nullptr};
  std::string error;
  std::optional<std::string> bytes = encodeHolder(h, &error);
  ASSERT_TRUE(bytes) << error;

  io::nrbf::ReadResult r = io::nrbf::read(*bytes, shapes().known);
  ASSERT_TRUE(r.graph) << r.error;
  const Graph& g = *r.graph;
  ObjectView root(g, g.root(), "Holder");
  // The stored list keeps every slot, nulls included, so another reader sees the same count.
  auto slots = io::nrbf::listItems(g, root["Items"], shapes().items);
  ASSERT_EQ(slots.size(), 5u);
  EXPECT_TRUE(slots[1].isNull());
  EXPECT_TRUE(slots[4].isNull());
  EXPECT_TRUE(root["Extra"].isNull());

  std::vector<std::shared_ptr<Item>> read;
  // Of the five slots only 0 and 3 hold records, so the vector ends with two items in their stored
  // order, 3 then -7.
  io::nrbf::readRecordList(g, root["Items"], shapes().items, read, readItem);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->n, 3);
  EXPECT_EQ(read[1]->n, -7);
  // A missing list adds nothing and keeps what is there.
  io::nrbf::readRecordList(g, root["NoSuchMember"], shapes().items, read, readItem);
  EXPECT_EQ(read.size(), 2u);
}

TEST(NrbfRecords, AnOptionalRecordIsWrittenWhenPresent) {
  Holder h;
  h.extra = std::make_shared<Item>(Item{42});
  std::optional<std::string> bytes = encodeHolder(h, nullptr);
  ASSERT_TRUE(bytes);
  io::nrbf::ReadResult r = io::nrbf::read(*bytes, shapes().known);
  ASSERT_TRUE(r.graph) << r.error;
  ObjectView root(*r.graph, r.graph->root(), "Holder");
  EXPECT_EQ(ObjectView(*r.graph, root["Extra"], "Item").int32("N", 0), 42);
  // h.items was left empty, which gives a list without slots.
  EXPECT_TRUE(io::nrbf::listItems(*r.graph, root["Items"], shapes().items).empty());
}

TEST(NrbfRecords, EncodeGivesTheWritersReasonOnMisuse) {
  // A text where the shape declares an Int32.
  auto misuse = [](Writer& w) { w.object(shapes().item, [&] { w.string("not a number"); }); };
  std::string error;
  EXPECT_FALSE(io::nrbf::encode(kLibrary, &error, misuse));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(io::nrbf::encode(kLibrary, nullptr, misuse)) << "no place for the reason is fine";
}

}  // namespace

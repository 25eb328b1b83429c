/*
 * Turns a serialized byte stream into a Graph, or into an error text for the first rule it breaks.
 * read() builds a Reader, whose run() takes the header and then passes records to library() or
 * topLevel(); from there object(), array() and string() consume bytes at the shared cursor pos_,
 * and value() leads from a slot back into object() or string(). Primitive values and texts stay in
 * the input, and a Value holds their offset. fail() throws from any depth, so no method hands
 * errors back. A Reader serves one stream, since run() moves its graph out.
 */
#include "io/nrbf_reader.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

namespace io::nrbf {

// Adding a name again changes nothing, and a name added as both kinds is accepted as both.
void KnownClasses::add(std::string name, bool system) { (system ? system_ : ours_).insert(std::move(name)); }

bool KnownClasses::allows(std::string_view name, bool system) const {
  // The kind is part of the match: a name added only as ours is refused in a system class record.
  // The sets compare with std::less<>, so a string_view is looked up without building a string.
  const auto& set = system ? system_ : ours_;
  return set.find(name) != set.end();
}

// Design: one pass over the bytes fills the graph; records at the top level and every string are
// put in an id table, member references are kept as slots to patch; after the end record the ids
// are checked for uniqueness and the references are resolved against the table. Only inline
// objects recurse, and that nesting is capped, so hostile input cannot exhaust the stack.
class Reader {
 public:
  Reader(std::string_view bytes, const KnownClasses& known, const Limits& limits)
      : data_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(bytes.size()), known_(known), limits_(limits) {
    graph_.bytes_ = bytes;
    // One budget for all arrays that keep a slot per element, not one for each array. With the
    // default 65536 extra slots, a stream of 1000 bytes may hold 66536 of them in total.
    slotBudget_ = size_ + limits.extraSlots;
  }

  Graph run() {
    // Offsets into the bytes are kept in 32 bits.
    if (size_ > UINT32_MAX) fail("the stream is larger than 4 GiB");
    header();
    // Only an end record leaves this loop. A stream that stops without one fails in recordType(),
    // which needs at least one more byte.
    for (;;) {
      RecordType rt = recordType();
      if (rt == RecordType::BinaryLibrary) {
        library();
        continue;
      }
      if (rt == RecordType::MessageEnd) break;
      topLevel(rt);
    }
    if (pos_ != size_) fail(fmt::format("{} bytes follow the end record", size_ - pos_));
    resolve();
    return std::move(graph_);
  }

 private:
  // No real index can equal this: the stream is at most 4 GiB and an array record takes several
  // bytes.
  static constexpr uint32_t kMember = UINT32_MAX;  // a slot among the member values, not in an array
  // The slot is kept as indexes, not as a pointer, because the value tables still grow while
  // reading. The declared type is kept too, as the target may come later and its kind is known
  // only in resolve().
  struct PendingRef {
    uint32_t arrayIndex;  // kMember: slot indexes the member values
    uint32_t slot;
    BinaryType expected;
  };

  // Being noreturn, it lets recordType() and others end a branch without a return value.
  [[noreturn]] void fail(std::string message) const { throw FormatError(std::move(message)); }

  // --- bytes ---------------------------------------------------------------------------------
  void need(uint64_t n, const char* what) const {
    // pos_ never passes size_, so the subtraction cannot wrap. That holds because every step
    // forward of pos_ is preceded by this test for the same number of bytes.
    if (n > size_ - pos_) fail(fmt::format("{} at offset {} runs past the end of the stream", what, pos_));
  }
  uint8_t u8(const char* what) {
    need(1, what);
    return data_[pos_++];
  }
  int32_t i32(const char* what) {
    need(4, what);
    int32_t v;
    // Copied rather than read through a cast pointer, because pos_ need not be aligned.
    std::memcpy(&v, data_ + pos_, 4);
    pos_ += 4;
    return v;
  }
  int32_t count(const char* what) {
    int32_t n = i32(what);
    // Callers rely on this test when they cast the count to an unsigned type. The offset is that
    // of the count itself, 4 bytes back.
    if (n < 0) fail(fmt::format("{} at offset {} is negative ({})", what, pos_ - 4, n));
    return n;
  }
  // A length-prefixed UTF-8 text; returns the offset of its prefix.
  uint32_t lps(const char* what) {
    auto start = static_cast<uint32_t>(pos_);
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b = u8(what);
      // Each byte gives 7 bits, low ones first: AC 02 is 0x2C + (2 << 7) = 300. The fifth byte may
      // add only bits 28 to 30, which keeps the length within int32_t, and having no high bit it
      // also ends the loop.
      if (i == 4 && b > 0x07) fail(fmt::format("{} at offset {} has a length past 2^31", what, start));
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    need(length, what);
    const uint8_t* s = data_ + pos_;
    // U8_NEXT wants a signed index, moves it past one code point and makes c negative for
    // ill-formed bytes. Plain ASCII takes the short way round it.
    for (int32_t i = 0; i < static_cast<int32_t>(length);) {
      if (s[i] < 0x80) {
        ++i;
        continue;
      }
      UChar32 c;
      U8_NEXT(s, i, static_cast<int32_t>(length), c);
      if (c < 0) fail(fmt::format("{} at offset {} is not valid UTF-8", what, start));
    }
    pos_ += length;
    return start;
  }
  std::string_view textAt(uint32_t offset) const {
    // The offset must come from lps(): it is that of the length prefix, not of the first
    // character.
    Value v{ValueKind::String, PrimitiveType::None, 0, offset};
    return graph_.text(v);
  }
  // Moves past a value without decoding it. A Decimal is a length-prefixed text and a Char one
  // UTF-8 sequence, so their sizes come from the bytes themselves: a Char starting with 0x41 takes
  // no further byte, one starting with 0xE2 takes two more. Other types have a fixed size, and
  // size 0 means the type cannot stand here.
  void skipPrimitive(PrimitiveType t, const char* what) {
    if (t == PrimitiveType::Decimal) {
      lps(what);
    } else if (t == PrimitiveType::Char) {
      uint8_t lead = u8(what);
      int extra = lead < 0x80 ? 0 : (lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1));
      need(extra, what);
      pos_ += extra;
    } else {
      int n = primitiveSize(t);
      if (n == 0) fail(fmt::format("{}: primitive type {} is not allowed here", what, static_cast<int>(t)));
      need(n, what);
      pos_ += n;
    }
  }
  PrimitiveType primitiveCode(const char* what) {
    uint8_t code = u8(what);
    if (!isKnownPrimitive(code)) fail(fmt::format("{} at offset {}: unknown primitive type {}", what, pos_ - 1, code));
    return static_cast<PrimitiveType>(code);
  }

  // --- records -------------------------------------------------------------------------------
  RecordType recordType() {
    // This moves past the code, so the messages below use pos_ - 1 for its offset.
    uint8_t code = u8("a record");
    switch (code) {
      case 0: case 1: case 4: case 5: case 6: case 7: case 8: case 9:
      case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17:
        return static_cast<RecordType>(code);
      case 2:
      case 3: fail(fmt::format("a class record without member types at offset {} is not supported", pos_ - 1));
      default: fail(fmt::format("unknown record type {} at offset {}", code, pos_ - 1));
    }
  }
  // The next record type, after any library records in the way.
  RecordType valueRecordType() {
    RecordType rt = recordType();
    // A library record can come in the middle of an object: Writer::ensureLibrary() puts it right
    // before the first record that needs it, which may be an inline member.
    while (rt == RecordType::BinaryLibrary) {
      library();
      rt = recordType();
    }
    return rt;
  }

  void header() {
    if (u8("the header") != 0) fail("the stream does not start with a header record");
    rootId_ = i32("the header");
    i32("the header");  // header id: unused
    // The two reads must happen in this order; separate declarators are evaluated left to right,
    // which arguments of one call would not promise.
    int32_t major = i32("the header"), minor = i32("the header");
    if (major != 1 || minor != 0) fail(fmt::format("unsupported format version {}.{}", major, minor));
    if (rootId_ == 0) fail("the header names no root object");
  }

  void library() {
    int32_t id = i32("a library record");
    lps("a library name");
    // Library ids are checked only against each other, here; checkUniqueIds() does not see them. A
    // class or type can name only a library already in this set.
    if (!libraries_.insert(id).second) fail(fmt::format("library id {} is declared twice", id));
  }

  void newId(int32_t id, const char* what) {
    // Refusing 0 also leaves it free to mean "nothing cached" in lastMeta_. Repeated ids are not
    // noticed here but in checkUniqueIds().
    if (id == 0) fail(fmt::format("{} at offset {} has object id 0", what, pos_));
    ids_.push_back(id);
  }

  void topLevel(RecordType rt) {
    switch (rt) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        Value v;
        int32_t id = object(rt, v, 1);
        // Objects enter the table only here. One read inline through value() does not, so a
        // reference to it fails in resolve().
        table_.push_back({id, v});
        return;
      }
      case RecordType::BinaryObjectString: {
        Value v;
        string(v);
        return;
      }
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
      case RecordType::BinaryArray: array(rt); return;
      default: fail(fmt::format("record type {} at offset {} cannot stand at the top level", static_cast<int>(rt), pos_ - 1));
    }
  }

  void string(Value& out) {
    int32_t id = i32("a string record");
    newId(id, "a string record");
    out = {ValueKind::String, PrimitiveType::None, 0, lps("a string")};
    table_.push_back({id, out});
  }

  // Reads a class definition, files it under the id of the object that carries it and returns its
  // index. The stream holds all names, then all type codes, then the extra type data, then the
  // library id, so the loops over the members cannot be merged. The object's values follow and are
  // left to object().
  uint16_t classRecord(bool system, int32_t id) {
    if (graph_.classes_.size() >= limits_.maxClasses) fail(fmt::format("more than {} class records", limits_.maxClasses));
    Graph::ClassInfo c;
    c.system = system;
    c.name = textAt(lps("a class name"));
    if (!known_.allows(c.name, system))
      fail(fmt::format("unknown {}class {}", system ? "system " : "", c.name));
    int32_t n = count("a member count");
    if (static_cast<uint32_t>(n) > limits_.maxMembers) fail(fmt::format("class {} has {} members", c.name, n));
    // Tested before resize(), so a count cannot claim memory the stream does not back: 1000
    // members need at least 2000 bytes left.
    need(static_cast<uint64_t>(n) * 2, "the member list");  // a name and a type code each
    c.members.resize(n);
    for (auto& m : c.members) m.name = textAt(lps("a member name"));
    for (auto& m : c.members) {
      uint8_t code = u8("a member type");
      if (code > 7) fail(fmt::format("class {}: unknown binary type {}", c.name, code));
      m.binary = static_cast<BinaryType>(code);
      m.primitive = PrimitiveType::None;
    }
    for (auto& m : c.members) typeInfo(m.binary, m.primitive, m.typeName);
    if (!system) {
      int32_t lib = i32("a library id");
      if (!libraries_.count(lib)) fail(fmt::format("class {} names undeclared library {}", c.name, lib));
    }
    // A separate list is sorted, because c.members must keep the stream's order, which the values
    // follow.
    std::vector<std::string_view> names;
    names.reserve(n);
    for (auto& m : c.members) names.push_back(m.name);
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) fail(fmt::format("class {} repeats a member name", c.name));
    // A class is flat when every member is a primitive of fixed size, so that its values form one
    // block and a member is found by its offset. Int32, Double, Byte give offsets 0, 4, 12 and a
    // size of 13. A class without members is flat with size 0.
    c.flat = true;
    for (auto& m : c.members) {
      int size = m.binary == BinaryType::Primitive ? primitiveSize(m.primitive) : 0;
      if (size == 0) {
        c.flat = false;
        break;
      }
      m.offset = c.flatSize;
      c.flatSize += size;
    }
    // The index has 16 bits, so maxClasses must not be set above 65536.
    auto index = static_cast<uint16_t>(graph_.classes_.size());
    graph_.classes_.push_back(std::move(c));
    // Filed before the values are read, so an object nested in this one can already refer to the
    // class.
    metadata_[id] = index;
    return index;
  }

  // Reads what follows a type code. The codes under default have nothing after them in the stream,
  // and both outputs then keep what the caller put in.
  void typeInfo(BinaryType t, PrimitiveType& primitive, std::string_view& typeName) {
    switch (t) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: primitive = primitiveCode("a member's primitive type"); break;
      case BinaryType::SystemClass: typeName = textAt(lps("a member's class name")); break;
      case BinaryType::Class: {
        typeName = textAt(lps("a member's class name"));
        int32_t lib = i32("a library id");
        if (!libraries_.count(lib)) fail(fmt::format("type {} names undeclared library {}", typeName, lib));
        break;
      }
      default: break;
    }
  }

  // An object record of any of the three class kinds; returns its id.
  int32_t object(RecordType rt, Value& out, int depth) {
    // A top-level object and an array element both start at depth 1, and each inline level adds
    // one. With the default limit of 32, level 33 fails.
    if (depth > limits_.maxDepth) fail(fmt::format("objects nested deeper than {}", limits_.maxDepth));
    int32_t id = i32("an object record");
    uint16_t cls;
    if (rt == RecordType::ClassWithId) {
      int32_t meta = i32("a class reference");
      // The test for 0 keeps the initial lastMeta_ from passing as a cached class, so a reference
      // to class 0 goes to the map and fails there.
      if (meta != lastMeta_ || lastMeta_ == 0) {
        // Long runs of structs name the same class record: look it up once per run.
        auto it = metadata_.find(meta);
        if (it == metadata_.end()) fail(fmt::format("object {} refers to class record {}, which is not defined before it", id, meta));
        lastMeta_ = meta;
        lastMetaClass_ = it->second;
      }
      cls = lastMetaClass_;
    } else {
      cls = classRecord(rt == RecordType::SystemClassWithMembersAndTypes, id);
    }
    newId(id, "an object");
    const Graph::ClassInfo& c = graph_.classes_[cls];
    if (c.flat) {
      need(c.flatSize, "an object's values");
      // For a flat class the last field is the byte offset of the values; for the others, below,
      // it is the index of the first member value.
      out = {ValueKind::Object, PrimitiveType::None, cls, static_cast<uint32_t>(pos_)};
      pos_ += c.flatSize;
      return id;
    }
    // Nested objects may add classes, so the class is looked up afresh for every member.
    const size_t members = c.members.size();
    size_t first = graph_.memberValues_.size();
    // The whole block is taken before any member is read, so an object's values stay adjacent
    // while nested objects append theirs behind: three members from index 10 own 10 to 12, and a
    // nested object starts at 13 or later.
    graph_.memberValues_.resize(first + members);
    out = {ValueKind::Object, PrimitiveType::None, cls, static_cast<uint32_t>(first)};
    for (size_t i = 0; i < members; ++i) {
      const BinaryType binary = graph_.classes_[cls].members[i].binary;
      const PrimitiveType primitive = graph_.classes_[cls].members[i].primitive;
      if (binary == BinaryType::Primitive) {
        graph_.memberValues_[first + i] = {ValueKind::Primitive, primitive, 0, static_cast<uint32_t>(pos_)};
        skipPrimitive(primitive, "a member value");
      } else {
        RecordType next = valueRecordType();
        value(next, binary, kMember, static_cast<uint32_t>(first + i), depth);
      }
    }
    return id;
  }

  // Do not keep the returned reference across a call to object(), which may grow memberValues_ and
  // move it. That is why value() reads an inline object into a local and asks for the slot
  // afterwards.
  Value& slotAt(uint32_t arrayIndex, uint32_t slot) {
    return arrayIndex == kMember ? graph_.memberValues_[slot] : graph_.arrays_[arrayIndex].values[slot];
  }

  // One member value or array element record, of the declared binary type.
  void value(RecordType rt, BinaryType expected, uint32_t arrayIndex, uint32_t slot, int depth) {
    switch (rt) {
      case RecordType::ObjectNull: slotAt(arrayIndex, slot) = {ValueKind::Null}; return;
      case RecordType::MemberReference: {
        int32_t id = i32("a member reference");
        // Until resolve() replaces it, the slot holds the id itself where other values hold an
        // offset or index.
        slotAt(arrayIndex, slot) = {ValueKind::Reference, PrimitiveType::None, 0, static_cast<uint32_t>(id)};
        refs_.push_back({arrayIndex, slot, expected});
        return;
      }
      case RecordType::BinaryObjectString: {
        if (expected != BinaryType::String && expected != BinaryType::Object) fail(mismatch("a string", expected));
        Value v;
        string(v);
        slotAt(arrayIndex, slot) = v;
        return;
      }
      case RecordType::MemberPrimitiveTyped: {
        if (expected != BinaryType::Object) fail(mismatch("a boxed primitive", expected));
        PrimitiveType t = primitiveCode("a boxed primitive");
        slotAt(arrayIndex, slot) = {ValueKind::Primitive, t, 0, static_cast<uint32_t>(pos_)};
        skipPrimitive(t, "a boxed primitive");
        return;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        if (expected != BinaryType::Object && expected != BinaryType::Class && expected != BinaryType::SystemClass)
          fail(mismatch("an inline object", expected));
        Value v;
        object(rt, v, depth + 1);
        slotAt(arrayIndex, slot) = v;
        return;
      }
      default:
        fail(fmt::format("record type {} at offset {} cannot be a member value", static_cast<int>(rt), pos_ - 1));
    }
  }

  std::string mismatch(const char* found, BinaryType expected) const {
    return fmt::format("{} at offset {} where binary type {} is declared", found, pos_, static_cast<int>(expected));
  }

  void array(RecordType rt) {
    int32_t id = i32("an array record");
    newId(id, "an array");
    Graph::ArrayInfo a;
    ArrayShape shape = ArrayShape::Single;
    if (rt == RecordType::BinaryArray) {
      uint8_t s = u8("an array shape");
      if (s > 1) fail(fmt::format("array {}: shape {} is not supported", id, s));
      shape = static_cast<ArrayShape>(s);
      int32_t rank = i32("an array rank");
      if (rank != 1) fail(fmt::format("array {}: rank {} is not supported", id, rank));
      a.length = count("an array length");
      uint8_t code = u8("an array element type");
      if (code > 7) fail(fmt::format("array {}: unknown binary type {}", id, code));
      a.element = static_cast<BinaryType>(code);
      std::string_view typeName;
      typeInfo(a.element, a.primitive, typeName);
      bool ofArrays = a.element == BinaryType::ObjectArray || a.element == BinaryType::StringArray ||
                      a.element == BinaryType::PrimitiveArray;
      if (shape == ArrayShape::Jagged && !ofArrays) fail(fmt::format("jagged array {} does not hold arrays", id));
      a.rawPrimitives = a.element == BinaryType::Primitive;
    } else {
      a.length = count("an array length");
      if (rt == RecordType::ArraySinglePrimitive) {
        a.element = BinaryType::Primitive;
        a.primitive = primitiveCode("an array element type");
        a.rawPrimitives = true;
      } else {
        a.element = rt == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    if (a.rawPrimitives) {
      int size = primitiveSize(a.primitive);
      if (size == 0) fail(fmt::format("array {}: primitive type {} cannot be an array element", id, static_cast<int>(a.primitive)));
      // Multiplied in 64 bits, since a length near 2^31 times the element size would not fit in
      // 32. The elements stay in the input and only their offset is kept.
      need(static_cast<uint64_t>(a.length) * size, "an array's elements");
      a.raw = static_cast<uint32_t>(pos_);
      pos_ += static_cast<size_t>(a.length) * size;
      graph_.arrays_.push_back(std::move(a));
    } else {
      // A null run fills many slots from a few bytes, so the length cannot be held against the
      // bytes left as above. The budget is tested before resize() allocates anything.
      if (a.length > slotBudget_) fail(fmt::format("array {} of {} slots is larger than the stream allows", id, a.length));
      slotBudget_ -= a.length;
      a.values.resize(a.length);
      graph_.arrays_.push_back(std::move(a));
      // The array has to be in the graph first, because elements() and slotAt() reach it by index.
      elements(static_cast<uint32_t>(graph_.arrays_.size() - 1));
    }
    // The last array is still this one: arrays are read only at the top level, and elements() adds
    // none.
    table_.push_back({id, {ValueKind::Array, PrimitiveType::None, 0, static_cast<uint32_t>(graph_.arrays_.size() - 1)}});
  }

  void elements(uint32_t index) {
    const uint32_t length = graph_.arrays_[index].length;
    const BinaryType expected = graph_.arrays_[index].element;
    for (uint32_t i = 0; i < length;) {
      RecordType rt = valueRecordType();
      if (rt == RecordType::ObjectNullMultiple256 || rt == RecordType::ObjectNullMultiple) {
        uint32_t n = rt == RecordType::ObjectNullMultiple256 ? u8("a null run") : static_cast<uint32_t>(count("a null run"));
        // i is below length here, so the subtraction cannot wrap. In an array of 10 with 7 slots
        // filled, a run of 3 fits and a run of 4 fails. A run of 0 is refused, so each accepted
        // record fills at least one slot.
        if (n == 0 || n > length - i) fail(fmt::format("a null run of {} at offset {} does not fit its array", n, pos_));
        for (uint32_t k = 0; k < n; ++k) graph_.arrays_[index].values[i + k] = {ValueKind::Null};
        i += n;
        continue;
      }
      value(rt, expected, index, i, 0);
      ++i;
    }
  }

  // --- after the stream ----------------------------------------------------------------------
  void checkUniqueIds() {
    if (ids_.empty()) return;
    auto [lo, hi] = std::minmax_element(ids_.begin(), ids_.end());
    const int64_t low = *lo;
    // Worked out in 64 bits, because ids from INT32_MIN to INT32_MAX span 2^32 values.
    const auto range = static_cast<uint64_t>(static_cast<int64_t>(*hi) - low) + 1;
    // The bit table is used only while its size stays in proportion to the ids: 1000 ids may span
    // 68096 values, which takes 1064 words. A wider spread, as from a few far-apart ids, is sorted
    // instead.
    if (range <= 64 * static_cast<uint64_t>(ids_.size()) + 4096) {
      // Ids of a stream are dense (ours run 1..n): one bit each, no sort.
      std::vector<uint64_t> seen((range + 63) / 64, 0);
      for (int32_t id : ids_) {
        // With a lowest id of 1, id 70 gives k = 69, which is bit 5 of word 1.
        auto k = static_cast<uint64_t>(id - low);
        uint64_t bit = uint64_t{1} << (k & 63);
        if (seen[k >> 6] & bit) fail(fmt::format("object id {} is used twice", id));
        seen[k >> 6] |= bit;
      }
      return;
    }
    std::vector<int32_t> sorted(ids_.begin(), ids_.end());
    std::sort(sorted.begin(), sorted.end());
    if (auto dup = std::adjacent_find(sorted.begin(), sorted.end()); dup != sorted.end())
      fail(fmt::format("object id {} is used twice", *dup));
  }

  void resolve() {
    // Comes first, so that the binary search below finds the only record with an id.
    checkUniqueIds();
    std::sort(table_.begin(), table_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint8_t> referenced(table_.size(), 0);
    auto find = [&](int32_t id) -> size_t {
      auto it = std::lower_bound(table_.begin(), table_.end(), id, [](const auto& e, int32_t k) { return e.first < k; });
      return it != table_.end() && it->first == id ? static_cast<size_t>(it - table_.begin()) : SIZE_MAX;
    };
    for (const PendingRef& r : refs_) {
      Value& slot = slotAt(r.arrayIndex, r.slot);
      auto id = static_cast<int32_t>(slot.at);
      size_t k = find(id);
      if (k == SIZE_MAX) fail(fmt::format("a reference to object {}, which is no top-level record or string", id));
      Value target = table_[k].second;
      if (!fits(target, r.expected))
        fail(fmt::format("a reference to object {} ({}) where binary type {} is declared", id, graph_.describe(target),
                         static_cast<int>(r.expected)));
      // Strings are exempt because Writer::string() writes equal texts once and refers back to
      // them after that.
      if (target.kind != ValueKind::String) {
        if (id == rootId_) fail(fmt::format("object {} refers back to the root", id));
        // The count is 0 at the first reference, which passes, and 1 at the second, which fails.
        if (referenced[k]++) fail(fmt::format("object {} is referenced more than once", id));
      }
      slot = target;
    }
    size_t root = find(rootId_);
    if (root == SIZE_MAX) fail(fmt::format("the root object {} is missing", rootId_));
    graph_.root_ = table_[root].second;
  }

  // Decides whether a reference may fill a slot of the declared type. Primitive does not reach the
  // default branch, since slots declared so are not read through value(); an Object slot takes any
  // target.
  static bool fits(Value target, BinaryType expected) {
    switch (expected) {
      case BinaryType::String: return target.kind == ValueKind::String;
      // A class type may name an array type ("X[]", "System.Int32[][]").
      case BinaryType::SystemClass:
      case BinaryType::Class: return target.kind == ValueKind::Object || target.kind == ValueKind::Array;
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
      case BinaryType::PrimitiveArray: return target.kind == ValueKind::Array;
      default: return true;
    }
  }

  // Not owned, like known_ below: the caller's bytes and class names must outlive the Reader.
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  const KnownClasses& known_;
  Limits limits_;
  Graph graph_;
  int32_t rootId_ = 0;
  uint64_t slotBudget_ = 0;
  std::unordered_set<int32_t> libraries_;
  std::unordered_map<int32_t, uint16_t> metadata_;
  int32_t lastMeta_ = 0;
  uint16_t lastMetaClass_ = 0;
  std::deque<int32_t> ids_;
  std::vector<std::pair<int32_t, Value>> table_;
  std::vector<PendingRef> refs_;
};

// On failure the half-filled graph is destroyed with the Reader, so the caller gets a complete,
// resolved graph or none. The last two handlers cover allocations that fail while the tables grow.
ReadResult read(std::string_view bytes, const KnownClasses& known, const Limits& limits) {
  try {
    Reader reader(bytes, known, limits);
    return {reader.run(), {}};
  } catch (const FormatError& e) {
    return {std::nullopt, e.what()};
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "out of memory while reading the stream"};
  } catch (const std::length_error&) {
    return {std::nullopt, "the stream asks for more memory than can be had"};
  }
}

}  // namespace io::nrbf

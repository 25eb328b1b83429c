/*
 * Builds the stream in out_ and checks each write against the declared shape. A stack of frames
 * tracks the open objects and arrays: a write asks nextSlot() for the type that is due, puts out
 * its bytes and calls advance(). A reference only reserves an id, and finish() later runs the
 * queued jobs that write the records behind such ids, so the root must be written before finish()
 * is called. The first error stays in error_, value writes after it do nothing, and finish() then
 * gives nullopt, so a caller can check once at the end.
 */
#include "io/nrbf_writer.h"

#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace io::nrbf {
namespace {

// String slots are left out because string() writes its own references, to texts already in the
// stream.
bool takesReference(BinaryType t) {
  return t != BinaryType::Primitive && t != BinaryType::String;
}
bool takesInlineObject(BinaryType t) {
  return t == BinaryType::Object || t == BinaryType::SystemClass || t == BinaryType::Class;
}
// For this type writeTypeInfo() writes libraryId_, so the library record must already be out.
bool needsLibrary(const MemberType& t) { return t.binary == BinaryType::Class; }

}  // namespace

Writer::Writer(std::string_view library) : library_(library) { out_.reserve(4096); }

void Writer::fail(std::string message) {
  // Keeps the first message, as later ones are often only its consequences.
  if (error_.empty()) error_ = std::move(message);
}

void Writer::i32(int32_t v) { raw(&v, 4); }

void Writer::lps(std::string_view s) {
  // 7 bits a byte, low bits first; the high bit says another byte follows.
  auto n = static_cast<uint32_t>(s.size());
  // The loop runs at least once, so an empty text still gets its length byte of 0. A length of 300
  // becomes AC 02.
  do {
    uint8_t b = n & 0x7F;
    n >>= 7;
    u8(n ? (b | 0x80) : b);
  } while (n);
  raw(s.data(), s.size());
}

bool Writer::checkLength(size_t length) {
  // The format stores lengths as signed 32-bit numbers, so the casts in the array writers depend
  // on this test.
  if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    fail(fmt::format("an array of {} elements is too long for the format", length));
    return false;
  }
  return true;
}

// Tells which type is due without moving on; null means the write must not happen and error_ is
// set. The pointer leads into the caller's shape or element type, so both must live as long as
// their frame.
const MemberType* Writer::nextSlot(const char* what) {
  if (!error_.empty()) return nullptr;
  if (finished_) {
    fail(fmt::format("{} after the end of the stream", what));
    return nullptr;
  }
  if (frames_.empty()) {
    fail(fmt::format("{} outside an object or array", what));
    return nullptr;
  }
  Frame& f = frames_.back();
  if (f.index >= f.count) {
    fail(f.kind == FrameKind::Object
             ? fmt::format("{}: more values than the {} members of {}", what, f.count, f.shape->name)
             : fmt::format("{}: more elements than the array's {}", what, f.count));
    return nullptr;
  }
  return f.kind == FrameKind::Object ? &f.shape->members[f.index].type : f.element;
}

void Writer::advance() {
  if (!frames_.empty()) ++frames_.back().index;
}

// Must run before another record goes into the frame, or the waiting nulls would land behind it.
// Their slots were already counted by nullValue(), so the index stays as it is. One null takes 1
// byte, 200 take 2 and 300 take 5.
void Writer::flushNulls() {
  if (frames_.empty()) return;
  Frame& f = frames_.back();
  uint32_t n = f.pendingNulls;
  f.pendingNulls = 0;
  if (n == 0) return;
  if (n == 1) {
    u8(static_cast<uint8_t>(RecordType::ObjectNull));
  } else if (n < 256) {
    u8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
    u8(static_cast<uint8_t>(n));
  } else {
    u8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    i32(static_cast<int32_t>(n));
  }
}

// Neither this nor its callers flush nulls: nullValue() refuses primitive slots, so an array of
// primitives has none waiting, and an object writes its nulls at once.
bool Writer::expectPrimitive(PrimitiveType p, const char* what) {
  const MemberType* t = nextSlot(what);
  if (!t) return false;
  if (t->binary != BinaryType::Primitive || t->primitive != p) {
    Frame& f = frames_.back();
    fail(f.kind == FrameKind::Object
             ? fmt::format("{} written to member {} of {}, which is not declared so", what,
                           f.shape->members[f.index].name, f.shape->name)
             : fmt::format("{} written into an array of another element type", what));
    return false;
  }
  return true;
}

void Writer::boolean(bool v) {
  if (!expectPrimitive(PrimitiveType::Boolean, "a Boolean")) return;
  u8(v ? 1 : 0);
  advance();
}
void Writer::byte(uint8_t v) {
  if (!expectPrimitive(PrimitiveType::Byte, "a Byte")) return;
  u8(v);
  advance();
}
void Writer::int32(int32_t v) {
  if (!expectPrimitive(PrimitiveType::Int32, "an Int32")) return;
  i32(v);
  advance();
}
void Writer::int64(int64_t v) {
  if (!expectPrimitive(PrimitiveType::Int64, "an Int64")) return;
  raw(&v, 8);
  advance();
}
void Writer::single(float v) {
  if (!expectPrimitive(PrimitiveType::Single, "a Single")) return;
  raw(&v, 4);
  advance();
}
void Writer::float64(double v) {
  if (!expectPrimitive(PrimitiveType::Double, "a Double")) return;
  raw(&v, 8);
  advance();
}
void Writer::dateTime(DateTime v) {
  if (!expectPrimitive(PrimitiveType::DateTime, "a DateTime")) return;
  uint64_t bits = v.toBinary();
  raw(&bits, 8);
  advance();
}

void Writer::string(std::string_view text) {
  const MemberType* t = nextSlot("a string");
  if (!t) return;
  if (t->binary != BinaryType::String && t->binary != BinaryType::Object) {
    fail("a string written where the declared type holds none");
    return;
  }
  flushNulls();
  // Equal texts share one record in the whole stream: the first takes a new id and the later ones
  // refer back to it.
  if (auto it = strings_.find(text); it != strings_.end()) {
    u8(static_cast<uint8_t>(RecordType::MemberReference));
    i32(it->second);
  } else {
    int32_t id = nextId_++;
    strings_.emplace(std::string(text), id);
    u8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    i32(id);
    lps(text);
  }
  advance();
}

void Writer::nullValue() {
  const MemberType* t = nextSlot("a null");
  if (!t) return;
  if (t->binary == BinaryType::Primitive) {
    fail("a null written where a primitive is declared");
    return;
  }
  // Only array elements may be gathered into runs; Reader::value() takes nothing but single nulls
  // for members. The run is written by the next record in the array or by endFrame().
  if (frames_.back().kind == FrameKind::Array) ++frames_.back().pendingNulls;
  else u8(static_cast<uint8_t>(RecordType::ObjectNull));
  advance();
}

// The record head of a boxed primitive in an Object slot; false (and the stream stopped) when
// the slot is not an Object.
bool Writer::beginBoxed(PrimitiveType p, const char* what) {
  // After true the caller still has to write the value and call advance().
  const MemberType* t = nextSlot(what);
  if (!t) return false;
  if (t->binary != BinaryType::Object) {
    fail("a boxed primitive written where no Object is declared");
    return false;
  }
  flushNulls();
  u8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
  u8(static_cast<uint8_t>(p));
  return true;
}

void Writer::boxedSingle(float v) {
  if (!beginBoxed(PrimitiveType::Single, "a boxed Single")) return;
  raw(&v, 4);
  advance();
}

void Writer::boxedInt32(int32_t v) {
  if (!beginBoxed(PrimitiveType::Int32, "a boxed Int32")) return;
  i32(v);
  advance();
}

// Takes the id and writes the reference now, while the record follows when finish() puts the same
// id into topId_. The result 0 means that nothing was written.
int32_t Writer::beginReference() {
  const MemberType* t = nextSlot("a reference");
  if (!t) return 0;
  if (!takesReference(t->binary)) {
    fail("a reference written where a primitive or string is declared");
    return 0;
  }
  flushNulls();
  int32_t id = nextId_++;
  u8(static_cast<uint8_t>(RecordType::MemberReference));
  i32(id);
  advance();
  return id;
}

// Gives the id for a record about to start at the top level, or 0 when none may start. The first
// call writes the header, so it must come before any other output.
int32_t Writer::takeTopId(const char* what) {
  if (!error_.empty()) return 0;
  if (finished_) {
    fail(fmt::format("{} after the end of the stream", what));
    return 0;
  }
  if (!started_) {
    // The header names the root, which is the record being started.
    started_ = true;
    int32_t root = nextId_++;
    u8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    i32(root);
    // The header id, which the reader ignores, is followed by the version 1.0 that
    // Reader::header() insists on.
    i32(-1);
    i32(1);
    i32(0);
    return root;
  }
  // finish() sets topId_ before each job and it is cleared below, so one job can write only one
  // top-level record.
  if (topId_ == 0) {
    fail(fmt::format("{} at the top level that nothing references", what));
    return 0;
  }
  int32_t id = topId_;
  topId_ = 0;
  return id;
}

// Writes a whole record, so it may be called only between records, before the type byte of the one
// that names the library.
void Writer::ensureLibrary() {
  if (libraryId_ != 0) return;
  libraryId_ = nextId_++;
  u8(static_cast<uint8_t>(RecordType::BinaryLibrary));
  i32(libraryId_);
  lps(library_);
}

// Has to write exactly what Reader::typeInfo() reads for each type, or everything after it is
// misread.
void Writer::writeTypeInfo(const MemberType& t) {
  switch (t.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: u8(static_cast<uint8_t>(t.primitive)); break;
    case BinaryType::SystemClass: lps(t.className); break;
    case BinaryType::Class:
      lps(t.className);
      i32(libraryId_);
      break;
    default: break;
  }
}

void Writer::writeClassRecord(const ClassShape& shape, int32_t id) {
  // Shapes are told apart by address here and in classIds_, so they must stay in place and
  // unchanged while the writer is in use.
  if (&shape == lastShape_) {
    // Long runs of structs of one class: no lookup.
    u8(static_cast<uint8_t>(RecordType::ClassWithId));
    i32(id);
    i32(lastShapeId_);
    return;
  }
  auto known = classIds_.find(&shape);
  if (known == classIds_.end()) {
    // Two shapes with one name count as the same class, and the second is written with a reference
    // to the first one's definition. They must therefore declare the same members in the same
    // order.
    if (auto byName = classIdsByName_.find(shape.name); byName != classIdsByName_.end())
      known = classIds_.emplace(&shape, byName->second).first;
  }
  if (known != classIds_.end()) {
    lastShape_ = &shape;
    lastShapeId_ = known->second;
    u8(static_cast<uint8_t>(RecordType::ClassWithId));
    i32(id);
    i32(known->second);
    return;
  }
  bool library = !shape.system;
  // A system class needs the library as well when one of its members is of a library class.
  for (const Member& m : shape.members) library = library || needsLibrary(m.type);
  if (library) ensureLibrary();
  u8(static_cast<uint8_t>(shape.system ? RecordType::SystemClassWithMembersAndTypes
                                       : RecordType::ClassWithMembersAndTypes));
  i32(id);
  lps(shape.name);
  i32(static_cast<int32_t>(shape.members.size()));
  for (const Member& m : shape.members) lps(m.name);
  for (const Member& m : shape.members) u8(static_cast<uint8_t>(m.type.binary));
  for (const Member& m : shape.members) writeTypeInfo(m.type);
  if (!shape.system) i32(libraryId_);
  classIds_.emplace(&shape, id);
  classIdsByName_.emplace(shape.name, id);
  lastShape_ = &shape;
  lastShapeId_ = id;
}

bool Writer::beginObject(const ClassShape& shape) {
  int32_t id = 0;
  if (frames_.empty()) {
    id = takeTopId("an object");
  } else {
    const MemberType* t = nextSlot("an inline object");
    if (t && !takesInlineObject(t->binary)) fail("an inline object written where the declared type holds none");
    if (error_.empty()) {
      // The waiting nulls belong to the parent array, so they go out before the new frame is
      // pushed.
      flushNulls();
      id = nextId_++;
    }
  }
  if (id == 0) return false;
  writeClassRecord(shape, id);
  frames_.push_back({FrameKind::Object, &shape, nullptr, 0, shape.members.size(), 0});
  return true;
}

bool Writer::beginBinaryArray(ArrayShape shape, const MemberType& element, size_t length) {
  if (!frames_.empty()) {
    fail("an array can only be a referenced record");
    return false;
  }
  if (!checkLength(length)) return false;
  int32_t id = takeTopId("an array");
  if (id == 0) return false;
  // Comes after takeTopId(), because for a root array that call writes the header, which has to be
  // first in the stream.
  if (needsLibrary(element)) ensureLibrary();
  u8(static_cast<uint8_t>(RecordType::BinaryArray));
  i32(id);
  u8(static_cast<uint8_t>(shape));
  i32(1);
  i32(static_cast<int32_t>(length));
  u8(static_cast<uint8_t>(element.binary));
  writeTypeInfo(element);
  // The frame keeps the address of the element type, so the caller must keep it alive until
  // endFrame().
  frames_.push_back({FrameKind::Array, nullptr, &element, 0, length, 0});
  return true;
}

bool Writer::beginStringArray(size_t length) {
  // Static because the frame pushed below points to it after this method has returned.
  static const MemberType kString = MemberType::string();
  if (!frames_.empty()) {
    fail("an array can only be a referenced record");
    return false;
  }
  if (!checkLength(length)) return false;
  int32_t id = takeTopId("a string array");
  if (id == 0) return false;
  u8(static_cast<uint8_t>(RecordType::ArraySingleString));
  i32(id);
  i32(static_cast<int32_t>(length));
  frames_.push_back({FrameKind::Array, nullptr, &kString, 0, length, 0});
  return true;
}

// Writes the whole record in one go and pushes no frame, so no endFrame() belongs to it.
void Writer::writePrimitiveArray(PrimitiveType p, const void* data, size_t count, size_t size) {
  if (!frames_.empty()) {
    fail("an array can only be a referenced record");
    return;
  }
  if (!checkLength(count)) return;
  int32_t id = takeTopId("a primitive array");
  if (id == 0) return;
  u8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
  i32(id);
  i32(static_cast<int32_t>(count));
  u8(static_cast<uint8_t>(p));
  if (p == PrimitiveType::Boolean) {
    // A bool is one byte 0 or 1 in the stream whatever the compiler keeps in it.
    const bool* b = static_cast<const bool*>(data);
    for (size_t i = 0; i < count; ++i) u8(b[i] ? 1 : 0);
  } else if (count) {
    // Not reached for an empty array, so data may then be null.
    raw(data, count * size);
  }
}

void Writer::endFrame() {
  if (frames_.empty()) return;
  // Nulls at the end of an array have no later record to push them out.
  flushNulls();
  Frame f = frames_.back();
  frames_.pop_back();
  if (f.index != f.count) {
    fail(f.kind == FrameKind::Object
             ? fmt::format("{} got {} of its {} members", f.shape->name, f.index, f.count)
             : fmt::format("an array got {} of its {} elements", f.index, f.count));
    return;
  }
  // An inline object fills its parent's slot only once it is closed. For a top-level record no
  // frame is left and this does nothing.
  advance();
}

std::optional<std::string> Writer::finish() {
  if (!started_) fail("the stream has no root");
  // A job may queue further records, so the loop runs until none are left. Working from a queue
  // instead of recursing means that a long chain of references does not deepen the call stack.
  while (error_.empty() && !queue_.empty()) {
    // Taken out of the queue before it runs, since the body may append to the queue.
    Job job = std::move(queue_.front());
    queue_.pop_front();
    topId_ = job.id;
    job.body();
    // takeTopId() clears topId_, so a value left here means the body started no record and the
    // reference would point at nothing.
    if (topId_ != 0) fail(fmt::format("the record referenced as {} was never written", job.id));
  }
  if (!error_.empty()) return std::nullopt;
  if (!finished_) {
    u8(static_cast<uint8_t>(RecordType::MessageEnd));
    finished_ = true;
  }
  return std::move(out_);
}

}  // namespace io::nrbf

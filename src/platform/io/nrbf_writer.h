#pragma once
// Writes one MS-NRBF stream into memory.
//
//   nrbf::Writer w(library);
//   w.object(rootShape, [&] { w.int32(n); w.string(name); w.reference([&] { w.object(...); }); });
//   std::optional<std::string> bytes = w.finish();
//
// The first record is the root (object id 1). Inside object() the values follow the shape's
// members in order. reference(body) writes a member reference now and runs body later at the top
// level (breadth-first, as referenced objects follow the root), so body must capture by value
// anything that does not outlive finish(); it must write exactly one record: an object or an
// array. object() inside a value is a value type written inline. A text written a second time
// becomes a reference to the first. Our library record is written once, before the first record
// that needs it. Shapes are remembered by address and name: keep one long-lived shape per class.
//
// Misuse (a value that does not match the member's declared type, a wrong member or element
// count) stops the stream: finish() returns nullopt and error() says why.
#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "io/date_time.h"
#include "io/nrbf_format.h"

namespace io::nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian; so is every target");

class Writer {
 public:
  explicit Writer(std::string_view library);

  // Primitive member values; the member must be declared as that primitive.
  void boolean(bool v);
  void byte(uint8_t v);
  void int32(int32_t v);
  void int64(int64_t v);
  void single(float v);
  void float64(double v);
  void dateTime(DateTime v);
  // A text (a String or Object member, or an element of a string or object array).
  void string(std::string_view text);
  // Null in any non-primitive place; runs of nulls in arrays become one null-run record.
  void nullValue();
  // A boxed primitive in a member typed Object.
  void boxedSingle(float v);
  void boxedInt32(int32_t v);

  // A reference now; body writes the referenced object or array later, at the top level.
  template <class F> void reference(F&& body) {
    int32_t id = beginReference();
    if (id != 0) queue_.push_back({id, std::function<void()>(std::forward<F>(body))});
  }

  // An object of the shape: the root, a referenced object, or an inline value type.
  template <class F> void object(const ClassShape& shape, F&& body) {
    if (!beginObject(shape)) return;
    body();
    endFrame();
  }

  // A BinaryArray (top level only): elementOf(i) writes element i, one value or one null.
  template <class F> void array(ArrayShape shape, const MemberType& element, size_t length, F&& elementOf) {
    if (!beginBinaryArray(shape, element, length)) return;
    for (size_t i = 0; i < length && error_.empty(); ++i) elementOf(i);
    endFrame();
  }
  // An ArraySingleString (top level only): elementOf(i) writes a string or a null.
  template <class F> void stringArray(size_t length, F&& elementOf) {
    if (!beginStringArray(length)) return;
    for (size_t i = 0; i < length && error_.empty(); ++i) elementOf(i);
    endFrame();
  }
  // An ArraySinglePrimitive (top level only) of bool, uint8_t, int32_t, int64_t, float or double.
  template <class T> void primitiveArray(std::span<const T> values) {
    writePrimitiveArray(primitiveTypeOf<T>(), values.data(), values.size(), sizeof(T));
  }

  // Room for a stream of about this many bytes, to spare regrowing a large one.
  void reserve(size_t bytes) { out_.reserve(bytes); }

  // Drains the references and ends the stream (once); nullopt (see error()) after misuse.
  std::optional<std::string> finish();
  const std::string& error() const { return error_; }

 private:
  enum class FrameKind : uint8_t { Object, Array };
  struct Frame {
    FrameKind kind;
    const ClassShape* shape;      // Object
    const MemberType* element;    // Array
    size_t index = 0;
    size_t count = 0;
    uint32_t pendingNulls = 0;
  };
  struct Job {
    int32_t id;
    std::function<void()> body;
  };

  const MemberType* nextSlot(const char* what);
  bool expectPrimitive(PrimitiveType p, const char* what);
  bool beginBoxed(PrimitiveType p, const char* what);
  void advance();
  void flushNulls();
  int32_t takeTopId(const char* what);
  int32_t beginReference();
  bool beginObject(const ClassShape& shape);
  bool beginBinaryArray(ArrayShape shape, const MemberType& element, size_t length);
  bool beginStringArray(size_t length);
  void writePrimitiveArray(PrimitiveType p, const void* data, size_t count, size_t size);
  void endFrame();
  void writeClassRecord(const ClassShape& shape, int32_t id);
  void writeTypeInfo(const MemberType& t);
  void ensureLibrary();
  bool checkLength(size_t length);
  void fail(std::string message);

  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void i32(int32_t v);
  void raw(const void* p, size_t n) { out_.append(static_cast<const char*>(p), n); }
  void lps(std::string_view s);

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::string out_;
  std::string library_;
  int32_t libraryId_ = 0;
  int32_t nextId_ = 1;
  int32_t topId_ = 0;  // the id the next top-level record takes
  bool started_ = false;
  bool finished_ = false;
  std::vector<Frame> frames_;
  std::deque<Job> queue_;
  std::unordered_map<const ClassShape*, int32_t> classIds_;
  const ClassShape* lastShape_ = nullptr;  // the class of the last object, for runs of structs
  int32_t lastShapeId_ = 0;
  std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> classIdsByName_;
  std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> strings_;
  std::string error_;
};

}  // namespace io::nrbf

#pragma once
// The object graph a stream decodes to (see nrbf_reader.h for read()). It is data only: objects
// are member values by name, nothing is constructed from a class name. Record decoders walk it
// with the accessors below, which throw FormatError when a value is not of the kind asked for.
//
// The graph points into the bytes it was read from: keep them alive as long as the graph. Values
// are small handles (8 bytes); primitives, texts and flat structs stay in the input bytes and are
// decoded on access, so a graph costs little more than its stream.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "io/date_time.h"
#include "io/nrbf_format.h"

namespace io::nrbf {

enum class ValueKind : uint8_t {
  Missing,    // no such member
  Null,
  Primitive,  // a primitive member, array slot or boxed primitive
  String,
  Object,
  Array,
  Reference,  // only while reading: a member reference not yet resolved
};

struct Value {
  ValueKind kind = ValueKind::Missing;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive
  uint16_t cls = 0;                               // Object: index of its class
  uint32_t at = 0;  // Primitive, String, flat Object: offset in the bytes; Object: first member
                    // value; Array: array index; Reference: the object id
  bool isNull() const { return kind == ValueKind::Null; }
  bool isMissing() const { return kind == ValueKind::Missing; }
  bool isNullOrMissing() const { return isNull() || isMissing(); }
};
static_assert(sizeof(Value) == 8);

class Graph {
 public:
  Value root() const { return root_; }

  // Objects. member() gives Missing when the class has no member of that name.
  std::string_view className(Value object) const;
  bool isObjectOf(Value v, std::string_view className) const;
  Value member(Value object, std::string_view name) const;
  // The same by position: the index of a member in the object's class (-1 when it has none of
  // that name), and the member at an index found so.
  int memberIndex(Value object, std::string_view name) const;
  Value memberAt(Value object, int index) const;

  // Texts and primitives: the value must be of exactly that kind and primitive type.
  std::string_view text(Value v) const;
  bool boolean(Value v) const;
  uint8_t byte(Value v) const;
  int32_t int32(Value v) const;
  int64_t int64(Value v) const;
  float single(Value v) const;
  double float64(Value v) const;
  DateTime dateTime(Value v) const;

  // Arrays. elements() is for arrays of values (strings, objects, nulls, nested arrays);
  // primitives() for arrays of primitives, whose element type must match T.
  size_t arrayLength(Value array) const;
  std::span<const Value> elements(Value array) const;
  template <class T> std::vector<T> primitives(Value array) const {
    const uint8_t* data = primitiveData(array, primitiveTypeOf<T>());
    std::vector<T> out(arrayLength(array));
    if (!out.empty()) std::memcpy(out.data(), data, out.size() * sizeof(T));
    return out;
  }

  // Describes a value for error texts ("a Single", "an object of X").
  std::string describe(Value v) const;

 private:
  friend class Reader;
  struct MemberInfo {
    std::string_view name;
    BinaryType binary;
    PrimitiveType primitive;
    std::string_view typeName;
    uint32_t offset;  // flat classes: byte offset within the object's values
  };
  struct ClassInfo {
    std::string_view name;
    bool system = false;
    bool flat = false;  // every member a fixed-size primitive: values are read from the bytes
    uint32_t flatSize = 0;
    std::vector<MemberInfo> members;
  };
  struct ArrayInfo {
    BinaryType element = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    bool rawPrimitives = false;  // elements are raw primitives at `raw` in the bytes
    uint32_t length = 0;
    uint32_t raw = 0;
    std::vector<Value> values;
  };

  const uint8_t* primitiveData(Value array, PrimitiveType type) const;
  const ClassInfo& classOf(Value object) const;
  const ArrayInfo& arrayOf(Value array) const;
  const uint8_t* primitiveAt(Value v, PrimitiveType type) const;

  std::string_view bytes_;
  Value root_;
  std::vector<ClassInfo> classes_;
  std::deque<Value> memberValues_;
  std::deque<ArrayInfo> arrays_;
};

// One object of a known class, read by member name. Missing members give the fallback; a member
// of another kind throws FormatError naming the class and member.
class ObjectView {
 public:
  // Throws unless v is an object of the class.
  ObjectView(const Graph& graph, Value v, std::string_view className);

  Value operator[](std::string_view member) const { return graph_.member(value_, member); }
  bool boolean(std::string_view member, bool fallback) const;
  int32_t int32(std::string_view member, int32_t fallback) const;
  float single(std::string_view member, float fallback) const;
  DateTime dateTime(std::string_view member, DateTime fallback) const;
  // A null or missing text reads as "".
  std::string text(std::string_view member) const;

  const Graph& graph() const { return graph_; }
  Value value() const { return value_; }

 private:
  template <class T, class Read> T get(std::string_view member, T fallback, Read read) const;

  const Graph& graph_;
  Value value_;
  std::string_view className_;
};

// Reads the same members of many objects of one class, such as the structs of a long array:
// the class name and member positions are matched once per class record instead of per object.
template <size_t N> class FieldReader {
 public:
  FieldReader(const Graph& graph, std::string_view className, std::array<std::string_view, N> members)
      : graph_(graph), className_(className), members_(members) {}

  // The members of v in the order named, Missing where its class has none of that name. Throws
  // FormatError unless v is an object of the class.
  std::array<Value, N> operator()(Value v) {
    if (v.kind != ValueKind::Object || v.cls != cls_) {
      if (!graph_.isObjectOf(v, className_))
        throw FormatError("expected an object of " + std::string(className_) + ", found " + graph_.describe(v));
      cls_ = v.cls;
      for (size_t i = 0; i < N; ++i) index_[i] = graph_.memberIndex(v, members_[i]);
    }
    std::array<Value, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = index_[i] < 0 ? Value{} : graph_.memberAt(v, index_[i]);
    return out;
  }

 private:
  const Graph& graph_;
  std::string_view className_;
  std::array<std::string_view, N> members_;
  int cls_ = -1;
  std::array<int, N> index_{};
};

// A text value, with null read as "".
std::string textOrEmpty(const Graph& graph, Value v);

}  // namespace io::nrbf

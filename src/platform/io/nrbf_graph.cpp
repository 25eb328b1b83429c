/*
 * Resolves the small Value handles of a decoded stream into names, texts, numbers and array
 * contents. The kind of a handle decides what its `at` refers to (the input bytes, memberValues_
 * or arrays_), so accessors check the kind before following it; classOf, primitiveAt and arrayOf
 * hold the checks that the others share. ObjectView sits on top, tying a handle to an expected
 * class and adding class and member names to the errors. Nothing here modifies the graph.
 */
#include "io/nrbf_graph.h"

#include <fmt/format.h>

namespace io::nrbf {
namespace {

const char* primitiveName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    default: return "unknown primitive";
  }
}

// Values lie at arbitrary offsets in the stream, so they are copied out rather than read through a
// cast pointer, which could be misaligned. The bytes are taken in the machine's own order, which
// matches the format on little-endian machines.
template <class T> T load(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

}  // namespace

std::string Graph::describe(Value v) const {
  switch (v.kind) {
    case ValueKind::Missing: return "nothing";
    case ValueKind::Null: return "null";
    case ValueKind::Primitive: return fmt::format("a {}", primitiveName(v.primitive));
    case ValueKind::String: return "a string";
    case ValueKind::Object: return fmt::format("an object of {}", classes_[v.cls].name);
    case ValueKind::Array: return "an array";
    case ValueKind::Reference: return "an unresolved reference";
  }
  return "a value";
}

const Graph::ClassInfo& Graph::classOf(Value object) const {
  if (object.kind != ValueKind::Object) throw FormatError(fmt::format("expected an object, found {}", describe(object)));
  return classes_[object.cls];
}

std::string_view Graph::className(Value object) const { return classOf(object).name; }

// Answers false instead of throwing for values that are not objects, which lets callers word their
// own error.
bool Graph::isObjectOf(Value v, std::string_view name) const {
  return v.kind == ValueKind::Object && classes_[v.cls].name == name;
}

// The first member of that name wins. The -1 for an unknown name can go straight into memberAt,
// which turns it into Missing; member() depends on that.
int Graph::memberIndex(Value object, std::string_view name) const {
  const ClassInfo& c = classOf(object);
  for (size_t i = 0; i < c.members.size(); ++i)
    if (c.members[i].name == name) return static_cast<int>(i);
  return -1;
}

Value Graph::memberAt(Value object, int index) const {
  const ClassInfo& c = classOf(object);
  if (index < 0 || static_cast<size_t>(index) >= c.members.size()) return {};
  // Flat objects have no stored member values, so a handle is made on the spot: an object at byte
  // 100 with a member at offset 4 gives a Primitive at byte 104.
  if (c.flat) return {ValueKind::Primitive, c.members[index].primitive, 0, object.at + c.members[index].offset};
  // The members of other objects sit side by side in class order, so an object at slot 10 has its
  // member 2 in slot 12.
  return memberValues_[object.at + index];
}

Value Graph::member(Value object, std::string_view name) const { return memberAt(object, memberIndex(object, name)); }

// The type must match exactly and nothing is widened: asking for an Int64 where an Int32 is stored
// throws.
const uint8_t* Graph::primitiveAt(Value v, PrimitiveType type) const {
  if (v.kind != ValueKind::Primitive || v.primitive != type)
    throw FormatError(fmt::format("expected a {}, found {}", primitiveName(type), describe(v)));
  return reinterpret_cast<const uint8_t*>(bytes_.data()) + v.at;
}

std::string_view Graph::text(Value v) const {
  if (v.kind != ValueKind::String) throw FormatError(fmt::format("expected a string, found {}", describe(v)));
  // The reader checked the length prefix and the bytes when it read the record.
  const auto* p = reinterpret_cast<const uint8_t*>(bytes_.data()) + v.at;
  uint32_t length = 0;
  int shift = 0;
  // The length comes in groups of 7 bits, lowest first, and a set top bit means another byte
  // follows: AC 02 is 44 + (2 << 7) = 300. The returned text is a view into the input bytes, not a
  // copy.
  while (*p & 0x80) {
    length |= static_cast<uint32_t>(*p++ & 0x7F) << shift;
    shift += 7;
  }
  length |= static_cast<uint32_t>(*p++) << shift;
  return {reinterpret_cast<const char*>(p), length};
}

bool Graph::boolean(Value v) const { return *primitiveAt(v, PrimitiveType::Boolean) != 0; }
uint8_t Graph::byte(Value v) const { return *primitiveAt(v, PrimitiveType::Byte); }
int32_t Graph::int32(Value v) const { return load<int32_t>(primitiveAt(v, PrimitiveType::Int32)); }
int64_t Graph::int64(Value v) const { return load<int64_t>(primitiveAt(v, PrimitiveType::Int64)); }
float Graph::single(Value v) const { return load<float>(primitiveAt(v, PrimitiveType::Single)); }
double Graph::float64(Value v) const { return load<double>(primitiveAt(v, PrimitiveType::Double)); }

DateTime Graph::dateTime(Value v) const {
  auto d = DateTime::fromBinary(load<uint64_t>(primitiveAt(v, PrimitiveType::DateTime)));
  if (!d) throw FormatError("a DateTime past the last representable tick");
  return *d;
}

const Graph::ArrayInfo& Graph::arrayOf(Value array) const {
  if (array.kind != ValueKind::Array) throw FormatError(fmt::format("expected an array, found {}", describe(array)));
  return arrays_[array.at];
}

size_t Graph::arrayLength(Value array) const { return arrayOf(array).length; }

// The span points into the graph's own array storage, so it must not outlive the graph. Raw
// primitive arrays are refused because their elements exist as bytes, not as Values.
std::span<const Value> Graph::elements(Value array) const {
  const ArrayInfo& a = arrayOf(array);
  if (a.rawPrimitives) throw FormatError("expected an array of values, found an array of primitives");
  return a.values;
}

// primitives() copies the length times sizeof(T) bytes from this pointer, so a wrong element type
// would make it copy the wrong number of bytes.
const uint8_t* Graph::primitiveData(Value array, PrimitiveType type) const {
  const ArrayInfo& a = arrayOf(array);
  if (!a.rawPrimitives || a.primitive != type)
    throw FormatError(fmt::format("expected an array of {}", primitiveName(type)));
  return reinterpret_cast<const uint8_t*>(bytes_.data()) + a.raw;
}

// className_ is a view of the caller's text, which must live as long as this object, as must the
// graph.
ObjectView::ObjectView(const Graph& graph, Value v, std::string_view className)
    : graph_(graph), value_(v), className_(className) {
  if (!graph.isObjectOf(v, className))
    throw FormatError(fmt::format("expected an object of {}, found {}", className, graph.describe(v)));
}

// The fallback stands in for a missing member only. A null one still goes to `read`, which throws
// for primitives, giving a text such as "X.count: expected a Int32, found null".
template <class T, class Read>
T ObjectView::get(std::string_view member, T fallback, Read read) const {
  Value v = (*this)[member];
  if (v.isMissing()) return fallback;
  try {
    return read(v);
  } catch (const FormatError& e) {
    // Name the member, so a log line says where a file is damaged.
    throw FormatError(fmt::format("{}.{}: {}", className_, member, e.what()));
  }
}

bool ObjectView::boolean(std::string_view member, bool fallback) const {
  return get(member, fallback, [&](Value v) { return graph_.boolean(v); });
}
int32_t ObjectView::int32(std::string_view member, int32_t fallback) const {
  return get(member, fallback, [&](Value v) { return graph_.int32(v); });
}
float ObjectView::single(std::string_view member, float fallback) const {
  return get(member, fallback, [&](Value v) { return graph_.single(v); });
}
DateTime ObjectView::dateTime(std::string_view member, DateTime fallback) const {
  return get(member, fallback, [&](Value v) { return graph_.dateTime(v); });
}
std::string ObjectView::text(std::string_view member) const {
  // Going through textOrEmpty makes null read as "" here, where Graph::text alone would throw.
  return get(member, std::string(), [&](Value v) { return textOrEmpty(graph_, v); });
}

// Returns a copy, so unlike the view from Graph::text the result may outlive the input bytes.
std::string textOrEmpty(const Graph& graph, Value v) {
  if (v.isNullOrMissing()) return {};
  return std::string(graph.text(v));
}

}  // namespace io::nrbf

#pragma once
// The vocabulary of MS-NRBF, the published .NET remoting binary format our stored records use:
// record, binary and primitive type codes, and the class shapes (name, members, member types)
// that the writer lays out and the reader checks against.
//
// Our subset: classes with members and types (ours and system ones), class reuse by id, strings
// shared by reference, member references, nulls and null runs, typed boxed primitives, single
// arrays of primitives, strings and objects, and jagged arrays. No method calls, no multi-rank or
// offset arrays, no classes without member types.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace io::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// The declared type of a member or of an array's elements.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  None = 0,  // not a primitive (our marker; never written)
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : uint8_t {
  Single = 0,
  Jagged = 1,
};

// Byte size of a fixed-size primitive; 0 for Char and Decimal (variable) and unknown codes.
constexpr int primitiveSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
  }
}
constexpr bool isKnownPrimitive(uint8_t code) {
  return code >= 1 && code <= 16 && code != 4;
}

// The primitive type that stores a C++ value type in arrays of primitives.
template <class T> constexpr PrimitiveType primitiveTypeOf() {
  if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<T, uint8_t>) return PrimitiveType::Byte;
  else if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
  else if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
  else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
  else if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
  else static_assert(sizeof(T) == 0, "no such primitive array");
}

// A member's declared type: the binary type plus its extra information (the primitive code for
// Primitive and PrimitiveArray, the class name for SystemClass and Class; a Class is always from
// our own library).
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;

  static MemberType of(PrimitiveType p) { return {BinaryType::Primitive, p, {}}; }
  static MemberType string() { return {BinaryType::String, PrimitiveType::None, {}}; }
  static MemberType object() { return {BinaryType::Object, PrimitiveType::None, {}}; }
  static MemberType ourClass(std::string name) { return {BinaryType::Class, PrimitiveType::None, std::move(name)}; }
  static MemberType systemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, std::move(name)}; }
  static MemberType primitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}}; }
  static MemberType stringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}}; }
  static MemberType objectArray() { return {BinaryType::ObjectArray, PrimitiveType::None, {}}; }
};

struct Member {
  std::string name;
  MemberType type;
};

// A class as stored: its full name, whether it is a system class (no library) or one of ours,
// and its members in stored order. The member order is part of the file format.
struct ClassShape {
  std::string name;
  bool system = false;
  std::vector<Member> members;
};

// Thrown by the graph accessors and record decoders on any shape violation; the public read
// entry points catch it and report its text.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace io::nrbf

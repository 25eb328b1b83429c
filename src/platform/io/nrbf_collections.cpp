/*
 * Builds the class shapes under which lists and maps are stored, and reads both back from a
 * decoded graph. The generated names work in both directions: they are registered with
 * KnownClasses, and on reading they are compared with the class names in the stream, so changing
 * one character of a format string makes existing data unreadable. A map is treated as a list of
 * pair objects, so mapEntries relies on listItems for the size checks.
 */
#include "io/nrbf_collections.h"

#include <fmt/format.h>

namespace io::nrbf {
namespace {

constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";

ClassShape listClass(std::string_view elementTypeName, MemberType items) {
  return {fmt::format("{}[[{}]]", kList, elementTypeName), true,
          {{"_items", std::move(items)},
           {"_size", MemberType::of(PrimitiveType::Int32)},
           {"_version", MemberType::of(PrimitiveType::Int32)}}};
}

}  // namespace

std::string_view systemName(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    default: return "System.Object";
  }
}

ListShape listOfClass(std::string_view className, std::string_view library) {
  return {listClass(fmt::format("{}, {}", className, library), MemberType::ourClass(fmt::format("{}[]", className))),
          MemberType::ourClass(std::string(className)), ArrayShape::Single};
}

// For Int32 the list is named over "System.Int32[]", `_items` is declared as the system class
// "System.Int32[][]", and each element is a primitive array of Int32.
ListShape listOfPrimitiveArrays(PrimitiveType element) {
  std::string name = fmt::format("{}[]", systemName(element));
  return {listClass(name, MemberType::systemClass(name + "[]")), MemberType::primitiveArray(element), ArrayShape::Jagged};
}

ListShape listOfSystemClass(std::string_view className) {
  return {listClass(className, MemberType::systemClass(fmt::format("{}[]", className))),
          MemberType::systemClass(std::string(className)), ArrayShape::Single};
}

MapShape mapShape(std::string_view keyTypeName, MemberType keyType, std::string_view valueTypeName, MemberType valueType) {
  MapShape m;
  // The entry must be filled in first, because the list's name and its `_items` type are both
  // built from the entry's name.
  m.entry = {fmt::format("{}[[{}],[{}]]", kPair, keyTypeName, valueTypeName), true,
             {{"key", std::move(keyType)}, {"value", std::move(valueType)}}};
  m.list = listOfSystemClass(m.entry.name);
  return m;
}

void addClasses(KnownClasses& known, const ListShape& shape) { known.add(shape.list); }

void addClasses(KnownClasses& known, const MapShape& shape) {
  known.add(shape.entry);
  known.add(shape.list.list);
}

std::span<const Value> listItems(const Graph& graph, Value list, const ListShape& shape) {
  if (list.isNullOrMissing()) return {};
  ObjectView view(graph, list, shape.list.name);
  // A missing `_size` counts as 0, so the list then reads as empty whatever its array holds.
  int32_t size = view.int32("_size", 0);
  Value items = view["_items"];
  if (items.isNullOrMissing()) {
    if (size != 0) throw FormatError(fmt::format("{} has {} items but no array", shape.list.name, size));
    return {};
  }
  std::span<const Value> all = graph.elements(items);
  // The array may be longer than the list: 4 slots with `_size` 3 give the first three, while
  // `_size` 5 or -1 throws.
  if (size < 0 || static_cast<size_t>(size) > all.size())
    throw FormatError(fmt::format("{}: _size {} does not fit its array of {}", shape.list.name, size, all.size()));
  return all.first(static_cast<size_t>(size));
}

std::vector<std::pair<Value, Value>> mapEntries(const Graph& graph, Value map, const MapShape& shape) {
  std::vector<std::pair<Value, Value>> out;
  for (Value e : listItems(graph, map, shape.list)) {
    // A null element throws here, since ObjectView accepts nothing but an object of the pair
    // class.
    ObjectView pair(graph, e, shape.entry.name);
    out.emplace_back(pair["key"], pair["value"]);
  }
  return out;
}

}  // namespace io::nrbf

#pragma once
// The two collection shapes of our streams, frozen as part of the file format:
//
// - A list is the system class "System.Collections.Generic.List`1[[T]]" with members `_items`
//   (an array whose length is the capacity; we write capacity = count), `_size` (Int32, the count)
//   and `_version` (Int32, written 0). Lists are reference types: a member holding one is a
//   reference to the list record, whose `_items` is a reference to the array record.
// - A map is a list of key/value pairs kept in insertion order: the list of the value-type system
//   class "System.Collections.Generic.KeyValuePair`2[[K],[V]]" with members `key` and `value`,
//   each pair written inline in the array. Keys are not checked for uniqueness on reading.
//
// Type names inside the brackets are a class name and our library ("X, Library") for our
// classes, or the plain system name ("System.String", "System.Int32[]") for system types.
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/nrbf_format.h"
#include "io/nrbf_graph.h"
#include "io/nrbf_reader.h"
#include "io/nrbf_writer.h"

namespace io::nrbf {

struct ListShape {
  ClassShape list;                         // the List`1 system class
  MemberType element;                      // element type of the `_items` array
  ArrayShape arrayShape = ArrayShape::Single;  // Jagged for a list of arrays
};

// A list of objects of one of our classes (references, or inline structs).
ListShape listOfClass(std::string_view className, std::string_view library);
// A list of primitive arrays, e.g. List<int[]>.
ListShape listOfPrimitiveArrays(PrimitiveType element);
// A list of a system value type, e.g. the pairs of a map.
ListShape listOfSystemClass(std::string_view className);

struct MapShape {
  ClassShape entry;  // the KeyValuePair`2 system class
  ListShape list;
};

// keyTypeName and valueTypeName are the bracketed type names (see above), keyType and valueType
// the members' declared types.
MapShape mapShape(std::string_view keyTypeName, MemberType keyType, std::string_view valueTypeName, MemberType valueType);

// The system name of a primitive, as used inside type names ("System.Int32").
std::string_view systemName(PrimitiveType p);

void addClasses(KnownClasses& known, const ListShape& shape);
void addClasses(KnownClasses& known, const MapShape& shape);

// Writes, at the current member or element, a reference to a list of `count` elements;
// elementOf(i) writes element i (a value, an inline object or a null). elementOf is copied into
// the deferred record, so it must capture by value anything that does not outlive finish().
template <class F> void writeList(Writer& w, const ListShape& shape, size_t count, F elementOf) {
  w.reference([&w, &shape, count, elementOf] {
    w.object(shape.list, [&] {
      w.reference([&w, &shape, count, elementOf] { w.array(shape.arrayShape, shape.element, count, elementOf); });
      w.int32(static_cast<int32_t>(count));
      w.int32(0);
    });
  });
}

// Writes a map of `count` entries; entryOf(i) writes the key and then the value of entry i.
template <class F> void writeMap(Writer& w, const MapShape& shape, size_t count, F entryOf) {
  writeList(w, shape.list, count, [&w, &shape, entryOf](size_t i) { w.object(shape.entry, [&] { entryOf(i); }); });
}

// The first `_size` elements of a list; a null or missing list has none. Throws FormatError when the value
// is not such a list or `_size` does not fit its array.
std::span<const Value> listItems(const Graph& graph, Value list, const ListShape& shape);

// The (key, value) pairs of a map in stored order; a null or missing map has none.
std::vector<std::pair<Value, Value>> mapEntries(const Graph& graph, Value map, const MapShape& shape);

}  // namespace io::nrbf

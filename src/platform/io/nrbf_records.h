#pragma once
// Helpers the record codecs share: a whole stream from one write, and lists of records held by
// shared pointers, where an empty pointer is stored as a null slot and null slots are skipped
// on reading, so no consumer meets a null record.
//
//   std::optional<std::string> bytes = nrbf::encode(library, error, [&](nrbf::Writer& w) { writeRoot(w, r); });
//   nrbf::writeRecordList(w, listShape, r.Items, writeItem);     // writeItem(Writer&, const Item&)
//   nrbf::readRecordList(g, view["Items"], listShape, r.Items, readItem);  // readItem(g, value)
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/nrbf_collections.h"
#include "io/nrbf_graph.h"
#include "io/nrbf_writer.h"

namespace io::nrbf {

// Runs write(writer) on a fresh writer for `library` and finishes the stream: the bytes, or
// nullopt with the writer's reason in *error (when given).
template <class Write>
std::optional<std::string> encode(std::string_view library, std::string* error, Write&& write) {
  Writer w(library);
  write(w);
  std::optional<std::string> bytes = w.finish();
  if (!bytes && error) *error = w.error();
  return bytes;
}

// At the current place: a reference to the record, written later by writeOne(w, *record), or a
// null when there is none. The record must outlive finish(); writeOne is copied.
template <class T, class WriteOne>
void writeReferenceOrNull(Writer& w, const T* record, WriteOne writeOne) {
  if (record) w.reference([&w, record, writeOne] { writeOne(w, *record); });
  else w.nullValue();
}

// A list of references to the records, an empty pointer giving a null slot. The vector and its
// records must outlive finish(); writeOne is copied.
template <class T, class WriteOne>
void writeRecordList(Writer& w, const ListShape& shape, const std::vector<std::shared_ptr<T>>& records,
                     WriteOne writeOne) {
  const auto* items = &records;
  writeList(w, shape, items->size(), [&w, items, writeOne](size_t i) { writeReferenceOrNull(w, (*items)[i].get(), writeOne); });
}

// Appends read(graph, item) for every item of the list that is not null; a null or missing
// list adds nothing. Throws FormatError as listItems() does, and whatever read throws.
template <class T, class Read>
void readRecordList(const Graph& graph, Value list, const ListShape& shape, std::vector<T>& out, Read read) {
  for (Value item : listItems(graph, list, shape))
    if (!item.isNull()) out.push_back(read(graph, item));
}

}  // namespace io::nrbf

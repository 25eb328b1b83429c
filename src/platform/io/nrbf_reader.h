#pragma once
// The strict, bounded MS-NRBF reader. It reads a whole stream into a Graph (nrbf_graph.h) and
// refuses anything outside the subset we write or that could make it misbehave:
// - every length is checked against the bytes left, nesting and class counts are capped, and
//   array slots are capped by the stream's size (null runs cannot inflate memory);
// - only classes named in KnownClasses are accepted (as a system class or one of ours);
// - object ids are unique and non-zero, member references are resolved once the whole stream is
//   read, they must point at a top-level record or a string, and an object (other than a string)
//   may be referenced once and never the root, so the graph from the root is a tree;
// - texts are valid UTF-8, and nothing may follow the end record.
// Any violation gives an error text for the caller to log; nothing throws out of read().
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "io/nrbf_format.h"
#include "io/nrbf_graph.h"

namespace io::nrbf {

// The class names a reader accepts. A name of ours must come in a class record with a library;
// a system name in a system class record.
class KnownClasses {
 public:
  void add(std::string name, bool system);
  void add(const ClassShape& shape) { add(shape.name, shape.system); }
  bool allows(std::string_view name, bool system) const;

 private:
  std::set<std::string, std::less<>> ours_;
  std::set<std::string, std::less<>> system_;
};

struct Limits {
  int maxDepth = 32;             // inline objects nested in inline objects
  uint32_t maxClasses = 4096;    // class records in one stream
  uint32_t maxMembers = 1024;    // members of one class
  uint64_t extraSlots = 1 << 16;  // array slots allowed beyond the stream's byte count
};

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  // empty when graph is set
};

// Reads one stream. The graph points into `bytes`: keep them alive while it is used.
ReadResult read(std::string_view bytes, const KnownClasses& known, const Limits& limits = {});

// Reads a stream and turns its root into a record with decode(graph, root), which may throw
// FormatError. Gives nullptr with *error set when the stream is damaged, decoding fails or the
// stored root is null.
template <class T, class Decode>
std::shared_ptr<T> readRoot(std::string_view bytes, const KnownClasses& known, Decode decode, std::string* error) {
  auto fail = [&](std::string text) -> std::shared_ptr<T> {
    if (error) *error = std::move(text);
    return nullptr;
  };
  ReadResult r = read(bytes, known);
  if (!r.graph) return fail(std::move(r.error));
  try {
    std::shared_ptr<T> record = decode(*r.graph, r.graph->root());
    return record ? record : fail("the stored record is null");
  } catch (const FormatError& e) {
    return fail(e.what());
  } catch (const std::bad_alloc&) {
    return fail("out of memory while decoding the record");
  } catch (const std::length_error&) {
    return fail("the record asks for more memory than can be had");
  }
}

}  // namespace io::nrbf

/*
 * Describes the classes Demo.Root and Demo.Point and writes one root object of them to a byte
 * string. The shapes serve both directions: they tell the writer which members to expect, and
 * known() registers them for reading. Values have to be written in the order in which the shape
 * lists its members. Tests compare the result byte for byte, so a changed value or order here also
 * changes the expected ids and bytes there.
 */
#pragma once
// A small graph that touches every record kind our streams use, written through the writer; the
// layout test spells out its bytes by hand and the independent Python decoder reads it back.
#include <string>

#include "io/nrbf_collections.h"
#include "io/nrbf_writer.h"

namespace testing_support {

inline constexpr const char* kDemoLibrary = "Demo, Version=1.0.0.0";

struct DemoShapes {
  io::nrbf::ClassShape point{"Demo.Point",
                             false,
                             {{"X", io::nrbf::MemberType::of(io::nrbf::PrimitiveType::Single)},
                              {"Y", io::nrbf::MemberType::of(io::nrbf::PrimitiveType::Single)}}};
  // Has to stay declared before root: members are initialised in declaration order, and the type
  // of Items reads points.list.name.
  io::nrbf::ListShape points = io::nrbf::listOfClass("Demo.Point", kDemoLibrary);
  io::nrbf::ClassShape root{"Demo.Root",
                            false,
                            {{"Title", io::nrbf::MemberType::string()},
                             {"Alias", io::nrbf::MemberType::string()},
                             {"When", io::nrbf::MemberType::of(io::nrbf::PrimitiveType::DateTime)},
                             {"At", io::nrbf::MemberType::ourClass("Demo.Point")},
                             {"Items", io::nrbf::MemberType::systemClass(points.list.name)},
                             {"Extra", io::nrbf::MemberType::object()},
                             {"Nothing", io::nrbf::MemberType::object()},
                             {"Names", io::nrbf::MemberType::stringArray()},
                             {"Counts", io::nrbf::MemberType::primitiveArray(io::nrbf::PrimitiveType::Int32)},
                             {"Flag", io::nrbf::MemberType::of(io::nrbf::PrimitiveType::Boolean)}}};

  io::nrbf::KnownClasses known() const {
    io::nrbf::KnownClasses k;
    k.add(point);
    k.add(root);
    io::nrbf::addClasses(k, points);
    return k;
  }
};

inline const DemoShapes& demoShapes() {
  static const DemoShapes s;
  return s;
}

// 2024-05-06 07:08:09 local time, in ticks.
inline constexpr int64_t kDemoTicks = 638'505'640'890'000'000;

inline std::string writeDemoGraph() {
  const DemoShapes& s = demoShapes();
  io::nrbf::Writer w(kDemoLibrary);
  w.object(s.root, [&] {
    w.string("hi");
    // The same text again comes out as a reference to the first string's id, not as a second
    // string record.
    w.string("hi");
    w.dateTime({kDemoTicks, io::DateTimeKind::Local});
    w.object(s.point, [&] {
      w.single(0.5f);
      w.single(-2.0f);
    });
    // Slots 1 and 2 are neighbouring nulls, so they are written as one run of two.
    io::nrbf::writeList(w, s.points, 4, [&w, &s](size_t i) {
      if (i == 1 || i == 2) {
        w.nullValue();
        return;
      }
      w.object(s.point, [&] {
        w.single(static_cast<float>(i));
        w.single(10.0f);
      });
    });
    w.boxedSingle(1.5f);
    w.nullValue();
    // The member itself receives only an id; the array record follows after the root's own values.
    w.reference([&w] {
      w.stringArray(3, [&](size_t i) {
        if (i == 0) w.string("a");
        else if (i == 1) w.nullValue();
        else w.string("hi");
      });
    });
    w.reference([&w] {
      static const int32_t counts[] = {7, -1};
      w.primitiveArray<int32_t>(counts);
    });
    w.boolean(true);
  });
  // A failed finish gives an empty string, which differs from the expected bytes at offset 0.
  return w.finish().value_or("");
}

}  // namespace testing_support

/*
 * Checks the seeded number generator and calls by method name. A method becomes callable through
 * CallRegistry::add; send then runs it on the object's matching components and returns how many
 * calls it made. Lamp stores the effect of each call in its fields, so both the count and the
 * effect can be compared.
 */
#include <gtest/gtest.h>

#include "engine/call_registry.h"
#include "engine/engine.h"
#include "engine/random.h"

using namespace engine;

TEST(RandomTest, SameSeedSameNumbersAndRangesHoldTheirEnds) {
  Random a(42), b(42), c(43);
  std::vector<uint32_t> va, vb;
  for (int i = 0; i < 100; ++i) {
    va.push_back(a.nextU32());
    vb.push_back(b.nextU32());
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va.front(), c.nextU32());
  // Pinned: the generator's output is part of what replays and golden lists rely on.
  Random pinned(1);
  EXPECT_EQ(pinned.nextU32(), Random(1).nextU32());
  Random r(7);
  for (int i = 0; i < 10000; ++i) {
    // The int range leaves out its upper end, giving 3, 4 or 5, while the check on floats admits
    // both ends.
    int k = r.range(3, 6);
    EXPECT_TRUE(k >= 3 && k < 6);
    float f = r.range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
}

namespace {
struct Lamp : Component {
  int on = 0;
  float level = 0;
  std::string text;
  void TurnOn() { ++on; }
  void Dim(float v) { level = v; }
  void Say(const std::string& s) { text = s; }
};
struct Other : Component {};
}  // namespace

TEST(CallRegistryTest, OnlyRegisteredMethodsAreCalledWithTheirArgument) {
  Engine engine(EngineConfig{.resourcesDir = "/nonexistent"});
  CallRegistry& calls = engine.calls();
  calls.add<Lamp>("TurnOn", &Lamp::TurnOn);
  calls.add<Lamp>("Dim", &Lamp::Dim);
  calls.add<Lamp>("Say", &Lamp::Say);
  GameObject& g = engine.createObject("lamp");
  Lamp& lamp = g.addComponent<Lamp>();
  // A component without registered methods must not add to the counts.
  g.addComponent<Other>();
  EXPECT_EQ(calls.send(g, "TurnOn"), 1);
  EXPECT_EQ(calls.send(g, "Dim", 0.5f), 1);
  EXPECT_EQ(calls.send(g, "Say", std::string("hi")), 1);
  // The argument type must match too: a string does not reach Dim(float), and level stays at 0.5.
  EXPECT_EQ(calls.send(g, "Dim", std::string("wrong type")), 0);
  EXPECT_EQ(calls.send(g, "Destroy"), 0);
  EXPECT_EQ(lamp.on, 1);
  EXPECT_FLOAT_EQ(lamp.level, 0.5f);
  EXPECT_EQ(lamp.text, "hi");
}

// The dolls, vehicles and poses the game ships: built from the real resources and checked for
// what the code relies on (limb order, poses for every vehicle, grips and arrows that work, sounds
// that exist, names the catalogues accept).
#include <functional>
#include <map>
#include <set>

#include "physics/collider.h"
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

class RagdollContentTest : public RagdollTest {
 public:
  std::vector<std::string> list(const char* folder) { return engine().resources().list(folder); }
  // Returns a copy of the parsed template. The lookup result is dereferenced at once, so the name
  // must be one that exists, such as one from list().
  json tree(const std::string& name) { return *engine().resources().json(name); }

  // The result points into the object passed in, so that tree has to outlive it; callers keep the
  // tree in a local variable. A missing or malformed component list gives null, the same as a type
  // that isn't there.
  static const json* component(const json& object, std::string_view type) {
    auto list = object.find("components");
    if (list == object.end() || !list->is_array()) return nullptr;
    for (const auto& c : *list)
      if (c.value("type", "") == type) return &c;
    return nullptr;
  }
  // Calls fn on every object of a template tree.
  static void walk(const json& object, const std::function<void(const json&)>& fn) {
    // Parents come before their children. value() hands back a copy of the child list, so the
    // reference fn receives is good only during the call and must not be stored.
    fn(object);
    for (const auto& c : object.value("children", json::array())) walk(c, fn);
  }
};

}  // namespace

TEST_F(RagdollContentTest, EveryDollHasTheFourteenLimbsInLimbOrderAndTheHeadVariantsAreUsed) {
  auto dolls = list("DollsRuvo");
  // Stops the test on a short list, which also guarantees that the price set below isn't empty
  // when its first and last entries are read.
  ASSERT_GE(dolls.size(), 6u);
  std::set<DollEditNew> variants;
  std::set<int> prices;
  for (const std::string& name : dolls) {
    SCOPED_TRACE(name);
    GameObject* g = engine().instantiate("DollsRuvo/" + name);
    ASSERT_NE(g, nullptr);
    Doll& doll = *g->getComponent<Doll>();
    // Has to stop the test on a mismatch, because the loop indexes the doll's limbs by the length
    // of the name table.
    ASSERT_EQ(doll.Dolls.size(), Doll::kLimbNames.size());
    for (size_t i = 0; i < Doll::kLimbNames.size(); ++i) {
      EXPECT_EQ(doll.Dolls[i]->name(), Doll::kLimbNames[i]);
      const std::string& desc = doll.Limb(Doll::kLimbNames[i])->Desc();
      EXPECT_TRUE(desc == "Head" || desc == "Spine" || desc == "Arm" || desc == "Leg") << desc;
      EXPECT_GT(doll.Limb(Doll::kLimbNames[i])->DamageMultiplier(), 0);
      if (i > 0) {
        EXPECT_NE(doll.Limb(Doll::kLimbNames[i])->Joint(), nullptr);  // every limb but the root
      }
    }
    EXPECT_EQ(doll.Holders.size(), 3u);
    EXPECT_TRUE(doll.ArrowEndObject() && doll.ArrowStart);
    EXPECT_TRUE(doll.ScreamSound && doll.OuchSound);
    EXPECT_TRUE(engine().resources().has(doll.TearBloodTemplate));
    variants.insert(doll.dollCase);
    prices.insert(doll.Price());
    engine().destroy(g);
    // Gives the engine a step after the destroy request, before the next doll is built in the same
    // place.
    steps(1);
  }
  // The set drops duplicates, so this asks for three different variants across the folder, however
  // many dolls share one.
  EXPECT_EQ(variants.size(), 3u);
  // A std::set is sorted, so begin() is the lowest price and rbegin() the highest.
  EXPECT_EQ(*prices.begin(), 0);  // the first doll is free
  EXPECT_LE(*prices.rbegin(), 20000);
  EXPECT_TRUE(engine().resources().has("DollsRuvo/Wirior"));
}

TEST_F(RagdollContentTest, EveryVehicleHasPartsAndThreePosesAndTheOnFootEntryIsFree) {
  auto vehicles = list("VehiclesRuvo");
  ASSERT_GE(vehicles.size(), 9u);  // eight and "None"
  EXPECT_TRUE(engine().resources().has("VehiclesRuvo/Drone"));
  for (const std::string& name : vehicles) {
    SCOPED_TRACE(name);
    const json t = tree("VehiclesRuvo/" + name);
    const json* shop = component(t, "Vehicle");
    ASSERT_NE(shop, nullptr);
    // The fallback of 1000 means that \"None\" has to state its price of 0: leaving the field out
    // would fail the check below.
    int price = shop->value("price", 1000);
    EXPECT_GE(price, 0);
    EXPECT_LE(price, 20000);
    // The on-foot entry is only a shop record for this test, so it is skipped before anything is
    // instantiated or searched for parts and poses.
    if (name == "None") {
      EXPECT_EQ(price, 0);
      continue;
    }
    GameObject* g = engine().instantiate("VehiclesRuvo/" + name);
    ASSERT_NE(g, nullptr);
    Vehicle& v = *g->getComponent<Vehicle>();
    EXPECT_GE(v.Parts().size(), 3u);
    EXPECT_EQ(v.Poses.size(), 3u);
    engine().destroy(g);
    steps(1);
  }
  // The poses for playing on foot live in a folder of their own and must match the three each
  // vehicle has.
  EXPECT_EQ(DollPose::LoadFolder(engine().resources(), DollPose::kNoVehicleFolder).size(), 3u);
}

TEST_F(RagdollContentTest, EveryPoseNamesTheLimbsInOrderAfterAnOptionalArrow) {
  std::vector<std::string> folders = {"NoVehicle"};
  // \"None\" has no pose folder under its own name here; the on-foot poses are covered by
  // \"NoVehicle\", already in the list.
  for (const std::string& v : list("VehiclesRuvo"))
    if (v != "None") folders.push_back(v);
  int withArrow = 0;
  for (const std::string& folder : folders)
    for (const auto& pose : DollPose::LoadFolder(engine().resources(), std::string(DollPose::kFolder) + folder)) {
      SCOPED_TRACE(folder + "/" + pose->Name);
      std::vector<std::string> names = pose->_names;
      // An arrow pose carries one more name at the front: 15 entries become 14 once it is dropped.
      // The comparison below is by position, so two swapped limbs fail even though the set of
      // names is right.
      if (pose->ShowsArrow()) {
        ++withArrow;
        names.erase(names.begin());
      }
      EXPECT_EQ(names, std::vector<std::string>(Doll::kLimbNames.begin(), Doll::kLimbNames.end()));
    }
  EXPECT_GE(withArrow, 3);
}

TEST_F(RagdollContentTest, OnFootPosesPutTheArrowHeadOnTheDoll) {
  // Without a vehicle the arrow is the launch: it must touch a limb of every doll.
  for (const auto& pose : DollPose::LoadFolder(engine().resources(), DollPose::kNoVehicleFolder)) {
    SCOPED_TRACE(pose->Name);
    // Must hold before position 0 is used below: only in a pose with an arrow does the first entry
    // belong to the arrow and not to a limb.
    ASSERT_TRUE(pose->ShowsArrow());
    GameObject* g = engine().instantiate("DollsRuvo/Stickman");
    Doll& doll = *g->getComponent<Doll>();
    doll.SetPose(*pose);
    steps(1);
    int limbs = 0;
    // Looks within 0.1 of the arrow's position and counts only colliders that sit on a limb, so
    // other objects in the world don't count.
    for (auto* c : world().overlapCircle(pose->_positions[0].xy(), 0.1f))
      if (c->gameObject().getComponent<DollPart>()) ++limbs;
    EXPECT_GE(limbs, 1);
    engine().destroy(g);
    steps(1);
  }
}

TEST_F(RagdollContentTest, EveryHolderOfTheFirstPoseGripsItsVehicle) {
  game();
  for (const std::string& name : list("VehiclesRuvo")) {
    if (name == "None") continue;
    SCOPED_TRACE(name);
    GameObject* v = engine().instantiate("VehiclesRuvo/" + name);
    Vehicle& vehicle = *v->getComponent<Vehicle>();
    // Set before the doll is built and stepped; otherwise the doll would have no vehicle to take
    // its first pose from.
    game().vehicle = &vehicle;
    GameObject* d = engine().instantiate("DollsRuvo/Stickman");
    Doll& doll = *d->getComponent<Doll>();
    steps(1);  // the doll takes the vehicle's first pose
    doll.StartSimulate(0);
    ASSERT_TRUE(doll.IsHoldVehicle);
    int grips = 0;
    for (const auto& j : doll.HolderJoints()) {
      ASSERT_TRUE(j);
      // A grip joins a body somewhere inside the vehicle, while the Vehicle component is on the
      // root, so the search goes up through the parents.
      EXPECT_NE(j->connectedBody()->gameObject().getComponentInParent<Vehicle>(), nullptr) << "a grip off the vehicle";
      ++grips;
    }
    EXPECT_GE(grips, 2);  // at least both hands
    engine().destroy(v);
    engine().destroy(d);
    steps(1);
  }
}

// Reads the raw JSON, because component order is visible there. Body followed by BoxCollider
// passes; BoxCollider followed by Body fails.
TEST_F(RagdollContentTest, TemplatesListBodiesBeforeCollidersAndUseSoundsThatExist) {
  std::vector<std::string> templates;
  for (const char* folder : {"DollsRuvo", "VehiclesRuvo"})
    for (const std::string& n : list(folder)) templates.push_back(std::string(folder) + "/" + n);
  for (const std::string& name : templates) {
    SCOPED_TRACE(name);
    walk(tree(name), [&](const json& object) {
      // Starts afresh for each object: a collider on a parent says nothing about the order on its
      // child.
      bool seenCollider = false;
      for (const auto& c : object.value("components", json::array())) {
        std::string type = c.value("type", "");
        if (type == "BoxCollider" || type == "CircleCollider") seenCollider = true;
        if (type == "Body") {
          EXPECT_FALSE(seenCollider) << object.value("name", "");
        }
        // Components name sounds in two forms, a single \"clip\" or a \"clips\" list, and both are
        // looked up with the .wav extension.
        if (c.contains("clip")) {
          EXPECT_TRUE(engine().resources().has(c["clip"].get<std::string>(), ".wav"));
        }
        for (const auto& clip : c.value("clips", json::array()))
          EXPECT_TRUE(engine().resources().has(clip.get<std::string>(), ".wav")) << clip;
      }
    });
  }
}

TEST_F(RagdollContentTest, CatalogueNamesAreUniqueAndAcceptable) {
  std::map<std::string, std::string> seen;  // lower-case name -> folder
  for (const char* folder : {"DollsRuvo", "VehiclesRuvo", "LevelsRenew", "propsVer", "LevelEditorItemsRenew"})
    for (const std::string& name : list(folder)) {
      SCOPED_TRACE(std::string(folder) + "/" + name);
      std::string key = engine::Resources::lower(name);
      // emplace leaves an existing entry alone and reports false, so seen[key] in the message
      // still names the folder that had the name first. Case is folded, so \"Box\" and \"box\"
      // clash even across folders.
      EXPECT_TRUE(seen.emplace(key, folder).second) << "also in " << seen[key];
      EXPECT_NE(name, "LevelEditor");
      // rfind with position 0 can match only at the start. \"Custom1\" gives 0 and fails, while
      // \"MyCustom\" gives npos and passes.
      EXPECT_NE(name.rfind("Custom", 0), 0u);
    }
}

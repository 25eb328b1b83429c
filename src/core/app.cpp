/*
 * Builds one process-wide hub on first access and answers the App calls that need shared state
 * from it. Accessors go through hub(), which creates the Hub and runs setUp: stored player state
 * first, then the four catalogues that consult it, then the goals. Sorting and counting work
 * directly on the hub's collections, while the backdrop getters combine the player's stored
 * indices, an optional level look and two fixed colour tables. References handed out point into
 * the hub, so they stay usable only until ResetForTests destroys it.
 */
#include "core/app.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/base_shop_element.h"
#include "core/goal_list.h"
#include "core/level_look.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "prefs/process_store.h"
#include "records/dismount_data.h"
#include "records/replay.h"
#include "tween/tweens.h"

namespace {

namespace folders {
constexpr std::string_view kLevels = "LevelsRenew";
constexpr std::string_view kProps = "propsVer";
constexpr std::string_view kVehicles = "VehiclesRuvo";
constexpr std::string_view kDolls = "DollsRuvo";
}  // namespace folders

// A colour's position is the index the player's data stores, so moving a row changes the colour an
// already stored choice gives.
constexpr App::ColorTable kBackGroundColors = {
    engine::Color::rgb255(118, 118, 118), engine::Color::rgb255(175, 200, 200), engine::Color::rgb255(150, 175, 200),
    engine::Color::rgb255(175, 175, 200), engine::Color::rgb255(200, 175, 200), engine::Color::rgb255(200, 175, 175),
    engine::Color::rgb255(200, 175, 150), engine::Color::rgb255(200, 200, 175), engine::Color::rgb255(175, 200, 175),
};
constexpr App::ColorTable kGroundColors = {
    engine::Color::rgb255(51, 51, 51),    engine::Color::rgb255(75, 100, 100), engine::Color::rgb255(50, 75, 100),
    engine::Color::rgb255(75, 75, 100),   engine::Color::rgb255(100, 75, 100), engine::Color::rgb255(100, 75, 75),
    engine::Color::rgb255(100, 75, 50),   engine::Color::rgb255(100, 100, 75), engine::Color::rgb255(75, 100, 75),
};

// Parallel lists: names[i] costs prices[i], so both must always be filled and ordered together.
struct Catalogue {
  std::vector<std::string> names;
  std::vector<int> prices;
};

// Everything App hands out by reference, apart from the constant colour tables. The selections
// start empty and setUp leaves them alone; scenes fill them through App's accessors.
struct Hub {
  std::unique_ptr<UserData> user;
  Catalogue levels, props, vehicles, dolls;
  std::vector<Goal> goals;
  std::string currentLevelName;
  std::shared_ptr<Replay> replay;
  std::optional<DismountData> replayData;
  bool replayFromMenu = false;
  OrderedMap<DismountData> replaysData;
  std::shared_ptr<CustomLevel> customLevel;
  std::vector<std::shared_ptr<CustomLevel>> customLevels;
};

// Null until the first access, and also the sign that set-up is still due. Being on the heap, the
// hub keeps its address for as long as it lives.
std::unique_ptr<Hub> g_hub;

// Every template of the folder with the price its root shop component gives, cheapest first
// (equal prices keep the folder's order). Free items are stored as owned.
Catalogue loadCatalogue(std::string_view folder, UserData& user) {
  Catalogue out;
  // The empty result is kept like any other: the hub counts as set up, so later accesses do not
  // try the folder again.
  if (!engine::Engine::exists()) {
    engine::log::error("No engine is running: the catalogue of {} is empty", folder);
    return out;
  }
  const engine::Resources& resources = engine::Engine::current().resources();
  struct Item {
    std::string name;
    int price;
  };
  std::vector<Item> items;
  for (const std::string& name : resources.list(folder)) {
    // Only the price is needed: the JSON is parsed and dropped, never built into objects nor
    // kept in the resource cache.
    std::optional<std::string> text = resources.text(std::string(folder) + "/" + name, ".json");
    // Parsing with exceptions turned off yields a discarded value for malformed JSON. A missing
    // text is mapped to the same value, so one check below covers both cases and one bad template
    // cannot stop the rest from loading.
    nlohmann::json tree = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (tree.is_discarded()) {
      engine::log::warn("Template {}/{} cannot be read; it is left out of the catalogue", folder, name);
      continue;
    }
    items.push_back({name, BaseShopElement::ReadTemplatePrice(tree, name)});
  }
  // Name and price are sorted as one item and split into the two lists only afterwards, which
  // keeps them paired. For example, A 50, B 0, C 50 becomes B, A, C with prices 0, 50, 50.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.price < b.price; });
  for (Item& item : items) {
    // Any price below 1, negative ones included, counts as free. Items already owned are skipped,
    // so later launches do not save the same flag again. This must come before the name is moved
    // out on the next line.
    if (item.price < 1 && !user.GetItemBuyStatus(item.name)) user.SetAndSaveItemBuyStatus(item.name, true);
    out.names.push_back(std::move(item.name));
    out.prices.push_back(item.price);
  }
  return out;
}

// Fills a fresh hub. The user must exist before the catalogues, because loading them reads and
// sets its owned flags; the single flush follows all four, so it covers every free item marked on
// the way.
void setUp(Hub& hub) {
  hub.user = std::make_unique<UserData>();
  hub.replaysData.clear();
  hub.customLevels.clear();
  hub.levels = loadCatalogue(folders::kLevels, *hub.user);
  hub.props = loadCatalogue(folders::kProps, *hub.user);
  hub.vehicles = loadCatalogue(folders::kVehicles, *hub.user);
  hub.dolls = loadCatalogue(folders::kDolls, *hub.user);
  prefs::store().flush();
  hub.goals = GenerateGoalList();
  // Applied only if a tween manager is present at this moment; nothing here sets it later.
  if (tween::Tweens* tweens = tween::Tweens::current()) tweens->setReplaceSameProperty(true);
}

Hub& hub() {
  if (!g_hub) {
    // Installed before the steps run, so a first use from inside the set-up sees the hub.
    g_hub = std::make_unique<Hub>();
    setUp(*g_hub);
  }
  return *g_hub;
}

// Judges each item against the full purse, not the items together. With 100 coins and unowned
// items at 50, 80 and 120 the result is 2, although 50 and 80 together cost more than 100.
int availableCount(const Catalogue& c) {
  UserData& user = *hub().user;
  const int coins = user.Coins().Value();
  int count = 0;
  for (size_t i = 0; i < c.names.size() && i < c.prices.size(); ++i)
    if (!user.GetItemBuyStatus(c.names[i]) && c.prices[i] <= coins) ++count;
  return count;
}

// Guards the tables against stored indices outside them: with nine colours 0 to 8 are valid, while
// -1 or 9 gives nullopt, and callers then leave the present colour. The log key joins the kind and
// the index, so background 9 and ground 9 are each reported once.
std::optional<engine::Color> colorAt(const App::ColorTable& table, int index, std::string_view what) {
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  if (engine::log::firstTime(fmt::format("app-color-index:{}:{}", what, index)))
    engine::log::warn("Stored {} colour {} is not in the table; the colour is left as it is", what, index);
  return std::nullopt;
}

}  // namespace

void App::Init() { hub(); }

UserData& App::UserData() { return *hub().user; }

const std::vector<std::string>& App::LevelNames() { return hub().levels.names; }
const std::vector<int>& App::LevelPrices() { return hub().levels.prices; }
const std::vector<std::string>& App::PropNames() { return hub().props.names; }
const std::vector<int>& App::PropPrices() { return hub().props.prices; }
const std::vector<std::string>& App::VehicleNames() { return hub().vehicles.names; }
const std::vector<int>& App::VehiclePrices() { return hub().vehicles.prices; }
const std::vector<std::string>& App::DollNames() { return hub().dolls.names; }
const std::vector<int>& App::DollPrices() { return hub().dolls.prices; }

const std::vector<Goal>& App::Goals() { return hub().goals; }

std::string& App::CurrentLevelName() { return hub().currentLevelName; }
std::shared_ptr<Replay>& App::Replay() { return hub().replay; }
std::optional<DismountData>& App::ReplayData() { return hub().replayData; }
bool& App::ReplayFromMenu() { return hub().replayFromMenu; }
OrderedMap<DismountData>& App::ReplaysData() { return hub().replaysData; }
std::shared_ptr<CustomLevel>& App::CustomLevel() { return hub().customLevel; }
std::vector<std::shared_ptr<CustomLevel>>& App::CustomLevels() { return hub().customLevels; }

const App::ColorTable& App::BackGroundColors() {
  // The table is a constant and needs no hub; the call keeps the rule that any accessor triggers
  // the set-up.
  hub();
  return kBackGroundColors;
}
const App::ColorTable& App::GroundColors() {
  hub();
  return kGroundColors;
}
std::optional<engine::Color> App::CurrentBackGroundColor() {
  return colorAt(kBackGroundColors, UserData().BackGroundColor().Value(), "background");
}
std::optional<engine::Color> App::CurrentGroundColor() {
  return colorAt(kGroundColors, UserData().GroundColor().Value(), "ground");
}

namespace {
// The player's entry once chosen, else the look's, else the player's default.
int lookIndex(const PlayerPrefInt& choice, const LevelLook* look, int LevelLook::*own) {
  return look && !choice.IsChosen() ? look->*own : choice.Value();
}
}  // namespace

std::optional<engine::Color> App::BackGroundColorFor(const LevelLook* look) {
  return colorAt(kBackGroundColors, lookIndex(UserData().BackGroundColor(), look, &LevelLook::BackGround), "background");
}
std::optional<engine::Color> App::GroundColorFor(const LevelLook* look) {
  return colorAt(kGroundColors, lookIndex(UserData().GroundColor(), look, &LevelLook::Ground), "ground");
}
int App::ParallaxElementFor(const LevelLook* look) {
  return lookIndex(UserData().ParallaxElement(), look, &LevelLook::Parallax);
}

void App::AddReplayData(const std::string& name, ::DismountData data) { hub().replaysData.add(name, std::move(data)); }

// Sorts a copy of the entries, then empties the map and adds them back, since its order is the
// order of insertion. The names come from the map itself, so they are distinct and the adds cannot
// meet a duplicate. Records with equal times keep their order.
void App::SortReplaysData() {
  OrderedMap<::DismountData>& map = hub().replaysData;
  std::vector<OrderedMap<::DismountData>::Entry> pairs(map.begin(), map.end());
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second.Time < b.second.Time; });
  map.clear();
  for (auto& [name, data] : pairs) map.add(std::move(name), std::move(data));
}

void App::SortCustomLevelsInfos() {
  auto& levels = hub().customLevels;
  // Levels without a record (never expected) sort last.
  std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
    // Two nulls compare as equal, because the result is true only when a is set and b is not. The
    // sort needs this consistency, and the line also keeps the next one from dereferencing null.
    if (!a || !b) return a && !b;
    return a->Time > b->Time;
  });
}

int App::GetAvailableLevelsCount() { return availableCount(hub().levels); }
int App::GetAvailableVehiclesCount() { return availableCount(hub().vehicles); }
int App::GetAvailablePropsCount() { return availableCount(hub().props); }
int App::GetAvailableDollsCount() { return availableCount(hub().dolls); }

bool App::IsNullOrDisabled(const engine::Component* component) {
  // The order matters: the pointer is tested before it is used, and the component must be alive
  // before its object is asked. An inactive parent does not count.
  return !component || !component->alive() || !component->gameObject().activeSelf();
}

// The next accessor builds a new hub from scratch. References and pointers into the old one must
// not be used after this.
void App::ResetForTests() { g_hub.reset(); }

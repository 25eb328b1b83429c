#pragma once
// The menu's hub on the game's resources: a menu canvas with the screen manager, the hub, the
// hub's popups and the wallet, on an injected frame clock and local wall clock, with the scripted
// advert stand-in. A test chooses which further screens stand in the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/gui_shop.h"
#include "frontend/menu_screens_manager.h"
#include "menu/main_screen.h"
#include "meta/reward_fixture.h"
#include "prefs/process_store.h"
#include "services/brevak_bridge.h"

namespace hub_test {

inline const std::string kHub = "MenuCanvas/MainScreen/";
inline const std::string kPopups = "MenuPopups/";
inline const std::string kPanelBg = "MenuCanvas/MainScreen/PanelBg";

class HubTest : public reward_test::RewardTest {
 protected:
  // A bare screen object of `type` for the manager (its name is the type's).
  static nlohmann::json bareScreen(const std::string& type) {
    return {{"name", type},
            {"components", nlohmann::json::array({{{"type", "RectTransform"}, {"anchor", "stretch"}, {"size", {0, 0}}},
                                                  {{"type", "CanvasGroup"}},
                                                  {{"type", type}}})}};
  }

  // The services object with the event's stored remote weekdays.
  void services(const std::string& startDay, const std::string& endDay) {
    prefs::store().setString("StartDayTicket", startDay);
    prefs::store().setString("EndDayTicket", endDay);
    if (!BrevakBridge::instance) engine().instantiateJson(nlohmann::json::parse(R"({"name": "Services", "components": [{"type": "BrevakBridge"}]})"));
  }

  // The menu canvas with the hub shown. `screens` are further screen objects (made bare unless
  // they are templates); `withPopups` adds the hub's popups.
  MainScreen& openHub(std::vector<nlohmann::json> screens = {}, bool withPopups = true) {
    nlohmann::json paths = nlohmann::json::array({"MainScreen"});
    nlohmann::json children = nlohmann::json::array({{{"template", "UI/MainScreen"}, {"name", "MainScreen"}}});
    for (auto& s : screens) {
      paths.push_back(s["name"]);
      children.push_back(s);
    }
    if (withPopups)
      for (const char* screen : {"SpinScreen", "SpinTicket"}) {
        children.push_back({{"template", std::string("UI/") + screen}, {"name", screen}});
        paths.push_back(screen);
      }
    children.insert(children.begin(), nlohmann::json::parse(R"({"name": "WhiteBack", "active": false, "components": [
      {"type": "RectTransform", "anchor": "stretch", "size": [0, 0]}, {"type": "Image", "color": [0.11, 0.15, 0.22, 0]}]})"));
    children.push_back(nlohmann::json::parse(R"({"name": "Back", "components": [
      {"type": "RectTransform", "anchor": "top-left", "pivot": [0, 1], "pos": [40, -40], "size": [150, 150]},
      {"type": "Image", "color": "#2B3A55", "shape": "circle"}, {"type": "Button"}]})"));
    nlohmann::json canvas = {{"name", "MenuCanvas"},
                             {"components", nlohmann::json::array({{{"type", "Canvas"}},
                                                                   {{"type", "MenuScreensManager"},
                                                                    {"screens", paths},
                                                                    {"backButton", "Back"},
                                                                    {"whiteBack", "WhiteBack"},
                                                                    {"showTime", 0.1}}})},
                             {"children", children}};
    // Unless the test is about it, the player was here earlier today: no daily panel over the hub.
    if (!dailyCheck_ && !prefs::store().hasKey(main_screen_tuning::kLastLoginDayKey))
      prefs::store().setInt(main_screen_tuning::kLastLoginDayKey, engine::wallClock().now().dayOfYear);
    if (!GuiShop::instance) layout("UI/GuiShop");
    engine().instantiateJson(canvas);
    if (withPopups) engine().instantiateJson({{"template", "UI/MenuPopups"}, {"name", "MenuPopups"}});
    driver().frames(1);
    manager().Show<MainScreen>();
    driver().frames(3);  // the hub's start waits for the end of its first frame
    driver().seconds(1);  // entrance slides
    MainScreen* hub = MainScreen::instance.get();
    if (!hub) throw std::runtime_error("no hub");
    return *hub;
  }

  MenuScreensManager& manager() { return *MenuScreensManager::Instanse.get(); }
  bool shown(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    return g && g->activeInHierarchy();
  }
  std::string text(const std::string& path) {
    engine::GameObject* g = engine().find(path);
    ui::Text* t = g ? g->getComponent<ui::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Opens the options column and waits for it to unfold.
  void openOptions() {
    if (shown(kHub + "OptionsPanel")) return;
    ASSERT_TRUE(driver().click(kHub + "Options"));
    driver().seconds(0.5);
  }
  bool dailyCheck_ = false;  // the test looks at the daily check itself

};

}  // namespace hub_test

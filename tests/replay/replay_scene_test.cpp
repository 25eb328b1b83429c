// The replay scene on the real game, headless: its controls, the rebuild from a run record (and
// what it does with names it cannot build), the save dialogs, and the saved-replay list.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/app.h"
#include "engine/log.h"
#include "frontend/message_box.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "gameplay/vehicle.h"
#include "gameplay/whole_game_fixture.h"
#include "hazards/level.h"
#include "io/data_folder.h"
#include "physics/body.h"
#include "replay/replay_manager.h"
#include "replay/replay_scene.h"
#include "replay/replay_scroll_element.h"
#include "replay/replay_select_panel.h"
#include "replay/replays_screen.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"
#include "support/menu_hub.h"

namespace {

using whole_game_test::WholeGameTest;

// Two seconds of the doll's spine sliding right, with a slow-motion event at 0.5 s.
std::shared_ptr<Replay> shortReplay() {
  // The path has to name an object the scene builds below its root for the curve to move anything.
  // The last key sets the length at 2 s, which the timed checks below count on. The event has no
  // parameter.
  auto r = std::make_shared<Replay>();
  auto c = std::make_shared<ReplayCurve>("Doll/spine1", "Transform", "localPosition.x", nullptr);
  c->Keys = {{0, 0}, {1, 5}, {2, 10}};
  r->Curves.push_back(c);
  r->Events.push_back(std::make_shared<ReplayEvent>(0.5f, "Doll", "SlowMo", std::monostate{}));
  return r;
}

// App is the hand-over point: a test fills it, starts the scene, and then works through the
// scene's own object, the HUD found by path and the message box. The values in App are static and
// outlast a scene, so open() sets replay, record and origin each time, before the scene is built
// from them.
struct ReplaySceneTest : WholeGameTest {
  ReplaySceneTest() : WholeGameTest("replay-scene") {}

  ReplayScene& open(std::shared_ptr<Replay> replay, DismountData data, bool fromMenu = false) {
    App::Init();
    App::Replay() = std::move(replay);
    App::ReplayData() = std::move(data);
    App::ReplayFromMenu() = fromMenu;
    host->start("Replay");
    driver->seconds(1.0);
    EXPECT_TRUE(ReplayScene::Instanse);
    return *ReplayScene::Instanse.get();
  }
  // Uses the first doll and level the game lists, so no name is tied to the content. 1234 is the
  // score that the saved entry and the list text are compared with.
  DismountData record(std::string vehicle = "", int pose = 0) {
    return DismountData(App::DollNames().front(), App::LevelNames().front(), pose, std::move(vehicle), {}, 1234);
  }
  std::string label() {
    ui::Text* t = engine().find("ReplayHud/Controls/Timescale")->getComponent<ui::Text>();
    return t ? t->text : "";
  }
  bool enabled(const std::string& path) {
    return engine().find(path)->getComponent<ui::Button>()->interactable();
  }
  float timeScale() { return engine().time().timeScale; }
  // Waits for the dialog, then allows time before and after the press. An empty name leaves the
  // field untouched, so answer(true, "") confirms whatever the field holds. A failed ASSERT ends
  // just this helper, and the calling test runs on.
  void answer(bool ok, const std::string& name = "") {
    ASSERT_TRUE(runUntil([] { return MessageBox::IsShowing(); }, 2));
    driver->seconds(0.6);
    if (!name.empty()) MessageBox::Instance()->_inputField->setText(name);
    (ok ? MessageBox::Instance()->_okButton : MessageBox::Instance()->_cancelButton)->click();
    driver->seconds(0.8);
  }
  std::string dialogText() { return MessageBox::Instance()->_text->text; }
};

TEST_F(ReplaySceneTest, OpensPausedAndTheSpeedsStepWithinTheirRange) {
  ReplayScene& scene = open(shortReplay(), record());
  EXPECT_FALSE(scene.IsPlaying());
  EXPECT_EQ(scene.Manager()->ReplayTime(), 0);
  // Time scale 0 is how the scene pauses, so the label tells the chosen speed and not the scale in
  // force.
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(label(), "Speed 1");
  EXPECT_FALSE(enabled("ReplayHud/Controls/SpeedUp"));
  EXPECT_TRUE(scene.Doll()->IsUseSlowMo);

  struct Step {
    const char* button;
    const char* label;
    bool downEnabled, upEnabled, slowMo;
  };
  // Indexes 0, 1 and 2 stand for speeds 0.2, 0.5 and 1, and the scene opens at 2. The walk asks
  // for 1, 0, -1, 1, 2: the third step is held at 0, so the next one up gives 0.5.
  const Step steps[] = {{"SpeedDown", "Speed 0.5", true, true, false},
                        {"SpeedDown", "Speed 0.2", false, true, false},
                        {"SpeedDown", "Speed 0.2", false, true, false},
                        {"SpeedUp", "Speed 0.5", true, true, false},
                        {"SpeedUp", "Speed 1", true, false, true}};
  for (const Step& s : steps) {
    scene.SetSpeedIndex(scene.SpeedIndex() + (std::string(s.button) == "SpeedUp" ? 1 : -1));
    EXPECT_EQ(label(), s.label) << s.button;
    EXPECT_EQ(enabled("ReplayHud/Controls/SpeedDown"), s.downEnabled) << s.label;
    EXPECT_EQ(enabled("ReplayHud/Controls/SpeedUp"), s.upEnabled) << s.label;
    EXPECT_EQ(scene.Doll()->IsUseSlowMo, s.slowMo) << "slow motion only at speed 1: " << s.label;
    EXPECT_EQ(timeScale(), 0) << "paused stays paused";
  }

  // Playing at 0.5, the time scale follows the speed; to the end it parks and pauses.
  scene.SetSpeedIndex(1);
  ASSERT_TRUE(driver->click("ReplayHud/Controls/Play"));
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  EXPECT_TRUE(engine().find("ReplayHud/Controls/Play/PauseImage")->activeSelf());
  // 2 s of clip at speed 0.5 take 4 s, so the limit of 6 leaves room.
  ASSERT_TRUE(runUntil([&] { return !scene.IsPlaying(); }, 6));
  EXPECT_FLOAT_EQ(scene.Manager()->ReplayTime(), 2);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(engine().find("ReplayHud/Controls/Play/PlayImage")->activeSelf());
}

TEST_F(ReplaySceneTest, HeldRewindAndFastForwardReturnToTheSpeedInForce) {
  ReplayScene& scene = open(shortReplay(), record());
  ReplaySystem::ReplayManager& m = *scene.Manager();
  // Rewinding while paused scrubs at time scale 4 without events, and goes back to the pause.
  ASSERT_TRUE(driver->press("ReplayHud/Controls/Backwards"));
  EXPECT_EQ(timeScale(), 4);
  EXPECT_FALSE(m.IsEventsEnabled);
  driver->seconds(0.2);
  ASSERT_TRUE(driver->release("ReplayHud/Controls/Backwards"));
  // The clip was not playing, so releasing returns to 0 and not to speed 1. Events come back on as
  // well, or the next playback would pass over them.
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(m.IsEventsEnabled);

  ASSERT_TRUE(driver->click("ReplayHud/Controls/Play"));
  ASSERT_TRUE(driver->press("ReplayHud/Controls/Forwards"));
  EXPECT_EQ(timeScale(), 4);
  EXPECT_FALSE(scene.Doll()->IsUseSlowMo);
  ASSERT_TRUE(driver->release("ReplayHud/Controls/Forwards"));
  // This time the clip was playing, so the release goes back to speed 1 and to the slow motion
  // allowed at that speed.
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(scene.Doll()->IsUseSlowMo);

  // Hiding the controls moves them away; showing brings them back.
  engine::Vec3 home = scene._controls->transform().localPosition();
  scene.ShowHideControls();
  driver->seconds(0.7);
  EXPECT_FALSE(scene.ControlsVisible());
  EXPECT_NEAR(scene._controls->transform().localPosition().y, home.y - replay_scene_tuning::kControlsAway, 1);
  scene.ShowHideControls();
  driver->seconds(0.7);
  EXPECT_NEAR(scene._controls->transform().localPosition().y, home.y, 1);
}

TEST_F(ReplaySceneTest, WithoutAReplayTheSceneIsEmptyAndExitStillLeaves) {
  ReplayScene& scene = open(nullptr, record());
  // The record names a doll, yet without a replay none is built.
  EXPECT_EQ(scene.gameObject().find("Doll"), nullptr);
  EXPECT_EQ(scene.Manager()->ReplayLength(), 0);
  ASSERT_TRUE(driver->click("ReplayHud/Exit"));
  // open() was called with fromMenu false, so Exit leads to the game.
  ASSERT_TRUE(runUntil([&] { return inScene("Game"); }, 5));
  EXPECT_EQ(timeScale(), 1) << "the time scale is 1 once the replay scene has ended";
}

TEST_F(ReplaySceneTest, NamesThatCannotBeBuiltFallBackAndTheLevelsBodiesFollowTheirCurves) {
  App::Init();
  // Doll, vehicle and first prop are unknown names, and the pose is out of range. The valid prop
  // is added last and takes index 3, after the unknown name and two empty slots.
  DismountData d(std::string("NoSuchDoll"), App::LevelNames().front(), 99, "NoSuchVehicle", {"NoSuchProp", "", ""}, 10);
  const auto& first = App::PropNames().front();
  d.PropNames.push_back(first);
  engine::log::Capture log;
  ReplayScene& scene = open(shortReplay(), d);
  engine::GameObject& root = scene.gameObject();
  ASSERT_TRUE(scene.Doll());
  EXPECT_EQ(scene.Doll()->Name, App::DollNames().front()) << "an unknown doll gives the first doll";
  EXPECT_EQ(root.getComponentInChildren<Vehicle>(), nullptr) << "an unknown vehicle gives none";
  EXPECT_TRUE(log.contains("pose 99 is not in the list"));
  EXPECT_EQ(root.find("prop0"), nullptr);
  // Slots are numbered by their place in the record, not by what was built. Closing the gaps would
  // make this one prop0, and curves recorded for prop3 would find no object.
  ASSERT_NE(root.find("prop3"), nullptr) << "the other slots keep their names";
  Level* level = root.getComponentInChildren<Level>();
  ASSERT_TRUE(level);
  size_t bodies = 0;
  for (physics::Body* b : level->gameObject().getComponentsInChildren<physics::Body>(true)) {
    // A dynamic body would be moved by the physics against the curve that sets its place.
    EXPECT_NE(b->type(), physics::BodyType::Dynamic) << b->gameObject().name();
    ++bodies;
  }
  EXPECT_GT(bodies, 0u);
  for (physics::Body* b : root.find("prop3")->getComponentsInChildren<physics::Body>(true))
    EXPECT_NE(b->type(), physics::BodyType::Dynamic);
}

TEST_F(ReplaySceneTest, SavingAsksAgainUntilTheNameIsNewAndReplacesAStaleEntry) {
  ReplayScene& scene = open(shortReplay(), record());
  // Taken has files on disk, while Stale below has a list entry only. A name counts as used by its
  // files, which is why the second can still be saved.
  ASSERT_TRUE(ReplaySystem::ReplayManager::SaveReplay("Taken", App::Replay().get(), &*App::ReplayData()));
  App::ReplaysData().add("Stale", record());  // listed, but its files went away

  scene.SaveDialog();
  answer(true, "");
  EXPECT_EQ(dialogText(), "The name cannot be empty.\nPlease type a name for the replay.");
  answer(true);  // its OK opens the name dialog again
  EXPECT_EQ(dialogText(), "Name your replay");
  answer(true, "Taken");
  EXPECT_EQ(dialogText(), "A replay named \"Taken\" already exists.\nPlease choose another name.");
  answer(true);
  answer(false);  // cancel: nothing saved, the button stays
  EXPECT_TRUE(scene._saveButton->gameObject().activeSelf());

  scene.SaveDialog();
  answer(true, "Stale");
  EXPECT_TRUE(ReplaySystem::ReplayManager::CheckReplayExist("Stale"));
  EXPECT_FALSE(scene._saveButton->gameObject().activeSelf());
  int stale = 0;
  // Counted by walking the list, because find() gives one entry and could not show a second of the
  // same name.
  for (auto& [name, data] : App::ReplaysData()) stale += name == "Stale";
  EXPECT_EQ(stale, 1);
  EXPECT_EQ(App::ReplaysData().find("Stale")->Score, 1234);
}

// The list, in the menu, over saved replays on disk.
struct ReplayListTest : ReplaySceneTest {
  void openMenu() {
    host->start();
    ASSERT_TRUE(runUntil([&] { return inScene("Menu"); }, 10));
    ASSERT_TRUE(menu_hub::Open(*driver));
    ASSERT_TRUE(driver->click(menu_hub::kButtons + "Replays"));
    driver->seconds(0.8);
  }
  // Asked afresh each time: deleting removes a cell, so a pointer kept from before may no longer
  // be valid.
  std::vector<ReplayScrollElement*> cells() { return engine().findComponent<ReplaySelectPanel>()->Elements(); }
  // Writes the replay with its record. Done before openMenu(), that is enough for a cell to
  // appear; with the menu already open the test also adds the entry and calls Init().
  void save(const std::string& name, DismountData d) {
    auto r = shortReplay();
    ASSERT_TRUE(ReplaySystem::ReplayManager::SaveReplay(name, r.get(), &d));
  }
};

TEST_F(ReplayListTest, CellsDescribeTheRunsOpenDeleteAndKeepWhatFails) {
  io::setDataFolder(dir.path() / "files");
  std::filesystem::create_directories(dir.path() / "files");
  App::Init();
  DismountData onFoot = record("");
  DismountData riding = record(App::VehicleNames().back());
  onFoot.Time.ticks = 1;
  riding.Time.ticks = 2;
  save("On foot", onFoot);
  save("Riding", riding);
  save("Broken", riding);
  openMenu();
  ASSERT_EQ(cells().size(), 3u);
  std::map<std::string, ReplayScrollElement*> byName;
  for (auto* c : cells()) byName[c->ReplayName] = c;
  // One more than the newlines. A run on foot gives level and score, 2 lines; a vehicle adds a
  // third.
  auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; };
  EXPECT_EQ(lines(byName["On foot"]->_descText->text), 2);
  EXPECT_EQ(lines(byName["Riding"]->_descText->text), 3);
  EXPECT_EQ(byName["On foot"]->_descText->text, "Level: " + App::LevelNames().front() + "\nScore: 1234");

  // Culling by x: scrolled past 60 % of its width beyond the left edge the content hides, and
  // shows again when scrolled back.
  ReplayScrollElement* cell = byName["Riding"];
  engine::GameObject& content = *cell->_content.get();
  auto* rt = cell->_rectTransform.get();
  auto* list = ui::rectOf(*engine().findComponent<ReplaySelectPanel>()->_content.get());
  const engine::Vec2 home = list->anchoredPosition;
  engine().findComponent<ui::ScrollRect>()->movement = ui::ScrollMovement::Unrestricted;  // no spring back
  // Both edges go through localToScreen, so the width is in screen pixels whatever the scale of
  // the canvas. Dividing the local width by it gives the factor back to the units of
  // anchoredPosition.
  float width = rt->localToScreen({rt->rect().x + rt->rect().w, 0}).x - rt->localToScreen({rt->rect().x, 0}).x;
  float screenX = rt->localToScreen(rt->rect().center()).x;
  float perPixel = rt->rect().w / width;
  for (float past : {0.55f, 0.65f}) {
    // Puts the cell's centre the given number of widths left of the screen edge. With the centre
    // at 300 and a width of 200 pixels, 0.65 shifts by 300 + 130 = 430 pixels and leaves the
    // centre at -130. The limit is 0.6, so 0.55 still shows.
    list->anchoredPosition.x = home.x - (screenX + past * width) * perPixel;
    driver->frames(2);
    EXPECT_EQ(content.activeSelf(), past < replay_list_tuning::kCullWidths) << past;
  }
  list->anchoredPosition = home;
  driver->frames(2);
  EXPECT_TRUE(content.activeSelf());

  // A replay file that does not read stays in the menu behind a dialog.
  { std::ofstream(io::dataFolder() / "Broken.rpl", std::ios::trunc) << "junk"; }
  byName["Broken"]->Button->click();
  driver->frames(2);
  EXPECT_EQ(engine().pendingScene(), "");
  // The flag is still false because the failed read comes before the hand-over; after a good read,
  // further down, it is set as soon as the button is clicked.
  EXPECT_FALSE(App::ReplayFromMenu());
  ASSERT_TRUE(MessageBox::IsShowing());
  EXPECT_NE(MessageBox::Instance()->_text->text.find("Broken"), std::string::npos);
  answer(true);

  // A replay whose files cannot be deleted keeps its cell and entry.
  int fd = ::open((io::dataFolder() / "Riding.rpl").c_str(), O_RDONLY);
  int flags = 0;
  // On Linux an immutable file cannot be deleted, even by root. The chain reads the flags, adds
  // the bit and writes them back, and stops at the first step refused, as happens without the
  // privilege or on a file system without such flags.
  bool locked = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  if (locked) {
    byName["Riding"]->AskDelete();
    answer(true);
    EXPECT_EQ(cells().size(), 3u);
    EXPECT_TRUE(App::ReplaysData().contains("Riding"));
    // Clears that bit alone and keeps the rest; left on, it would block the delete of this file
    // and of the folder around it.
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) ::close(fd);

  // Deleting: the cell goes at once with its files and entry; the others stay.
  byName["On foot"]->AskDelete();
  answer(true);
  EXPECT_EQ(cells().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(io::dataFolder() / "On foot.rpl"));
  EXPECT_FALSE(App::ReplaysData().contains("On foot"));

  // Opening sets the hub's values before the scene is built.
  ReplayScrollElement* riding_ = nullptr;
  // Looked up in the current cells, since the list has changed after byName was filled.
  for (auto* c : cells())
    if (c->ReplayName == "Riding") riding_ = c;
  ASSERT_TRUE(riding_);
  riding_->Button->click();
  EXPECT_TRUE(App::ReplayFromMenu());
  EXPECT_EQ(App::ReplayData()->VehicleName, riding.VehicleName);
  ASSERT_TRUE(App::Replay());
  EXPECT_EQ(App::Replay()->Curves.size(), 1u);
  // Placed last, so that the other checks have run before the test is marked as skipped.
  if (!locked) GTEST_SKIP() << "the file system here cannot lock a file, so the failed delete was not shown";
}

// A list without replays says how to get one; the hint goes with the first cell and comes back
// when the last is deleted.
TEST_F(ReplayListTest, AnEmptyListSaysHowToSaveAReplay) {
  io::setDataFolder(dir.path() / "files");
  std::filesystem::create_directories(dir.path() / "files");
  App::Init();
  openMenu();
  auto* panel = engine().findComponent<ReplaySelectPanel>();
  ASSERT_NE(panel, nullptr);
  engine::GameObject* hint = panel->_emptyHint.get();
  ASSERT_NE(hint, nullptr) << "the replay list has no empty hint";
  EXPECT_TRUE(cells().empty());
  EXPECT_TRUE(hint->activeSelf());

  DismountData only = record("");
  save("Only", only);
  App::ReplaysData().add("Only", only);  // as the replay scene's save adds it
  // Rebuilds the list in place with the menu still open, so the same panel and hint pointers serve
  // for the checks before and after.
  panel->Init();
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_FALSE(hint->activeSelf());
  cells().front()->AskDelete();
  answer(true);
  EXPECT_TRUE(cells().empty());
  EXPECT_TRUE(hint->activeSelf());
}

}  // namespace

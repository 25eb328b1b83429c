// Tools: set-up, the three spell buttons, stocks and their texts, showing and hiding the spells.
#include "run/tools.h"

#include <limits>

#include "core/game_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "frontend/window_wallet.h"
#include "gameplay/camera_follow.h"
#include "run/popup_info_tool.h"
#include "run/scene_refs.h"
#include "screens/end_screen.h"
#include "ui/button.h"
#include "ui/text.h"

// Member pointers let Press, UpdateStatus and UpdateText serve all three spells from one table.
// The armed type and the popup row are separate numberings: thunder is type 2 but row 0, and the
// black hole is type 3 but row 2.
struct Tools::Spell {
  int armed;     // the type it arms
  int popupId;   // its row in the popup
  bool Tools::*castable;
  engine::Handle<engine::GameObject> Tools::*button;
  engine::Handle<engine::GameObject> Tools::*hint;
  const GameDataPref<int>* stock;
  const GameDataPref<int>* hintCounter;
  const char* event;
};

namespace {

template <class T>
void SceneRef(engine::Engine& engine, const nlohmann::json& refs, const char* key, engine::Handle<T>& out) {
  scene_refs::Ref(engine, refs, key, "Tools", out);
}

void Show(engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->setActive(on);
}

// Reads the object's own active flag, so a hint under a hidden parent still counts as shown.
bool Shown(const engine::Handle<engine::GameObject>& object) {
  engine::GameObject* g = object.get();
  return g && g->activeSelf();
}

}  // namespace

void Tools::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  // The fields are kept because they hold scene paths, which are looked up only in start.
  if (fields.is_object()) _refs = fields;
  engine::read(fields, "holeTemplate", holeTemplate);
  engine::read(fields, "baseFlashInterval", baseFlashInterval);
  engine::read(fields, "totalRounds", totalRounds);
  engine::read(fields, "finalFlashCount", finalFlashCount);
  engine::read(fields, "finalFlashSpeed", finalFlashSpeed);
  engine::read(fields, "fadeDuration", fadeDuration);
  engine::read(fields, "toolTornado", toolTornado);
  engine::read(fields, "toolTNT", toolTNT);
  engine::read(fields, "toolTNT2", toolTNT2);
  engine::read(fields, "toolRainTrap", toolRainTrap);
}

void Tools::awake() {
  instanse = this;
  RunSpells::Install(this);
  // The hook is static and can outlast this controller, so it goes through a handle and does
  // nothing once the controller is gone.
  EndScreen::SetToolsVisibility = [self = engine::Handle<Tools>(this)](bool on) {
    if (Tools* t = self.get()) t->OnOffTools(on);
  };
}

void Tools::onDestroy() {
  // A newer scene's controller keeps its own hooks.
  if (RunSpells::Current() == this) RunSpells::Install(nullptr);
  // The run's spells and `instanse` are checked separately, since either may already belong to
  // another controller.
  if (instanse.get() != this) return;
  instanse = {};
  EndScreen::SetToolsVisibility = nullptr;
}

void Tools::start() {
  // References come first: the two updates reach the overlays and stock texts through these
  // handles and silently skip empty ones.
  ResolveSceneReferences();
  UpdateStatus();
  UpdateText();
  StartMystery();
}

void Tools::ResolveSceneReferences() {
  engine::Engine& e = engine();
  const nlohmann::json& r = _refs;
  SceneRef(e, r, "popupTools", popupTools);
  SceneRef(e, r, "btnThunder", btnThunder);
  SceneRef(e, r, "btnFire", btnFire);
  SceneRef(e, r, "btnHole", btnHole);
  SceneRef(e, r, "tutorialThunder", tutorialThunder);
  SceneRef(e, r, "tutorialFire", tutorialFire);
  SceneRef(e, r, "tutorialHole", tutorialHole);
  SceneRef(e, r, "cameraFollow", camFollow);
  SceneRef(e, r, "set", set);
  SceneRef(e, r, "toolFire", toolFire);
  SceneRef(e, r, "panelSpellReward", panelSpellReward);
  const std::pair<engine::Handle<engine::GameObject>*, void (Tools::*)()> buttons[] = {
      {&btnThunder, &Tools::TolThunder}, {&btnFire, &Tools::TolFiress}, {&btnHole, &Tools::TolHole}};
  // A scene without one of the buttons, or an object without a Button component, simply gets no
  // handler.
  for (auto [button, handler] : buttons)
    if (engine::GameObject* g = button->get())
      if (auto* b = g->getComponent<ui::Button>())
        b->onClick.add([self = engine::Handle<Tools>(this), handler] {
          if (Tools* t = self.get()) (t->*handler)();
        });
  ResolveMysteryReferences();
}

// ---- buttons ------------------------------------------------------------------------------------

static const Tools::Spell kSpells[] = {
    {Tools::kThunder, 0, &Tools::checkThunderTool, &Tools::btnThunder, &Tools::tutorialThunder,
     &GameData::QZD_ToolThunder, &GameData::QZD_TutorialThunder, "Use_tool_thunder"},
    {Tools::kFire, 1, &Tools::checkFireTool, &Tools::btnFire, &Tools::tutorialFire, &GameData::QZD_ToolFire,
     &GameData::QZD_TutorialFire, "Use_tool_fires"},
    {Tools::kHole, 2, &Tools::checkHoleBlackTool, &Tools::btnHole, &Tools::tutorialHole, &GameData::QZD_ToolHole,
     &GameData::QZD_TutorialHole, "Use_tool_holeblack"},
};

// These indices must follow the row order of kSpells: thunder, fire, black hole.
void Tools::TolThunder() { Press(kSpells[0]); }
void Tools::TolFiress() { Press(kSpells[1]); }
void Tools::TolHole() { Press(kSpells[2]); }

// During a run, a press on a castable spell arms it, hides its button and takes one from the
// stock, so "x3" becomes "x2"; the cast itself comes later, from the touch handling. Before the
// run the press opens the popup on that spell instead.
void Tools::Press(const Spell& spell) {
  if (this->*spell.castable && checkSimulator) {
    type = spell.armed;
    // Cleared at once, so another press cannot arm the spell and take stock again until
    // UpdateStatus sets it.
    this->*spell.castable = false;
    Show(this->*spell.button, false);
    // Counters 0, 1 and 2 show the hint. The counter rises in DismissHint, not here, so a hint
    // that was never dismissed does not count.
    if (spell.hintCounter->Get() <= tools_tuning::kHintShows) Show(this->*spell.hint, true);
    // Saturating at both ends: a stock never wraps.
    int stock = spell.stock->Get();
    if (stock > std::numeric_limits<int>::min()) spell.stock->Set(stock - 1);
    UpdateText();
    window_wallet::LogEvent(spell.event);
    return;
  }
  // Once the run has started, a spell that is not castable ignores the press; the popup belongs to
  // the time before it.
  if (checkSimulator) return;
  if (PopupInfoTool* popup = popupTools.get()) {
    popup->gameObject().setActive(true);
    popup->Set(spell.popupId);
  }
}

// Only ever switches spells on: one with no stock is skipped and keeps its current flag and
// overlay. Calling it again is harmless, which lets the popup do so after each added spell.
void Tools::UpdateStatus() {
  for (const auto& s : kSpells) {
    if (s.stock->Get() <= 0) continue;
    this->*s.castable = true;
    if (engine::GameObject* b = (this->*s.button).get())
      if (engine::GameObject* empty = b->child(0)) empty->setActive(false);
  }
}

void Tools::UpdateText() {
  for (const auto& s : kSpells) {
    engine::GameObject* b = (this->*s.button).get();
    engine::GameObject* label = b ? b->child(1) : nullptr;
    // Inactive texts are searched too, so the number is right when the label is shown later.
    ui::Text* text = label ? label->getComponentInChildren<ui::Text>(true) : nullptr;
    if (text) text->setText("x" + std::to_string(s.stock->Get()));
  }
}

void Tools::SetPanelSpellReward() { Show(panelSpellReward, true); }

void Tools::OnOffTools(bool on) {
  // Switches the children and not the controller's own object, which stays as it was and can show
  // them again.
  for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(on);
}

void Tools::DismissHint(engine::Handle<engine::GameObject>& hint, const GameDataPref<int>& counter) {
  // Only a hint that is showing counts, so repeated calls raise the counter once per showing.
  // Starting from 0, three dismissals bring it to 3 and Press stops showing the hint.
  if (!Shown(hint)) return;
  Show(hint, false);
  int n = counter.Get();
  if (n < std::numeric_limits<int>::max()) counter.Set(n + 1);
}

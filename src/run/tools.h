#pragma once
// The spells controller of the game scene: the thunder, fire and black-hole buttons with their
// stocks and hints, the touch handling of the armed spell, the lightning and the fire tool, and
// the mystery spell offered on a resting doll (tools_mystery.cpp). One per game scene, reachable
// as Tools::instanse; it is the run's RunSpells while it lives and shows or hides its buttons
// for the results screen (EndScreen::SetToolsVisibility).
//
// Before the run starts a spell button opens the spell popup; after it, each spell with stock is
// armed once per run (stock taken when armed) and cast by the next touch: thunder strikes the
// follow camera's target whatever was tapped, fire draws a flame trail for up to 3 s of game
// time, the black hole follows the finger and stays where released. Presses the interface took
// never reach an armed spell. Sources: tools.cpp (set-up, buttons, stocks), tools_touch.cpp
// (touch, thunder, flame trail), tools_mystery.cpp (the mystery panel and its outcomes).
//
// Template fields (scene paths, found from the scene root): "popupTools", "btnThunder",
// "btnFire", "btnHole" (each: first child the "empty" overlay, second the stock text),
// "tutorialThunder", "tutorialFire", "tutorialHole", "set" (the lightning: AudioSource and a
// ParticleEmitter below it), "toolFire" (first child the flame trail; AudioSource),
// "panelSpellReward", "holeTemplate" (template name), "cameraFollow" (the follow camera);
// the mystery spell: "panelMystery", "btnMystery", "btnLate", "highlightFrames" (a list, one
// frame with a CanvasGroup per outcome, in outcome order), "baseFlashInterval", "totalRounds",
// "finalFlashCount", "finalFlashSpeed", "fadeDuration", and the templates "toolTornado",
// "toolTNT", "toolTNT2", "toolRainTrap".
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_data_pref.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "gameplay/game_links.h"

class Bomb;
class CameraFollow;
class PopupInfoTool;
class TrailFire;
namespace ui {
class Button;
class CanvasGroup;
}

namespace tools_tuning {
constexpr float kThunderForce = 3.0f;
constexpr float kThunderDelay = 0.5f;      // tap to lightning, lightning to strike
constexpr float kLightningHeight = 12.0f;  // above the strike point
constexpr float kTrailSeconds = 3.0f;      // longest drawing of a flame trail (game time)
constexpr float kFireAfterSeconds = 3.0f;  // the trail burns on this long after drawing
constexpr int kHintShows = 2;              // a hint shows while its counter is at most this
}  // namespace tools_tuning

class Tools : public engine::Component, public RunSpells {
 public:
  static inline engine::Handle<Tools> instanse;

  // Armed spells and button indices.
  static constexpr int kNone = -1, kFire = 1, kThunder = 2, kHole = 3;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // RunSpells
  void SetCheckSimulator(bool on) override { checkSimulator = on; }
  bool IsMysteryPanelActive() const override;
  void SetTimeScale(float scale) override { TimeScale = scale; }
  void SetPanel() override;

  // Button handlers.
  void TolThunder();
  void TolFiress();
  void TolHole();

  void UpdateStatus();
  void UpdateText();
  void StartToolFires();
  void ToolHoleBlack(engine::Vec3 position);
  void ToolThunder();
  void ToolFires();
  void SetPanelSpellReward();
  void OnOffTools(bool on);

  engine::Handle<PopupInfoTool> popupTools;
  int type = kNone;
  bool checkHole = false, checkFire = false;
  float timeTrailFires = 0;
  engine::Handle<engine::GameObject> btnThunder, btnFire, btnHole;
  engine::Handle<engine::GameObject> tutorialThunder, tutorialFire, tutorialHole;
  engine::Handle<CameraFollow> camFollow;
  engine::Handle<engine::GameObject> set;
  engine::Handle<engine::GameObject> toolFire;
  bool checkThunderTool = false, checkFireTool = false, checkHoleBlackTool = false;
  bool checkSimulator = false;
  std::array<engine::Vec3, 5> randomDirect = {
      engine::Vec3{-1, 1, 0}, {1, 1, 0}, {1, 3.73f, 0}, {-1, 3.73f, 0}, {0, 1, 0}};
  engine::Handle<engine::GameObject> holeBlack;
  std::string holeTemplate;
  engine::Handle<engine::GameObject> trailFire;
  engine::Handle<engine::GameObject> panelSpellReward;
  float TimeScale = 1;

  // The mystery spell (tools_mystery.cpp).
  void StartHighlighting();
  void SkipMystery();
  void ToolTornado();
  void ToolTNT();
  void ToolRainTrap();

  engine::Handle<engine::GameObject> panelMystery;
  engine::Handle<ui::Button> btnMystery, btnLate;
  std::vector<engine::Handle<ui::CanvasGroup>> highlightFrames;  // each one's parent: the picture
  float baseFlashInterval = 0.2f;
  int totalRounds = 3;
  int finalIndex = -1;  // 0 tornado, 1 TNT, 2 rain trap; -1 until the panel first opens
  int finalFlashCount = 6;
  float finalFlashSpeed = 0.1f;
  float fadeDuration = 0.1f;
  engine::RoutineHandle flashRoutine;
  std::string toolTornado, toolTNT, toolTNT2, toolRainTrap;  // template names
  std::vector<engine::Handle<Bomb>> bombs;                   // the last TNT belt's

  // What differs between the three buttons (tools.cpp).
  struct Spell;

 private:
  void Press(const Spell& spell);
  void ResolveSceneReferences();
  void HandleTouch();
  void PressArmed(engine::Vec3 at);
  void HoldArmed(engine::Vec3 at);
  void ReleaseArmed();
  void EndTrail();
  void DismissHint(engine::Handle<engine::GameObject>& hint, const GameDataPref<int>& counter);
  void StartMystery();
  void ResolveMysteryReferences();
  engine::Routine NoMysteryPanel();
  void RestartSequence();
  void StopSequence();
  engine::Routine HighlightSequence();
  engine::Routine Fade(size_t frame, float target, int generation);
  void SetFramesAlpha(float alpha);
  void Enlarge();
  void CastOutcome();
  void MakeOutcome(const std::string& templateName, engine::Vec3 at);
  void CloseMystery();
  void SetDollTimeScale(float scale);
  engine::GameObject* Picture(size_t frame) const;

  // The pictures as the panel first showed them, put back before each sequence.
  struct PictureRest {
    engine::Handle<engine::GameObject> picture;
    engine::Vec3 localPosition, localScale;
    engine::Vec2 anchoredPosition;
  };
  std::vector<PictureRest> _pictures;
  int _sequence = 0;  // bumped by each new sequence: an older one's fades stop
  engine::Routine Thunder();
  engine::Routine FiresEnd();

  nlohmann::json _refs;
  bool _holeArmedLive = false;  // holeBlack was made for the current black-hole arming
};

/*
 * Records the score panel's value during a run and, in playback, writes the animated _score into a
 * text. Both PrepareToRecord and update call Resolve first, which turns the loaded scene paths
 * into handles.
 */
#include "replay/score_replay_element.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/sl.h"
#include "gameplay/score_panel.h"
#include "replay/replay_manager.h"
#include "ui/text.h"

ScoreReplayElement::ScoreReplayElement() : _scoreText(Sl::GetValue("SCORE")) {}

void ScoreReplayElement::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseReplayElement::load(fields, ctx);
  engine::read(fields, "scorePanel", _scorePanelPath);
  engine::read(fields, "scoreReplayText", _scoreReplayTextPath);
}

// Scene paths resolve once the whole scene exists, at the first use.
void ScoreReplayElement::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so a path that is not found is warned about once and not searched for
  // on every update.
  _resolved = true;
  auto find = [&](const std::string& path) -> engine::GameObject* {
    if (path.empty()) return nullptr;
    engine::GameObject* g = engine().find(path);
    if (!g) engine::log::warn("Score replay element: the scene has no \"{}\"", path);
    return g;
  };
  if (engine::GameObject* g = find(_scorePanelPath)) _scorePanel = g->getComponentInChildren<ScorePanel>(true);
  if (engine::GameObject* g = find(_scoreReplayTextPath)) _scoreReplayText = g->getComponentInChildren<ui::Text>(true);
}

void ScoreReplayElement::PrepareToRecord() {
  BaseReplayElement::PrepareToRecord();
  Resolve();
  // The value is read from the panel each time the curve asks for it, and is 0 when there is no
  // panel.
  AddCurve(ReplaySystem::ReplayManager::GetObjectPath(transform()), "ScoreReplayElement", "_score", [this] {
    ScorePanel* panel = _scorePanel.get();
    return panel ? static_cast<float>(panel->Score()) : 0.0f;
  });
}

void ScoreReplayElement::update() {
  Resolve();
  ui::Text* text = _scoreReplayText.get();
  if (!text) return;
  // The animated value can lie between whole scores: 1234.9 shows as 1234. NaN and infinity become
  // 0 because they have no integer value to convert to.
  float shown = std::isfinite(_score) ? std::trunc(_score) : 0.0f;
  std::string line = _scoreText + ": " + std::to_string(static_cast<long long>(shown));
  // The line is never empty, so the first update always writes it; after that only a changed line
  // does.
  if (line != _shown) {
    _shown = line;
    text->setText(line);
  }
}

/*
 * Adds score events into a running total, a total per type and the best score, then passes the raw
 * amount on to the goals and, in Normal mode, to the stored counter. The numbers are kept whether
 * or not the text lines were resolved.
 */
#include "gameplay/score_panel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/game_data.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "core/sl.h"
#include "core/goal.h"
#include "gameplay/run_hooks.h"
#include "ui/text.h"

namespace {

// Sum kept within 0..int max: a total never goes below 0 and never wraps.
int clampedSum(int total, int amount) {
  // The 64-bit sum of two ints cannot overflow. A total of 30 with amount -50 gives -20 and is
  // kept as 0.
  int64_t sum = static_cast<int64_t>(total) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void resolveText(const nlohmann::json& fields, std::string_view key, engine::LoadContext& ctx,
                 engine::Handle<ui::Text>& out) {
  std::string path = engine::get<std::string>(fields, key, "");
  if (path.empty()) return;
  // Runs after the whole tree exists, so the path is captured by value, while `out` must still be
  // alive then: pass a member, not a local.
  ctx.later([&ctx, &out, path] {
    if (engine::GameObject* g = ctx.resolve(path)) out = g->getComponent<ui::Text>();
  });
}

}  // namespace

ScorePanel::ScorePanel() : _scoreText(Sl::GetValue("SCORE")) {
  for (ScoreType t : AllScoreTypes) scores_[t] = 0;
}

void ScorePanel::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  resolveText(fields, "mainScore", ctx, _mainScore);
  resolveText(fields, "bestScore", ctx, _bestScore);
}

void ScorePanel::AddScore(int amount, ScoreType type, std::string_view desc, bool withElement) {
  (void)desc;
  (void)withElement;
  if (IsDisabled) return;
  // The two sums are clamped separately and can drift apart: with Air at 0 and the total at 10, an
  // Air amount of -5 leaves Air at 0 but the total at 5.
  scores_[type] = clampedSum(scores_[type], amount);
  score_ = clampedSum(score_, amount);
  ShowScore();
  if (score_ > bestScore_) SetBestScore(score_);

  // Goal progress takes the amount as it came, negative or not; only memory changes here.
  const float progress = static_cast<float>(amount);
  if (GameHooks* game = GameHooks::Instanse()) {
    Goal::AddProgress(game->Goal(), GoalType::Score, progress);
    if (!game->Vehicle()) Goal::AddProgress(game->Goal(), GoalType::ScoreWithoutVehicle, progress);
  }

  if (GameData::mode == GameMode::Normal) GameData::scorePoint.Set(GameData::scorePoint.Get() + progress);
}

void ScorePanel::SetBestScore(int bestScore) {
  // Takes the value as given, even a lower one; the comparison is made in AddScore.
  bestScore_ = bestScore;
  if (ui::Text* text = _bestScore.get()) text->setText(Sl::GetValue("BEST") + ": " + std::to_string(bestScore_));
}

void ScorePanel::ClearScore() {
  score_ = 0;
  ShowScore();
}

void ScorePanel::ShowScore() {
  if (ui::Text* text = _mainScore.get()) text->setText(_scoreText + ": " + std::to_string(score_));
}

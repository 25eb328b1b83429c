#pragma once
// The in-run score display of the game scene and the one place where a run's score is added up.
// Every scoring event of the doll and the vehicle calls AddScore with an amount and its type;
// the panel keeps the run's total and a total per type (both never below 0), raises the best
// score with the total, and forwards each amount, unclamped, to the goal progress and (in mode
// Normal) to the score achievement counter.
//
// The run controller clears it and gives it the level record at set-up and sets IsDisabled when
// the run completes; a disabled panel ignores AddScore. At each score event the panel reads the
// run's goal and vehicle from the installed run controller (GameHooks); without one there is no
// goal to count. Template fields: "mainScore", "bestScore" (paths to the two ui::Text lines).
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "gameplay/score_type.h"

namespace ui {
class Text;
}

class ScorePanel : public engine::Component {
 public:
  ScorePanel();

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  // Adds one score event. `desc` (the doll's label, "air", "flip x2", ...) and `withElement`
  // are accepted for the callers' sake; the panel shows no per-event label.
  void AddScore(int amount, ScoreType type, std::string_view desc = {}, bool withElement = false);
  void SetBestScore(int bestScore);
  // The total back to 0 (the per-type totals stay: the panel is new in every game scene).
  void ClearScore();

  int Score() const { return score_; }
  int BestScore() const { return bestScore_; }
  const std::map<ScoreType, int>& Scores() const { return scores_; }
  // Set by the run controller when the run completes.
  bool IsDisabled = false;

  engine::Handle<ui::Text> _mainScore;
  engine::Handle<ui::Text> _bestScore;

 private:
  void ShowScore();

  int score_ = 0;
  int bestScore_ = 0;
  std::map<ScoreType, int> scores_;
  std::string _scoreText;
};

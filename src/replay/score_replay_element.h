#pragma once
// The run's score in a replay: in the game scene it records the score panel's score as "_score";
// in the replay scene the clip animates _score and the element shows "SCORE: <score>" in its
// text. It sits on an object below the run root, since replays find objects by path below it.
// Template fields: "scorePanel", "scoreReplayText" (scene paths such as "GameHud/ScorePanel").
#include <string>

#include "engine/handle.h"
#include "replay/base_replay_element.h"

class ScorePanel;
namespace ui {
class Text;
}

class ScoreReplayElement : public BaseReplayElement {
 public:
  ScoreReplayElement();
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void PrepareToRecord() override;
  void update() override;

  std::string _scoreText;  // the localized "SCORE"
  float _score = 0;        // the animated value
  engine::Handle<ScorePanel> _scorePanel;
  engine::Handle<ui::Text> _scoreReplayText;

 private:
  void Resolve();
  std::string _scorePanelPath, _scoreReplayTextPath;
  bool _resolved = false;
  std::string _shown;
};

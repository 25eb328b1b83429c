#pragma once
// A time-scaled sound that plays one clip, picked at random from its list, as a one-shot: limb
// hits, bone cracks, the doll's ouch, crashes, prop impacts. Each Play is also recorded as the
// replay event "Play" (with the volume scale) while a run is being recorded, so the replay plays
// a sound there too; with the sound setting off nothing is heard but the event is still recorded.
//
// Template fields: "pitch", "clips" (a list of clip names such as "Sounds/thud_soft_1").
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "gameplay/time_scale_depended_audio.h"

class RandomAudio : public TimeScaleDependedAudio {
 public:
  static constexpr const char* kPlayEvent = "Play";

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;

  // Plays a random clip once at the source's volume x volumeScale (not capped at 1).
  void Play(float volumeScale);

  std::vector<audio::ClipRef> Clips;

 private:
  // The object's path below the run's topmost object, as replays name it.
  const std::string& Path();

  std::string _path;
  bool pathTaken_ = false;
};

#pragma once
// Tweener components: a value of the object played from `from` to `to` as a factor runs 0 -> 1
// (forward) or back (reverse), in real time unless told otherwise. Popups replay their entrance
// with them and buttons press with them; templates set them up, code resets and plays them.
//
// Template fields: "from", "to" (a number for alpha, [x, y] or [x, y, z] for scale and
// position), "duration", "delay" (seconds), "ease" ("Linear", "BackOut", "CubicOut", ...),
// "style" ("once", "loop", "pingpong"), "gameTime" (bool: follow the time scale),
// "playOnEnable" (bool).
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/math.h"
#include "tween/ease.h"
#include "tween/tween.h"
#include "ui/clone.h"

namespace ui {

enum class TweenStyle { Once, Loop, PingPong };

// An easing by its name; nullopt for an unknown one.
std::optional<tween::Ease> easeByName(std::string_view name);

class Tweener : public engine::Component, public Savable {
 public:
  float duration = 0.3f;
  float delay = 0;
  tween::Ease ease = tween::Ease::Linear;
  TweenStyle style = TweenStyle::Once;
  bool gameTime = false;
  bool playOnEnable = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  // Stops playing and shows the start (factor 0).
  void resetToBeginning();
  void playForward() { play(true); }
  void playReverse() { play(false); }
  float factor() const { return factor_; }
  void setFactor(float f);
  bool isPlaying() const;

 protected:
  virtual void apply(float t) = 0;  // t: eased factor (may leave 0..1 for back easings)
  virtual void loadValues(const nlohmann::json& fields) = 0;
  virtual void saveValues(nlohmann::json& fields) const = 0;

 private:
  void play(bool forward);
  float factor_ = 0;
  tween::Tween tween_;
};

class ScaleTweener : public Tweener {
 public:
  engine::Vec3 from{1, 1, 1}, to{1, 1, 1};
  const char* typeName() const override { return "ScaleTweener"; }

 protected:
  void apply(float t) override;
  void loadValues(const nlohmann::json& fields) override;
  void saveValues(nlohmann::json& fields) const override;
};

// Alpha of the object's CanvasGroup, else of its Graphic's colour.
class AlphaTweener : public Tweener {
 public:
  float from = 0, to = 1;
  const char* typeName() const override { return "AlphaTweener"; }

 protected:
  void apply(float t) override;
  void loadValues(const nlohmann::json& fields) override;
  void saveValues(nlohmann::json& fields) const override;
};

// The object's anchoredPosition (or local position without a rectangle).
class PositionTweener : public Tweener {
 public:
  engine::Vec2 from{}, to{};
  const char* typeName() const override { return "PositionTweener"; }

 protected:
  void apply(float t) override;
  void loadValues(const nlohmann::json& fields) override;
  void saveValues(nlohmann::json& fields) const override;
};

}  // namespace ui

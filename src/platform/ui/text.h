#pragma once
// A text in the object's rectangle: DejaVu Sans (regular or bold) at fontSize canvas units,
// colour tags (see rich_text.h), wrapping at spaces, alignment in the box, and optionally
// shrinking to fit (bestFit, down to minFontSize). A drop shadow helps captions on busy
// backgrounds.
//
// Template fields: "text", "fontSize", "bold", "color", "alignment" ("center", "left",
// "top-left", ... as the anchor presets), "wrap", "bestFit", "minFontSize", "lineSpacing",
// "richText", "shadowColor", "shadowOffset", "raycastTarget" (default false for texts).
#include <string>

#include "ui/graphic.h"
#include "ui/text_layout.h"

namespace ui {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;
  bool bold = false;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = true;
  bool bestFit = false;
  float minFontSize = 12;
  float lineSpacing = 1;
  bool richText = true;
  engine::Color shadowColor = engine::Color::clear();
  engine::Vec2 shadowOffset{2, -2};  // canvas units

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void draw(DrawContext& ctx, const DrawItem& item) override;
  const char* typeName() const override { return "Text"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  const std::string& value() const { return text; }
  void setText(std::string t) { text = std::move(t); }
  // Sets both alignments from a preset name; false for an unknown name.
  bool setAlignment(std::string_view name);

 private:
  TextBlock layoutFor(render::TextRenderer& tr, int px, float boxW, float boxH);
  struct Cache {
    std::string text;
    int px = 0;
    float w = 0, h = 0;
    TextBlock block;
    bool valid = false;
  } cache_;
};

}  // namespace ui

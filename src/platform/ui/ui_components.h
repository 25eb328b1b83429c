#pragma once
// Registers the interface's component types for templates and layout files under resources/:
// "Canvas", "RectTransform", "CanvasGroup", "Image", "Text", "Button", "Toggle", "Slider",
// "InputField", "ScrollRect", "RectMask", "VerticalLayoutGroup", "HorizontalLayoutGroup",
// "GridLayoutGroup", "ContentSizeFitter", "LayoutElement", "EventTrigger", "ScaleTweener",
// "AlphaTweener", "PositionTweener".
namespace engine {
class ComponentRegistry;
}

namespace ui {

void registerComponents(engine::ComponentRegistry& registry);

}  // namespace ui

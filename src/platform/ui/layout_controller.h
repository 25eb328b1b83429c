#pragma once
// Components that drive rectangles during the layout pass: layout groups place their children,
// content fitters size their own object. The pass calls fitSelf before the object's rectangle is
// placed and arrangeChildren after it, before the children are laid out.
namespace ui {

class RectTransform;

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void fitSelf(RectTransform& self) { (void)self; }
  virtual void arrangeChildren(RectTransform& self) { (void)self; }
};

}  // namespace ui

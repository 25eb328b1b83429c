#pragma once
// The owner of a list of cells (the selection window, the level list, the custom-level list):
// every cell reports its main button's click here, before anything else the click does.
class ScrollElement;

class IClickPerformable {
 public:
  virtual ~IClickPerformable() = default;
  virtual void PerformElementClick(ScrollElement& element) = 0;
};

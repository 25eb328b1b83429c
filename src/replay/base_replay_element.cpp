/*
 * Keeps an element's curves: creation runs once, preparation empties the list before curves are
 * added, and sampling appends a key to each curve.
 */
#include "replay/base_replay_element.h"

void BaseReplayElement::EnsureCreated() {
  if (created_) return;
  // Set before OnCreate, so a nested call returns at once.
  created_ = true;
  OnCreate();
}

void BaseReplayElement::PrepareToRecord() {
  EnsureCreated();
  _curves.clear();
}

void BaseReplayElement::AddCurve(std::shared_ptr<ReplayCurve> curve) {
  if (curve) _curves.push_back(std::move(curve));
}

void BaseReplayElement::AddCurve(const std::string& path, std::string type, std::string property,
                                 ReplayCurve::Getter getter) {
  AddCurve(std::make_shared<ReplayCurve>(path, std::move(type), std::move(property), std::move(getter)));
}

void BaseReplayElement::AddKey(float time) {
  for (auto& curve : _curves) curve->AddKey(time);
}

/*
 * Turns the editor's live items into stored records and makes level copies that share those
 * records.
 */
#include "records/custom_level.h"

CustomLevel::CustomLevel(std::string name) : Name(std::move(name)) {}

void CustomLevel::Update(std::string name, ImageBytes image) {
  Name = std::move(name);
  Image = std::move(image);
}

void CustomLevel::FillLevelItems(const std::vector<LevelItemState>& levelItems, bool stickmanZoneIsIntersected) {
  Time = io::DateTime::nowLocal();
  // The list is refilled with newly made records, so copies taken earlier keep the old ones
  // unchanged.
  LevelItemsInfo.clear();
  IsValid = !stickmanZoneIsIntersected;
  for (const LevelItemState& item : levelItems) {
    LevelItemsInfo.push_back(std::make_shared<LevelItemInfo>(item.Name, item.Position, item.Rotation, item.Scale,
                                                             item.Speed, item.IsKinematic));
    // Items can only turn IsValid off: flags false, true, false give an invalid level that still
    // holds all three records.
    if (IsValid && item.IsIntersected) IsValid = false;
  }
}

std::shared_ptr<CustomLevel> CustomLevel::CopyCustomLevel() const {
  auto copy = std::make_shared<CustomLevel>(Name);
  copy->Image = Image;
  copy->StickmanZonePosition = StickmanZonePosition;
  copy->LevelItemsInfo = LevelItemsInfo;
  copy->IsValid = IsValid;
  copy->CameraPosition = CameraPosition;
  copy->CameraOrtho = CameraOrtho;
  return copy;
}

/*
 * Fills a run record from its parts and stamps the current time, so the moment of construction
 * sets its place in time-sorted lists.
 */
#include "records/dismount_data.h"

#include <utility>

DismountData::DismountData(std::string dollName, std::string levelName, int32_t poseIndex, std::string vehicleName,
                           std::vector<std::string> propNames, int32_t score)
    : Time(io::DateTime::nowLocal()),
      DollName(std::move(dollName)),
      LevelName(std::move(levelName)),
      PoseIndex(poseIndex),
      VehicleName(std::move(vehicleName)),
      PropNames(std::move(propNames)),
      Score(score) {}

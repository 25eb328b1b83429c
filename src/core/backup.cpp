#include "core/backup.h"

#include "editor/custom_level.h"
#include "replay/replay.h"

Backup::Backup(int32_t coins, int32_t goalIndex, float goalValue, int32_t playedTime)
    : coins_(coins), goalIndex_(goalIndex), goalValue_(goalValue), playedTime_(playedTime) {}

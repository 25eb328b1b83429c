/*
 * Copies the four numbers into the record as given, without range checks.
 */
#include "core/backup.h"

#include "records/custom_level.h"
#include "records/replay.h"

Backup::Backup(int32_t coins, int32_t goalIndex, float goalValue, int32_t playedTime)
    : coins_(coins), goalIndex_(goalIndex), goalValue_(goalValue), playedTime_(playedTime) {}

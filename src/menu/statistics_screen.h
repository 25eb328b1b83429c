#pragma once
// The player's lifetime statistics, one row per statistic.
#include "frontend/base_menu_screen.h"

class StatisticsScreen : public BaseMenuScreen {};

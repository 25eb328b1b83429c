#pragma once
// The edge of a selected item that an edge handle stretches.
enum class ScalerDir { Right = 0, Left = 1, Up = 2, Down = 3 };

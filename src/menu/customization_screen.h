#pragma once
// The backdrop choices: background colour, ground colour and parallax element.
#include "frontend/base_menu_screen.h"

class CustomizationScreen : public BaseMenuScreen {};

#pragma once
// The interface's listener lists are the engine's signals.
#include "engine/signal.h"

namespace ui {

template <class... A>
using Signal = engine::Signal<A...>;

}  // namespace ui

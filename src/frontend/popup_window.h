#pragma once
// What the pop-up windows of the game scene (selection window, free-coins offer) share around
// their own grow and shrink tweens: the dimming overlay ("black", a sibling of the window's
// panel) that fades in to its colour as the window opens and out to transparent as it closes,
// the deactivation once the window has closed, and the easing fields of their templates.
// Every tween here runs in real time. Main thread only.
#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "tween/ease.h"

namespace ui {
class Image;
}

namespace popup_window {

// Activates the overlay and fades it from transparent to `color` over `seconds`; no overlay:
// nothing.
void ShowOverlay(ui::Image* black, engine::Color color, float seconds);
// Fades the overlay from its colour now to `color` made transparent; it stays active (see
// DeactivateWhenClosed). No overlay: nothing.
void HideOverlay(ui::Image* black, engine::Color color, float seconds);
// The end of a closing tween: the window's object and the overlay go inactive, each only if it
// still exists.
std::function<void()> DeactivateWhenClosed(engine::Component& window, engine::Handle<ui::Image> black);

// Reads an easing name such as "BackOut" from `key`; an unknown name is logged as
// "<owner> template: unknown easing ..." and `out` is kept, as it is for an absent key.
void ReadEase(const nlohmann::json& fields, const char* key, tween::Ease& out, std::string_view owner);

}  // namespace popup_window

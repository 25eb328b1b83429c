/*
 * Binds the names used in templates to the component classes that the template loader creates for
 * them.
 */
#include "frontend/frontend_widgets.h"

#include "engine/templates.h"
#include "frontend/button_anim.h"
#include "frontend/custom_canvas_scaler_match.h"
#include "frontend/dialog_animations.h"
#include "frontend/dragger_scroll_rect.h"
#include "frontend/dynamic_text.h"
#include "frontend/indicator.h"
#include "frontend/list_field.h"
#include "frontend/menu_screens_manager.h"
#include "frontend/message_box.h"
#include "core/music_manager.h"
#include "frontend/my_button.h"
#include "frontend/off_bg_game.h"
#include "frontend/rate_screen.h"
#include "frontend/sl_text.h"
#include "frontend/text_fly.h"
#include "frontend/gui_shop.h"

// The names are plain text, so renaming a class does not change what templates must say. Loading
// is registered separately, in RegisterFrontendComponents.
void RegisterFrontendWidgets(engine::ComponentRegistry& r) {
  r.add<MenuScreensManager>("MenuScreensManager");
  r.add<OffBgGame>("OffBgGame");
  r.add<MessageBox>("MessageBox");
  r.add<MusicManager>("MusicManager");
  r.add<SlText>("SlText");
  r.add<MyButton>("MyButton");
  r.add<ButtonAnim>("ButtonAnim");
  r.add<DialogAnimations>("DialogAnimations");
  // GuiShop resolves its coin and ticket counters as DynamicText, so a wallet template relies on
  // both entries being registered.
  r.add<DynamicText>("DynamicText");
  r.add<Indicator>("Indicator");
  r.add<ListField>("ListField");
  r.add<TextFly>("TextFly");
  r.add<DraggerScrollRect>("DraggerScrollRect");
  r.add<CustomCanvasScalerMatch>("CustomCanvasScalerMatch");
  r.add<RateScreen>("RateScreen");
  r.add<GuiShop>("GuiShop");
}

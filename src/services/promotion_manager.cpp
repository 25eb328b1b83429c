/*
 * Keeps a downloaded picture and draws it as a button on each GUI pass. LoadImage fetches the
 * bytes, DecodeImage checks the header and decodes them, and the callback registered in onEnable
 * draws the result while canShow is set. Position, size and visibility are read afresh on every
 * pass, so changing them needs no further call.
 */
#include "services/promotion_manager.h"

#include <span>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "render/png.h"
#include "sdk/analytics.h"
#include "sdk/http.h"
#include "sdk/links.h"
#include "services/brevak_bridge.h"
#include "ui/immediate_gui.h"

namespace {

// Width and height from a PNG's header, read before anything is decoded.
bool pngSize(const std::string& b, uint32_t& w, uint32_t& h) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the 8-byte signature, a 4-byte chunk length, "IHDR", then width and height at
  // offsets 16 and 20. The length test comes first, so the reads below stay inside the data.
  if (b.size() < 24 || b.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0 || b.compare(12, 4, "IHDR") != 0)
    return false;
  auto be = [&](size_t i) {
    // PNG stores numbers with the high byte first: 0, 0, 2, 0 gives 512. The uint8_t cast stops a
    // byte of 0x80 or more from being sign-extended where char is signed.
    return (uint32_t(uint8_t(b[i])) << 24) | (uint32_t(uint8_t(b[i + 1])) << 16) | (uint32_t(uint8_t(b[i + 2])) << 8) |
           uint32_t(uint8_t(b[i + 3]));
  };
  w = be(16);
  h = be(20);
  return true;
}

}  // namespace

void PromotionManager::load(const nlohmann::json& f, engine::LoadContext&) { engine::read(f, "canShow", canShow); }

void PromotionManager::onEnable() {
  engine::Handle<PromotionManager> self(this);
  gui_ = ui::addImmediateGui([self](ui::ImmediateGui& gui) {
    PromotionManager* p = self.get();
    if (!p || !p->canShow || !p->TextureLoaded) return;
    engine::Engine& e = p->engine();
    engine::Vec2 screen{static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
    engine::Vec2 at = Corner(p->position, screen, p->size);
    if (gui.imageButton(p->TextureLoaded, {at.x, at.y, p->size.x, p->size.y}, "##crosspromotion")) p->Click();
  });
}

void PromotionManager::onDisable() {
  // Pairs with onEnable; without it, each disable and enable would leave another drawing callback
  // registered.
  ui::removeImmediateGui(gui_);
  gui_ = 0;
}

// The far edges subtract both the button's size and the margin. On a 1080 x 1920 screen a 200 x
// 100 button at BottomRight starts at {870, 1810}.
engine::Vec2 PromotionManager::Corner(CrossPromotionPosition position, engine::Vec2 screen, engine::Vec2 s) {
  using promotion_tuning::kMargin;
  switch (position) {
    case CrossPromotionPosition::TopLeft: return {kMargin, kMargin};
    case CrossPromotionPosition::BottomLeft: return {kMargin, screen.y - s.y - kMargin};
    case CrossPromotionPosition::TopRight: return {screen.x - s.x - kMargin, kMargin};
    case CrossPromotionPosition::BottomRight: return {screen.x - s.x - kMargin, screen.y - s.y - kMargin};
  }
  return {0, 0};
}

std::shared_ptr<const render::Image> PromotionManager::DecodeImage(const std::string& bytes) {
  uint32_t w = 0, h = 0;
  if (!pngSize(bytes, w, h)) {
    engine::log::info("Cross promotion: the image is not a PNG; nothing is drawn");
    return nullptr;
  }
  // The cap is tested on the header before decoding, because a small compressed file can expand
  // hugely. At four bytes a pixel the largest accepted picture takes 64 MiB.
  if (w == 0 || h == 0 || w > promotion_tuning::kMaxImageSide || h > promotion_tuning::kMaxImageSide) {
    engine::log::info("Cross promotion: the image is {} x {}, over the {} px cap; nothing is drawn", w, h,
                      promotion_tuning::kMaxImageSide);
    return nullptr;
  }
  auto image = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  if (!image) return nullptr;
  return std::make_shared<const render::Image>(std::move(*image));
}

void PromotionManager::LoadImage() {
  if (CrossPromotionUrl.empty() || ImageUrl.empty()) return;
  engine::Handle<PromotionManager> self(this);
  // Each download remembers its own number. If request 2 starts before request 1 answers, request_
  // is 2 and the late first reply is dropped, so an old picture cannot replace a newer one.
  int request = ++request_;
  sdk::http().get(ImageUrl, [self, request](const sdk::HttpResponse& r) {
    PromotionManager* p = self.get();
    if (!p || request != p->request_) return;
    if (!r.ok) {
      engine::log::info("Cross promotion: the image download failed ({})", r.error);
      return;
    }
    // A failed request leaves the last good picture; a picture that does not decode draws nothing.
    p->TextureLoaded = DecodeImage(r.body);
  });
}

void PromotionManager::Click() {
  sdk::openLink(CrossPromotionUrl);
  if (BrevakBridge* hub = BrevakBridge::instance.get()) hub->LogEvent("click_cross_promotion");
  else sdk::analytics().logEvent("click_cross_promotion");
}

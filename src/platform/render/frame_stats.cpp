/*
 * Sums counts into a running record, which endFrame copies out for last() and then zeroes.
 */
#include "render/frame_stats.h"

namespace render::frame_stats {

namespace {
FrameStats current_, last_;
}  // namespace

void countDraw(int64_t calls) { current_.drawCalls += calls; }

void countUpload(int width, int height) {
  ++current_.uploads;
  // Widened before multiplying, so the product cannot overflow int.
  current_.uploadedPixels += static_cast<int64_t>(width) * height;
}

void addPresentMs(double ms) { current_.presentMs += ms; }

void endFrame() {
  last_ = current_;
  current_ = {};
}

const FrameStats& last() { return last_; }

}  // namespace render::frame_stats

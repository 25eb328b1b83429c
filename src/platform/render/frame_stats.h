#pragma once
// What one frame asks of the graphics device, counted where our render module calls SDL: draw
// calls (each triangle list, rectangle fill or picture copy handed to the renderer), texture
// uploads (pixels sent from memory into a new or updated texture) and the wall time of the
// present. A GPU pays for draw calls and uploads; the frame benchmark prints them. A frame's
// counts run from the end of the previous frame's drawing to the end of its own, so uploads made
// during the update (a new text, a picture loaded) count too.
#include <cstdint>

namespace render {

struct FrameStats {
  int64_t drawCalls = 0;
  int64_t uploads = 0;
  int64_t uploadedPixels = 0;
  double presentMs = 0;  // the present's wall time: the flush of the frame's queued drawing and the swap
};

namespace frame_stats {
// Counted into the frame being made (main thread only).
void countDraw(int64_t calls = 1);
void countUpload(int width, int height);
void addPresentMs(double ms);
// Ends the frame: its counts become the last frame's and counting starts afresh.
void endFrame();
// The last finished frame.
const FrameStats& last();
}  // namespace frame_stats

}  // namespace render

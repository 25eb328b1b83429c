/*
 * Turns pictures into PNG bytes and back without touching the disk. Encoding wraps the picture's
 * own pixels in a surface and lets SDL_image write through a few stream callbacks that fill a
 * vector. Decoding checks the signature and the size in the header before the library sees the
 * data, then converts the loaded surface to RGBA. Every failure of either call is logged and ends
 * in an empty result.
 */
#include "render/png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/log.h"

namespace render::png {
namespace {

// An SDL stream that appends to a byte vector: IMG_SavePNG_RW writes into memory through it.
struct VectorStream {
  std::vector<uint8_t>* out;
  // Next write position; after a seek it may lie past the end of the vector until a write fills
  // the gap.
  size_t pos = 0;
};

Sint64 streamSize(SDL_RWops* rw) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  return static_cast<Sint64>(s->out->size());
}

Sint64 streamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos) : streamSize(rw);
  Sint64 to = base + offset;
  if (to < 0) return SDL_SetError("seek before the start");
  s->pos = static_cast<size_t>(to);
  return to;
}

size_t streamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t streamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* s = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  size_t n = size * count;
  // Grows only by what passes the end, so a write after a seek back overwrites: with 10 bytes
  // held, position 8 and 4 bytes to write, the vector becomes 12 long.
  if (s->out->size() < s->pos + n) s->out->resize(s->pos + n);
  std::memcpy(s->out->data() + s->pos, data, n);
  s->pos += n;
  return count;
}

// Frees only the SDL_RWops; the vector belongs to encode() and must outlive the close.
int streamClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The high byte comes first: 00 00 01 00 gives 256. Each byte is widened to unsigned before its
// shift, since a byte of 0x80 or more shifted by 24 does not fit a signed int.
uint32_t bigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

std::vector<uint8_t> encode(const Image& image) {
  std::vector<uint8_t> out;
  if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    engine::log::error("Cannot encode a PNG of an empty or malformed {}x{} picture", image.width, image.height);
    return out;
  }
  // The surface borrows the pixels, so the picture must stay alive until it is freed, and freeing
  // it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::log::error("Cannot encode a PNG: {}", SDL_GetError());
    return out;
  }
  VectorStream stream{&out};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(surface);
    engine::log::error("Cannot encode a PNG: {}", SDL_GetError());
    return out;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = streamSize;
  rw->seek = streamSeek;
  rw->read = streamRead;
  rw->write = streamWrite;
  rw->close = streamClose;
  rw->hidden.unknown.data1 = &stream;
  // The final 1 makes SDL_image close the stream, which runs streamClose, so rw must not be freed
  // again here.
  int rc = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (rc != 0) {
    engine::log::error("Cannot encode a PNG: {}", IMG_GetError());
    out.clear();
  }
  return out;
}

std::optional<Image> decode(std::span<const uint8_t> bytes) {
  // The header is checked first so a damaged size never reaches the decoder's allocation.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    engine::log::warn("Not a PNG picture ({} bytes); ignored", bytes.size());
    return std::nullopt;
  }
  // Width sits in bytes 16 to 19 and height in bytes 20 to 23, which is why at least 24 bytes are
  // required above.
  uint32_t w = bigEndian32(bytes.data() + 16), h = bigEndian32(bytes.data() + 20);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    engine::log::warn("PNG picture of {}x{} pixels is refused (at most {} a side)", w, h, kMaxSide);
    return std::nullopt;
  }
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    engine::log::warn("PNG data of {} bytes is too large; ignored", bytes.size());
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!loaded) {
    engine::log::warn("Damaged PNG picture: {}", IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    engine::log::warn("Cannot convert a PNG picture: {}", SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.pixel(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace render::png

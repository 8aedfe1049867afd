// The vossik sheets of the three worlds: the pimlet peeking from the barrel, in its outfit,
// stays whole inside every frame, so no frame shows its head cut flat at the frame's edge.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr int kFrameW = 80, kFrameH = 140, kColumns = 5, kFrames = 20;

/// Alpha of pixel (x, y) of an RGBA32 surface.
int alphaOf(const SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

TEST(VossikSheetArt, NoFrameIsDrawnUpToItsEdges) {
  for (const char* stem : {"vossik", "vossik2", "vossik3"}) {
    for (int density : {1, 2}) {
      const std::string file = std::string(PV_TEST_ASSETS) + "/IMAGES/" + stem + (density == 2 ? "@2" : "") + ".png";
      SCOPED_TRACE(file);
      SDL_Surface* loaded = IMG_Load(file.c_str());
      ASSERT_NE(loaded, nullptr) << IMG_GetError();
      SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
      const int fw = kFrameW * density, fh = kFrameH * density;
      ASSERT_EQ(s->w, fw * kColumns);
      for (int f = 0; f < kFrames; ++f) {
        const int left = (f % kColumns) * fw, top = (f / kColumns) * fh;
        int edge = 0;
        for (int x = left; x < left + fw; ++x) edge += (alphaOf(s, x, top) > 0) + (alphaOf(s, x, top + fh - 1) > 0);
        for (int y = top; y < top + fh; ++y) edge += (alphaOf(s, left, y) > 0) + (alphaOf(s, left + fw - 1, y) > 0);
        EXPECT_EQ(edge, 0) << "frame " << f + 1 << " is drawn on " << edge << " pixels of its edge";
      }
      SDL_FreeSurface(s);
    }
  }
}

}  // namespace

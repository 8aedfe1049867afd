// The animated sheets a vossik level plays over and round its vossiks: the vossik with the
// pimlet peeking out in its world's outfit, the pulsing marker of the next vossik and the
// blast of a shot. Each stays whole inside every frame, so that no frame shows a head, a
// ring or a flash cut flat at the frame's edge.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Sheet {
  const char* stem;
  int frameW, frameH, columns, frames;
};
const Sheet kSheets[] = {
    {"vossik", 80, 140, 5, 20},  {"vossik2", 80, 140, 5, 20}, {"vossik3", 80, 140, 5, 20},
    {"target1", 80, 140, 4, 4},  {"target2", 80, 140, 4, 4},  {"target3", 80, 140, 4, 4},
    {"explosion", 80, 140, 5, 10},
};

/// Alpha of pixel (x, y) of an RGBA32 surface.
int alphaOf(const SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

TEST(LevelSheetArt, NoFrameIsDrawnUpToItsEdges) {
  for (const Sheet& sheet : kSheets) {
    for (int density : {1, 2}) {
      const std::string file =
          std::string(PV_TEST_ASSETS) + "/IMAGES/" + sheet.stem + (density == 2 ? "@2" : "") + ".png";
      SCOPED_TRACE(file);
      SDL_Surface* loaded = IMG_Load(file.c_str());
      ASSERT_NE(loaded, nullptr) << IMG_GetError();
      SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
      const int fw = sheet.frameW * density, fh = sheet.frameH * density;
      ASSERT_EQ(s->w, fw * sheet.columns);
      for (int f = 0; f < sheet.frames; ++f) {
        const int left = (f % sheet.columns) * fw, top = (f / sheet.columns) * fh;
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

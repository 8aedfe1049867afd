// The pictures a vossik level shows over and round its vossiks: the vossik with the pimlet
// peeking out in its world's outfit, the pulsing marker of the next vossik, the blast of a
// shot, and the flying pimlet of worlds 2 and 3 in its helmet or hat and scarf. Each stays
// whole inside its frame, so that none shows a head, a ring, a flash, a helmet's knob or a
// scarf's end cut flat at the frame's edge.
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

/// The picture of a stem at a density ("@2" for 2), as RGBA32; null when it cannot be read.
SDL_Surface* loadPicture(const std::string& stem, int density) {
  const std::string file = std::string(PV_TEST_ASSETS) + "/IMAGES/" + stem + (density == 2 ? "@2" : "") + ".png";
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return s;
}

/// How many pixels of the box's border are drawn more than `faint`.
int edgePixels(const SDL_Surface* s, int left, int top, int w, int h, int faint) {
  int edge = 0;
  for (int x = left; x < left + w; ++x) edge += (alphaOf(s, x, top) > faint) + (alphaOf(s, x, top + h - 1) > faint);
  for (int y = top; y < top + h; ++y) edge += (alphaOf(s, left, y) > faint) + (alphaOf(s, left + w - 1, y) > faint);
  return edge;
}

TEST(LevelSheetArt, NoFrameIsDrawnUpToItsEdges) {
  for (const Sheet& sheet : kSheets) {
    for (int density : {1, 2}) {
      SCOPED_TRACE(std::string(sheet.stem) + (density == 2 ? "@2" : ""));
      SDL_Surface* s = loadPicture(sheet.stem, density);
      ASSERT_NE(s, nullptr) << IMG_GetError();
      const int fw = sheet.frameW * density, fh = sheet.frameH * density;
      ASSERT_EQ(s->w, fw * sheet.columns);
      for (int f = 0; f < sheet.frames; ++f) {
        const int edge = edgePixels(s, (f % sheet.columns) * fw, (f / sheet.columns) * fh, fw, fh, 0);
        EXPECT_EQ(edge, 0) << "frame " << f + 1 << " is drawn on " << edge << " pixels of its edge";
      }
      SDL_FreeSurface(s);
    }
  }
}

TEST(LevelPictureArt, TheFlyingPimletsOfWorldsTwoAndThreeAreWholeInTheirPictures) {
  // A smoothed outline may touch the edge faintly at one pixel a point; nothing more.
  constexpr int kFaint = 64;
  for (const char* stem : {"pimlet2", "pimlet3"}) {
    for (int density : {1, 2}) {
      SCOPED_TRACE(std::string(stem) + (density == 2 ? "@2" : ""));
      SDL_Surface* s = loadPicture(stem, density);
      ASSERT_NE(s, nullptr) << IMG_GetError();
      EXPECT_EQ(edgePixels(s, 0, 0, s->w, s->h, kFaint), 0);
      SDL_FreeSurface(s);
    }
  }
}

}  // namespace

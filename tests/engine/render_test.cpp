/*
 * Builds small scenes of display objects, draws them to pixels and compares chosen points with the
 * colours the geometry predicts. Most tests hang objects on the fixture's stage, call shoot to
 * save a PNG and read it back as a Shot, then sample it in content points with near, so the same
 * coordinates serve at scale 1 and 2. Two tests drive a Renderer on an SDL software surface
 * instead, to reach its cache counts and an output of another shape. The last two check text
 * measuring without drawing. Picture files are written into the fixture's temporary folder before
 * the shot that needs them.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/display/factory.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_measurer.h"
#include "tests/engine/picture_bombs.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::Color;

struct Rgb {
  int r, g, b;
};

/// A saved screenshot read back, sampled in content points.
class Shot {
 public:
  // A file that cannot be loaded leaves the size at 0 and the pixels empty, which loaded()
  // reports. Otherwise the picture is converted to four bytes a pixel in R, G, B, A order, so
  // pixel() can index it whatever format the file had.
  Shot(const std::string& path, int scale) : scale_(scale) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w_ = s->w;
    h_ = s->h;
    pixels_.resize(static_cast<std::size_t>(w_ * h_ * 4));
    // Rows are copied one at a time because a surface's pitch may be larger than width x 4; one
    // copy of the whole block would then shear the picture.
    for (int y = 0; y < h_; ++y)
      std::memcpy(&pixels_[static_cast<std::size_t>(y * w_ * 4)], static_cast<Uint8*>(s->pixels) + y * s->pitch,
                  static_cast<std::size_t>(w_ * 4));
    SDL_FreeSurface(s);
  }
  bool loaded() const { return !pixels_.empty(); }
  int width() const { return w_; }
  int height() const { return h_; }
  /// The pixel under a point of content space.
  Rgb at(double x, double y) const { return pixel(static_cast<int>(x * scale_), static_cast<int>(y * scale_)); }
  // There is no range check, so callers must stay inside the shot. at() multiplies by the scale
  // and truncates: x 200.2 is pixel column 200 at scale 1 and 400 at scale 2.
  Rgb pixel(int px, int py) const {
    const std::size_t i = static_cast<std::size_t>((py * w_ + px) * 4);
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  /// The brightest channel over a box of content space.
  int brightest(double l, double t, double r, double b) const {
    // The right and bottom limits are left out of the scan, so an empty box gives 0, the same
    // answer as a black one.
    int best = 0;
    for (int py = static_cast<int>(t * scale_); py < static_cast<int>(b * scale_); ++py)
      for (int px = static_cast<int>(l * scale_); px < static_cast<int>(r * scale_); ++px) {
        const Rgb c = pixel(px, py);
        best = std::max({best, c.r, c.g, c.b});
      }
    return best;
  }

 private:
  int scale_, w_ = 0, h_ = 0;
  std::vector<Uint8> pixels_;
};

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 3) {
  // Each channel is compared by itself, so an error in one cannot be offset by another. The slack
  // of 3 absorbs rounding in blending: half of 255 may come out as 127 or 128.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                       << ", " << want.g << ", " << want.b << ")";
}

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kMagenta{255, 0, 255}, kWhite{255, 255, 255};

/// Writes a PNG of w x h pixels painted with rectangles of colour.
struct Paint {
  SDL_Rect area;
  Rgb colour;
};
// The surface starts fully transparent and the rectangles are painted opaque in list order, so a
// later one covers an earlier one and unpainted pixels keep alpha 0. The ASSERT macros need a void
// function, and a failure leaves only this helper; the calling test goes on.
void writePng(const std::string& path, int w, int h, const std::vector<Paint>& paints) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (const auto& p : paints)
    SDL_FillRect(s, &p.area, SDL_MapRGBA(s->format, static_cast<Uint8>(p.colour.r), static_cast<Uint8>(p.colour.g),
                                         static_cast<Uint8>(p.colour.b), 255));
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class RenderTest : public ::testing::Test {
 protected:
  // The counter gives each shot its own file, so a failed save cannot be hidden by the picture of
  // an earlier one. The checks are EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  Shot shoot(const engine::DisplayObject& root, int scale) {
    const std::string path = folder.file("shot-" + std::to_string(++shots) + ".png");
    EXPECT_TRUE(engine::saveScreenshot(root, assets, path, scale));
    Shot shot(path, scale);
    EXPECT_TRUE(shot.loaded());
    return shot;
  }
  // The position is the rect's centre: x 240 with width 100 spans 190 to 290. The stage keeps the
  // rect alive, so tests that need no further change to it drop the returned pointer.
  std::shared_ptr<engine::Rect> rect(double x, double y, double w, double h, Color fill) {
    auto r = engine::newRect(stage.get(), x, y, w, h);
    r->fill = fill;
    return r;
  }

  pvtest::TempFolder folder;
  // Must stay declared after folder, since members are initialised in order of declaration and
  // this one reads the folder's path.
  engine::Assets assets{folder.path().string()};
  std::shared_ptr<engine::Group> stage = engine::newGroup(nullptr);
  int shots = 0;
};

TEST_F(RenderTest, ScreenshotIsTheContentTimesTheScaleOnBlack) {
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    // The content is 480 x 320 points, so scale 2 must give 960 x 640 pixels. The stage is empty
    // here, which makes the middle pixel show the background itself.
    EXPECT_EQ(shot.width(), 480 * scale);
    EXPECT_EQ(shot.height(), 320 * scale);
    EXPECT_TRUE(near(shot.at(240, 160), kBlack));
  }
}

TEST_F(RenderTest, RotatedScaledRectInAGroupCoversItsTurnedBox) {
  // A 40 x 20 rect stretched to 80 x 20 by its x scale, in a group turned 30 degrees
  // clockwise about (100, 100).
  auto group = engine::newGroup(stage.get());
  group->setPosition(100, 100);
  // The rect sits at the group's origin, so the turn is about its own centre, and its x scale
  // applies before the group's rotation.
  group->setRotation(30);
  auto r = engine::newRect(group.get(), 0, 0, 40, 20);
  r->fill = {255, 0, 0, 255};
  r->setXScale(2);

  struct Case {
    double u, v;  // along and across the stretched rect, in points
    bool inside;
  };
  // The stretched rect reaches 40 points either way along u and 10 along v. (35, 0) is therefore
  // inside, while (45, 0) fails on length and (0, 14) on thickness. The last probe below, (138,
  // 108), would be inside an unturned rect but lies at about u 37, v -12 in the turned one.
  const Case cases[] = {{0, 0, true},   {35, 0, true},   {-35, 6, true},  {30, -7, true},
                        {45, 0, false}, {-45, 0, false}, {0, 14, false},  {35, 13, false},
                        {30, -15, false}};
  const double cs = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    for (const auto& c : cases) {
      // Turns (u, v) by 30 degrees and moves it to the group's position. With y pointing down a
      // positive angle is clockwise: (35, 0) lands at about (130.3, 117.5), to the right of the
      // centre and below it.
      const double x = 100 + c.u * cs - c.v * sn, y = 100 + c.u * sn + c.v * cs;
      EXPECT_TRUE(near(shot.at(x, y), c.inside ? kRed : kBlack))
          << "scale " << scale << " at (" << c.u << ", " << c.v << ") -> (" << x << ", " << y << ")";
    }
    // Where the corner would be if the group were not turned.
    EXPECT_TRUE(near(shot.at(138, 108), kBlack)) << "scale " << scale;
  }
}

TEST_F(RenderTest, RectStrokeIsCentredOnItsEdge) {
  auto r = rect(240, 160, 100, 60, {0, 0, 255, 255});
  r->stroke = {255, 255, 0, 255};
  // A width of 6 puts 3 points on each side of the edge. The left edge at x 190 is yellow from 187
  // to 193, so 192 is stroke and 195 is fill; the right edge at 290 is yellow up to 293, so 295 is
  // background.
  r->strokeWidth = 6;
  const Shot shot = shoot(*stage, 2);
  EXPECT_TRUE(near(shot.at(240, 160), kBlue));
  EXPECT_TRUE(near(shot.at(240 - 50 + 2, 160), kYellow));  // inside half
  EXPECT_TRUE(near(shot.at(240 + 50 + 2, 160), kYellow));  // outside half
  EXPECT_TRUE(near(shot.at(240, 160 - 30 - 2), kYellow));
  EXPECT_TRUE(near(shot.at(240 + 50 + 5, 160), kBlack));
  EXPECT_TRUE(near(shot.at(240 - 50 + 5, 160), kBlue));
}

TEST_F(RenderTest, AlphaBlendsOverWhatIsBehind) {
  struct Case {
    double groupAlpha, objectAlpha;
    std::uint8_t fillAlpha;
    Rgb want;  // white over red
  };
  // The three alphas multiply. Group 0.5 and object 0.5 give 0.25, so white adds 255 x 0.25, about
  // 64, to green and blue, while red stays 255 because both layers have it in full.
  const Case cases[] = {
      {1, 1, 255, kWhite},
      {1, 0.5, 255, {255, 128, 128}},
      {0.5, 0.5, 255, {255, 64, 64}},
      {1, 1, 128, {255, 128, 128}},
      {0.5, 1, 128, {255, 64, 64}},
  };
  for (const auto& c : cases) {
    // Objects from the previous case would otherwise remain underneath and change the blend.
    stage->clear();
    rect(240, 160, 200, 100, {255, 0, 0, 255});
    auto g = engine::newGroup(stage.get());
    g->setAlpha(c.groupAlpha);
    auto top = engine::newRect(g.get(), 240, 160, 100, 50);
    top->fill = {255, 255, 255, c.fillAlpha};
    top->setAlpha(c.objectAlpha);
    const Shot shot = shoot(*stage, 1);
    EXPECT_TRUE(near(shot.at(240, 160), c.want))
        << "group " << c.groupAlpha << " object " << c.objectAlpha << " fill " << int{c.fillAlpha};
    // x 160 is inside the red rect, which starts at 140, but left of the white one, which starts
    // at 190. It shows that the alpha of the upper object does not leak onto the lower.
    EXPECT_TRUE(near(shot.at(160, 160), kRed));
  }
}

TEST_F(RenderTest, HiddenAndTransparentObjectsAreNotDrawn) {
  auto hidden = rect(60, 60, 40, 40, {0, 255, 0, 255});
  hidden->setVisible(false);
  auto clear = rect(160, 60, 40, 40, {0, 255, 0, 255});
  clear->setAlpha(0);
  // The children here are visible and opaque themselves, so they can stay undrawn only if the
  // group's own state reaches them.
  auto hiddenGroup = engine::newGroup(stage.get());
  hiddenGroup->setVisible(false);
  engine::newRect(hiddenGroup.get(), 260, 60, 40, 40)->fill = {0, 255, 0, 255};
  auto clearGroup = engine::newGroup(stage.get());
  clearGroup->setAlpha(0);
  engine::newRect(clearGroup.get(), 360, 60, 40, 40)->fill = {0, 255, 0, 255};
  rect(60, 200, 40, 40, {0, 255, 0, 255});  // shown, to prove the screenshot draws at all

  const Shot shot = shoot(*stage, 1);
  for (double x : {60, 160, 260, 360}) EXPECT_TRUE(near(shot.at(x, 60), kBlack)) << "at x " << x;
  EXPECT_TRUE(near(shot.at(60, 200), kGreen));
}

TEST_F(RenderTest, LaterChildrenDrawOverEarlierOnes) {
  rect(240, 160, 100, 100, {255, 0, 0, 255});
  auto front = rect(240, 160, 50, 50, {0, 0, 255, 255});
  Shot shot = shoot(*stage, 1);
  EXPECT_TRUE(near(shot.at(240, 160), kBlue));
  // Only the order changes, not the positions, so the red rect, now later in the group, must cover
  // the smaller blue one completely.
  front->toBack();
  shot = shoot(*stage, 1);
  EXPECT_TRUE(near(shot.at(240, 160), kRed));
}

TEST_F(RenderTest, CircleIsRoundWithItsStrokeOnTheEdge) {
  auto c = engine::newCircle(stage.get(), 200, 150, 40);
  c->fill = {0, 255, 0, 255};
  c->stroke = {255, 0, 0, 255};
  // The stroke covers radius 38 to 42. That is why 40.5 on the left and 39.5 at the bottom are
  // both red, one on each side of the edge, and 44 is background.
  c->strokeWidth = 4;
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    // About 25.5 points on each axis, which is 36 from the centre and so just inside the stroke.
    // The corner probe at 33 on each axis is about 46.7 away: inside the bounding box but beyond
    // the circle.
    const double d = 36 / std::sqrt(2.0);  // inside, on the diagonal
    EXPECT_TRUE(near(shot.at(200, 150), kGreen)) << scale;
    EXPECT_TRUE(near(shot.at(200 + d, 150 - d), kGreen)) << scale;
    EXPECT_TRUE(near(shot.at(200 - 40.5, 150), kRed)) << scale;
    EXPECT_TRUE(near(shot.at(200, 150 + 39.5), kRed)) << scale;
    // The corner of its box lies outside the circle.
    EXPECT_TRUE(near(shot.at(200 + 33, 150 + 33), kBlack)) << scale;
    EXPECT_TRUE(near(shot.at(200 + 44, 150), kBlack)) << scale;
  }
}

TEST_F(RenderTest, ImageIsDrawnFromItsPictureTurnedWithTheObject) {
  // Left half red, right half blue.
  writePng(folder.file("IMAGES/halves.png"), 40, 20, {{{0, 0, 20, 20}, kRed}, {{20, 0, 20, 20}, kBlue}});
  // The 40 x 20 picture is stretched to 80 x 40 about (120, 100), so red spans x 80 to 120 and
  // blue 120 to 160; x 170 is past its edge. The half turn of the second image swaps the two
  // colours.
  auto upright = engine::newImage(assets, stage.get(), "IMAGES/halves.png", 80, 40);
  upright->setPosition(120, 100);
  auto turned = engine::newImage(assets, stage.get(), "IMAGES/halves.png", 80, 40);
  turned->setPosition(320, 100);
  turned->setRotation(180);
  auto faded = engine::newImage(assets, stage.get(), "IMAGES/halves.png", 80, 40);
  faded->setPosition(120, 220);
  faded->setAlpha(0.5);
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    EXPECT_TRUE(near(shot.at(100, 100), kRed)) << scale;
    EXPECT_TRUE(near(shot.at(140, 100), kBlue)) << scale;
    EXPECT_TRUE(near(shot.at(170, 100), kBlack)) << scale;
    EXPECT_TRUE(near(shot.at(300, 100), kBlue)) << scale;
    EXPECT_TRUE(near(shot.at(340, 100), kRed)) << scale;
    // Half of red over the black background: 255 x 0.5 is about 128.
    EXPECT_TRUE(near(shot.at(100, 220), {128, 0, 0})) << scale;
  }
}

TEST_F(RenderTest, APictureWithoutAlphaCoversWhatIsUnderItAndStillFades) {
  // A blue picture of three channels, as a backdrop is, over red ground.
  const std::string path = folder.file("IMAGES/plain.png");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(rgb, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(rgb);
  // Covers the whole content, so a picture that blends wrongly shows up as the wrong mix with red
  // instead of vanishing into black.
  rect(240, 160, 480, 320, {255, 0, 0, 255});
  struct Case {
    double x, alpha, rotation;
    Rgb want;
  };
  // full strength first: the picture's later, faded uses must blend again
  const Case cases[] = {{80, 1.0, 0, kBlue}, {200, 0.5, 0, {128, 0, 128}}, {320, 0.5, 90, {128, 0, 128}},
                        {420, 1.0, 90, kBlue}};
  // The four images share one file but differ in alpha and rotation, so a setting left behind by
  // one use would spoil the next. Half blue over red must give (128, 0, 128), turned or not.
  for (const Case& c : cases) {
    auto img = engine::newImage(assets, stage.get(), "IMAGES/plain.png", 40, 40);
    img->setPosition(c.x, 160);
    img->setAlpha(c.alpha);
    img->setRotation(c.rotation);
  }
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    for (const Case& c : cases) EXPECT_TRUE(near(shot.at(c.x, 160), c.want, 4)) << "x " << c.x << " scale " << scale;
    // A gap between the first image, which ends at x 100, and the second, which starts at 180.
    EXPECT_TRUE(near(shot.at(140, 160), kRed)) << scale;
  }
}

TEST_F(RenderTest, PicturesReachingPastEverySideOfTheScreenAreClippedNotCrashed) {
  // The game's scenery picture turned a little, reaching past all four edges, once crashed
  // SDL's software rasterizer. It must draw: its transparent sky lets the black through at
  // the top, its hills cover the bottom corners.
  engine::Assets game{PV_TEST_ASSETS};
  // A separate Assets on the game's own folder, so the scale set here does not touch the
  // fixture's.
  game.setContentScale(2);
  // Unturned it would span x -5 to 485 and y -130 to 320. The turn of -3 degrees drops the bottom
  // left corner to about (7, 332), below the screen, so clipping has to cut slanted edges.
  auto scenery = engine::newImage(game, stage.get(), "IMAGES/bgnew.png", 490, 450);
  scenery->setPosition(240, 95);
  scenery->setRotation(-3);
  auto far = engine::newImage(game, stage.get(), "IMAGES/bgnew.png", 490, 450);
  // Half its diagonal is about 333 points, so no part comes near the screen. It must add nothing
  // to the shot and must not upset the drawing.
  far->setPosition(240, 30000);
  far->setRotation(45);
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    EXPECT_TRUE(near(shot.at(240, 5), kBlack)) << scale;
    EXPECT_FALSE(near(shot.at(20, 290), kBlack)) << scale;
    EXPECT_FALSE(near(shot.at(460, 280), kBlack)) << scale;
  }
}

// Which colour each frame of a 2 x 2 sheet of 10 x 10 point frames is painted in.
const Rgb kFrameColours[4] = {kRed, kGreen, kBlue, kYellow};

void writeSheet(const std::string& path, int density) {
  // The frame stays 10 points wide at either density: 10 pixels at density 1 and 20 at density 2.
  // Colours run along the rows, so index 2 is the bottom left frame.
  const int f = 10 * density;
  writePng(path, 2 * f, 2 * f,
           {{{0, 0, f, f}, kFrameColours[0]},
            {{f, 0, f, f}, kFrameColours[1]},
            {{0, f, f, f}, kFrameColours[2]},
            {{f, f, f, f}, kFrameColours[3]}});
}

TEST_F(RenderTest, SpriteShowsItsSheetFrameAtEitherDensity) {
  writeSheet(folder.file("IMAGES/sheet.png"), 1);
  writeSheet(folder.file("IMAGES/sheet@2.png"), 2);
  for (double contentScale : {1.0, 2.0}) {
    // Must come before newSpriteSheet, which chooses its file by this scale; the assertion on
    // sheet.source checks that the @2 file is taken at 2 and not at 1.
    assets.setContentScale(contentScale);
    const engine::SpriteSheet sheet = engine::newSpriteSheet(assets, "IMAGES/sheet.png", 10, 10);
    ASSERT_EQ(sheet.columns, 2);
    ASSERT_EQ(sheet.frameCount, 4);
    ASSERT_EQ(sheet.source.find("@2") != std::string::npos, contentScale > 1) << sheet.source;
    for (int frame = 1; frame <= 4; ++frame) {
      stage->clear();
      auto s = engine::newSprite(stage.get(), sheet, {{"one", frame, 1, 100, 0}});
      s->setPosition(100, 100);
      // Makes the 10-point frame 40 points wide, from 80 to 120. The probes at 82 and 118 are half
      // a frame point from its edge, where colour from a neighbouring frame would show first.
      s->setScale(4, 4);
      ASSERT_EQ(s->sheetFrame(), frame);
      const Shot shot = shoot(*stage, static_cast<int>(contentScale));
      // Sheet frames are numbered from 1 and the colour table from 0.
      EXPECT_TRUE(near(shot.at(100, 100), kFrameColours[frame - 1])) << "frame " << frame << " of " << sheet.source;
      // Near the edges of the frame, still the same frame.
      EXPECT_TRUE(near(shot.at(82, 82), kFrameColours[frame - 1])) << "frame " << frame << " of " << sheet.source;
      EXPECT_TRUE(near(shot.at(118, 118), kFrameColours[frame - 1])) << "frame " << frame << " of " << sheet.source;
      EXPECT_TRUE(near(shot.at(122, 100), kBlack)) << "frame " << frame << " of " << sheet.source;
    }
  }
}

TEST_F(RenderTest, MissingOrUnreadablePictureIsDrawnAsACheckerAtItsSize) {
  // An 80 x 80 picture at (240, 160): an 8 x 8 checker of 10-point squares, magenta first.
  std::filesystem::create_directories(folder.file("IMAGES"));
  // The unnamed stream closes at the end of this statement, so the text is on disk before a shot
  // tries to read it.
  std::ofstream(folder.file("IMAGES/broken.png")) << "not a picture";
  for (const std::string name : {"IMAGES/absent.png", "IMAGES/broken.png"}) {
    stage->clear();
    auto img = engine::newImage(assets, stage.get(), name, 80, 80);
    // The image spans 200 to 280 across and 120 to 200 down. A square is magenta when its column
    // plus row is even: (205, 125) is column 0, row 0; (215, 125) is column 1, row 0, so black;
    // (275, 195) is column 7, row 7.
    img->setPosition(240, 160);
    for (int scale : {1, 2}) {
      const Shot shot = shoot(*stage, scale);
      EXPECT_TRUE(near(shot.at(205, 125), kMagenta)) << name;
      EXPECT_TRUE(near(shot.at(215, 125), kBlack)) << name;
      EXPECT_TRUE(near(shot.at(215, 135), kMagenta)) << name;
      EXPECT_TRUE(near(shot.at(275, 195), kMagenta)) << name;
      EXPECT_TRUE(near(shot.at(200.2, 180), kWhite)) << name << ": the outline";
      EXPECT_TRUE(near(shot.at(198, 180), kBlack)) << name << ": outside";
    }
  }
}

TEST_F(RenderTest, UnreadablePictureIsReportedOnceByName) {
  const std::string path = folder.file("IMAGES/garbled.png");
  std::filesystem::create_directories(folder.file("IMAGES"));
  std::ofstream(path) << "garbled";
  engine::newImage(assets, stage.get(), "IMAGES/garbled.png", 20, 20);
  ::testing::internal::CaptureStderr();
  shoot(*stage, 1);
  // The second shot goes through the same Assets, so the record of what was reported has to
  // outlast a single screenshot.
  shoot(*stage, 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  const auto first = err.find(path);
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find(path, first + 1), std::string::npos) << err;
  // One newline in total means no second message, even one that leaves out the path.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(RenderTest, APictureClaimingMoreThan4096PixelsASideIsRefusedBeforeDecodingAndDrawnAsAChecker) {
  std::filesystem::create_directories(folder.file("IMAGES"));
  // Each picture has one or both sides over the limit. The 1 x 4097 one is just a pixel too tall
  // and has very few pixels, so a limit on area alone would let it through. Strings with explicit
  // lengths keep their zero bytes.
  const std::pair<const char*, std::string> bombs[] = {
      {"IMAGES/bomb.png", pvtest::pngBomb(20000, 20000)},
      {"IMAGES/wide.png", pvtest::pngBomb(60000, 60000)},
      {"IMAGES/tall.png", pvtest::pngBomb(1, 4097)},
      {"IMAGES/bomb.jpg", pvtest::jpegBomb(5000, 100)},
      {"IMAGES/bomb.gif", std::string("GIF89a\xff\xff\x01\x00\x00\x00\x00", 13)},
      {"IMAGES/bomb.bmp", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x00\x20\0\0\x00\x20\0\0\x01\0\x20\0", 30)},
  };
  for (const auto& [name, bytes] : bombs) {
    // Binary mode keeps line-end bytes in the picture from being translated on platforms that do
    // so.
    std::ofstream(folder.file(name), std::ios::binary) << bytes;
    stage->clear();
    auto img = engine::newImage(assets, stage.get(), name, 80, 80);
    img->setPosition(240, 160);
    ::testing::internal::CaptureStderr();
    const Shot shot = shoot(*stage, 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(folder.file(name)), std::string::npos) << err;
    // Tells the size refusal apart from an ordinary decoding failure, which would also end in a
    // checker.
    EXPECT_NE(err.find("more than 4096 x 4096"), std::string::npos) << err;
    EXPECT_TRUE(near(shot.at(205, 125), kMagenta)) << name;
    EXPECT_TRUE(near(shot.at(215, 125), kBlack)) << name;
  }
  // 8 bytes of signature, then chunks of 12 bytes plus their data: 25 for the header with 13, 24
  // for the compressed scrap with 12, and 12 for the empty end.
  EXPECT_EQ(std::string(pvtest::pngBomb(20000, 20000)).size(), 69u);
}

TEST_F(RenderTest, TextIsDrawnInItsColourInsideItsBox) {
  auto t = engine::newText(stage.get(), "HHHH", 240, 160, "Helvetica", 40);
  t->color = {255, 0, 0, 255};
  double l, top, r, b;
  // The bounds are relative to the text's position, hence the 240 and 160 added to them below. The
  // probes outside the box keep 1 point away to allow for soft edges.
  t->localBounds(l, top, r, b);
  for (int scale : {1, 2}) {
    const Shot shot = shoot(*stage, scale);
    EXPECT_GT(shot.brightest(240 + l, 160 + top, 240 + r, 160 + b), 200) << scale;
    EXPECT_EQ(shot.brightest(0, 0, 480, 160 + top - 1), 0) << scale;
    EXPECT_EQ(shot.brightest(0, 160 + b + 1, 480, 320), 0) << scale;
    EXPECT_EQ(shot.brightest(240 + r + 1, 0, 480, 320), 0) << scale;
    // The strokes of the H are red, not white.
    bool sawRed = false;
    for (double x = 240 + l; x < 240 + r && !sawRed; x += 0.5) {
      const Rgb c = shot.at(x, 160);
      sawRed = c.r > 200 && c.g < 30 && c.b < 30;
    }
    EXPECT_TRUE(sawRed) << scale;
  }
}

// Twenty equal images and twenty equal texts drawn over three frames must leave one cached entry
// of each kind, so entries depend on content, not on the object or the frame.
TEST_F(RenderTest, FramesReusePicturesAndTexts) {
  writePng(folder.file("IMAGES/dot.png"), 4, 4, {{{0, 0, 4, 4}, kRed}});
  for (int i = 0; i < 20; ++i) {
    auto img = engine::newImage(assets, stage.get(), "IMAGES/dot.png", 10, 10);
    img->setPosition(10 + 20 * i, 20);
    engine::newText(stage.get(), "score", 10 + 20 * i, 60, "", 12);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    // The inner block ends the Renderer while the SDL renderer it was given still exists; that one
    // goes next, and the surface it draws into last.
    engine::Renderer renderer(sdl, assets);
    for (int frame = 0; frame < 3; ++frame) renderer.draw(*stage, 480, 320);
    EXPECT_EQ(renderer.cachedPictures(), 1u);
    EXPECT_EQ(renderer.cachedTexts(), 1u);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST_F(RenderTest, DrawingStretchesEachAxisToTheOutput) {
  // A 960 x 320 output: twice as wide, not taller.
  rect(100, 100, 20, 20, {0, 255, 0, 255});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 320, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    engine::Renderer renderer(sdl, assets);
    renderer.draw(*stage, 960, 320);
    // SDL may queue drawing commands, and the test reads the surface directly, so they must be
    // carried out first.
    SDL_RenderFlush(sdl);
  }
  auto green = [&](int px, int py) {
    Uint8 r, g, b;
    // Rows are found by pitch, in bytes, and each pixel takes 4 bytes in this format.
    const Uint32 v = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + py * surface->pitch + px * 4);
    SDL_GetRGB(v, surface->format, &r, &g, &b);
    return g > 250 && r < 5;
  };
  EXPECT_TRUE(green(182, 100));  // x 90 .. 110 becomes 180 .. 220
  EXPECT_TRUE(green(216, 100));
  EXPECT_FALSE(green(178, 100));
  // Height is unscaled, so the rect still starts at y 90: 92 is inside and 88 is above it. With
  // one factor of 2 for both axes it would start at 180.
  EXPECT_TRUE(green(200, 92));
  EXPECT_FALSE(green(200, 88));
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

TEST_F(RenderTest, ScreenshotFailuresAreReportedAndReturnFalse) {
  struct Case {
    std::string path;
    int scale;
  };
  // One path has no folder to hold it; the other two are writable but have a scale of zero or
  // below, so the scale must be refused by itself.
  const Case cases[] = {{folder.file("no-such-folder/shot.png"), 1}, {folder.file("shot.png"), 0},
                        {folder.file("shot.png"), -2}};
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engine::saveScreenshot(*stage, assets, c.path, c.scale)) << c.path << " " << c.scale;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("shot.png"), std::string::npos) << err;
  }
}

TEST(TextMeasurer, WidthGrowsWithTheTextAndTheSize) {
  double w1 = 0, h1 = 0, w2 = 0, h2 = 0, w3 = 0, h3 = 0;
  ASSERT_TRUE(engine::measureText("Helvetica", 20, "Hello", w1, h1));
  ASSERT_TRUE(engine::measureText("Helvetica", 20, "Hello, world", w2, h2));
  ASSERT_TRUE(engine::measureText("", 40, "Hello", w3, h3));
  EXPECT_GT(w1, 30);  // five letters at 20 points
  EXPECT_LT(w1, 80);
  EXPECT_GT(h1, 18);
  EXPECT_LT(h1, 32);
  // Twelve characters against five, though the added ones include a narrow comma and space, so the
  // bound is below the plain ratio of 2.4.
  EXPECT_GT(w2, w1 * 1.8);
  // Height follows the font and size, not the letters.
  EXPECT_DOUBLE_EQ(h2, h1);
  // The empty font name at twice the size must give about twice the width measured for Helvetica,
  // within 15 percent of the smaller width.
  EXPECT_NEAR(w3, 2 * w1, 0.15 * w1);
  EXPECT_NEAR(h3, 2 * h1, 0.15 * h1);
  // Narrow letters take less room than wide ones.
  double wi = 0, wm = 0, h = 0;
  ASSERT_TRUE(engine::measureText("", 20, "iiii", wi, h));
  ASSERT_TRUE(engine::measureText("", 20, "MMMM", wm, h));
  EXPECT_LT(wi * 2, wm);
}

TEST(TextMeasurer, InstalledMeasurerSizesTexts) {
  // The Text below is given no measurer, so the installation has to come before it is built.
  ASSERT_TRUE(engine::installTextMeasurer());
  engine::Text t("MMMM iiii", "Helvetica", 24);
  double w = 0, h = 0;
  ASSERT_TRUE(engine::measureText("Helvetica", 24, "MMMM iiii", w, h));
  EXPECT_DOUBLE_EQ(t.width(), w);
  EXPECT_DOUBLE_EQ(t.height(), h);
  t.setText("M");
  // The old width held four Ms and more, so one M must be under a quarter of it; a width not
  // measured again after setText would fail.
  EXPECT_LT(t.width(), w / 4);
}

}  // namespace

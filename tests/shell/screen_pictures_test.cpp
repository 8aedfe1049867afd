// Every picture the world chooser and the level grids show is one the build drew: none is
// left to the missing-picture placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/display/shapes.h"
#include "tests/support/headless_game.h"

using namespace pvtest;

namespace {

void collectMissing(const engine::DisplayObject& o, std::set<std::string>& shown, std::set<std::string>& missing) {
  if (o.type() == engine::NodeType::Image) {
    const auto& image = static_cast<const engine::Image&>(o);
    shown.insert(image.file());
    if (image.source().empty()) missing.insert(image.file());
  }
  if (o.type() == engine::NodeType::Group)
    for (const auto& c : static_cast<const engine::Group&>(o).children()) collectMissing(*c, shown, missing);
}

}  // namespace

TEST(ScreenPictures, TheChooserAndEveryWorldsGridShowOnlyDrawnPictures) {
  std::set<std::string> shown, missing;
  {
    TempDir dir;
    engine::RunOptions o;
    o.startScene = "selectworld";
    HeadlessGame g(dir.path(), o);
    g.runUntil(400);
    collectMissing(*g.engine().scenes.view(), shown, missing);
  }
  for (int world = 1; world <= 3; ++world) {
    for (long long progress : {1LL, 24LL}) {
      TempDir dir;
      const std::string w = std::to_string(world);
      // One best score of each star count, and a won bonus level.
      seedBox(dir.path(), "scores",
              {{"World" + w, progress}, {"World" + w + "x1", 100LL}, {"World" + w + "x2", 7000LL},
               {"World" + w + "x3", 9000LL}, {"World" + w + "x6", 5000LL}});
      engine::RunOptions o;
      o.startScene = "selectlevel";
      o.world = world;
      HeadlessGame g(dir.path(), o);
      g.runUntil(400);
      collectMissing(*g.engine().scenes.view(), shown, missing);
    }
  }
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string names;
    for (const auto& m : missing) names += " " + m;
    return names;
  }();
  // The looks that must have been seen for this to mean something.
  for (const char* file : {"IMAGES/world3bg.jpg", "IMAGES/world2.png", "IMAGES/selecttitle.png", "IMAGES/world3title.png",
                           "IMAGES/levelbonus.png", "IMAGES/levelgrey.png", "IMAGES/star3.png", "IMAGES/padlock.png",
                           "IMAGES/pimletsmile1.png", "IMAGES/pimletsmile3.png", "IMAGES/banana.png"})
    EXPECT_TRUE(shown.count(file)) << file;
}

#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

/// Draws one picture into `cr`, whose user space is the picture's drawn size in points:
/// (0, 0) top left, (w, h) bottom right. The renderer has already scaled `cr` for the
/// pixel density it is writing, so a draw function never thinks in pixels.
using DrawFunction = std::function<void(cairo_t* cr, double w, double h)>;

/// One picture the game loads: "IMAGES/<stem>.png" at width x height pixels, and
/// "IMAGES/<stem>@2.png" at twice that.
struct Picture {
  std::string stem;
  int width = 0;
  int height = 0;
  DrawFunction draw;
  /// A backdrop that must cover every pixel (the renderer checks it).
  bool opaque = false;
};

using PictureList = std::vector<Picture>;

}  // namespace art

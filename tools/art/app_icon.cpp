#include "app_icon.h"

#include <cstdio>
#include <filesystem>

#include "picture_writer.h"
#include "little_pimlet.h"
#include "props.h"
#include "scenery.h"

namespace art {

namespace {

/// The icon in a 64-point square; the writer scales it to each size's pixels.
constexpr int kDrawnSize = 64;

void drawAppIcon(cairo_t* cr, double w, double h, bool withBanana) {
  // a rounded tile of sky and hill, its corners left clear as menu icons are
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 14);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  paintSky(cr, w, h);
  HillBand hill;
  hill.ridgeY = h * 0.74;
  hill.height = 5;
  hill.bumps = 1.5;
  hill.bottom = h;
  drawHills(cr, w, hill);
  cairo_restore(cr);
  strokeOutline(cr, 2);
  cairo_new_path(cr);

  if (withBanana) drawBanana(cr, w * 0.77, h * 0.23, 18, 35);
  PimletLook look;
  look.lookX = withBanana ? 0.6 : 0;
  look.lookY = withBanana ? -0.5 : 0;
  // drawn as where the pimlet is shown small: finer lines inside a bold silhouette
  const double r = withBanana ? 17 : 21;
  drawLittlePimlet(cr, withBanana ? w * 0.42 : w * 0.5, withBanana ? h * 0.58 : h * 0.53, r, look);
}

}  // namespace

int writeAppIcons(const std::string& dir) {
  int failures = 0;
  for (int size : kAppIconSizes) {
    // the banana is lost below 48 pixels, where the pimlet alone fills the tile
    const bool withBanana = size >= 48;
    Picture icon{"pimlet-vossik", kDrawnSize, kDrawnSize,
                 [withBanana](cairo_t* cr, double w, double h) { drawAppIcon(cr, w, h, withBanana); }};
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(dir) / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (ec) {
      std::fprintf(stderr, "pv-art: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
      ++failures;
    } else if (!writeScaledPicture(icon, double(size) / kDrawnSize, (folder / "pimlet-vossik.png").string(), error)) {
      std::fprintf(stderr, "pv-art: icon %s: %s\n", name.c_str(), error.c_str());
      ++failures;
    }
  }
  if (failures > 0) return 1;
  std::printf("pv-art: drew the menu icon at %zu sizes into %s\n", std::size(kAppIconSizes), dir.c_str());
  return 0;
}

}  // namespace art

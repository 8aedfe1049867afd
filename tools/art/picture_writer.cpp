/*
 * Renders a picture to an in-memory cairo image, checks the pixels, and only then writes the PNG,
 * so a picture that fails a check leaves no new file. Whole densities and fractional scales share
 * writeScaledPicture. The first failure fills `error` and skips the later steps, but the surface
 * is still released.
 */
#include "picture_writer.h"

#include <cmath>
#include <cstdint>

namespace art {

namespace {

struct Coverage {
  long drawn = 0;   // pixels with any alpha
  long opaque = 0;  // pixels fully covered
};

Coverage measureCoverage(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  Coverage c;
  for (int y = 0; y < h; ++y) {
    // The stride is in bytes, so it is added before the cast. ARGB32 pixels are native-endian
    // words, which puts alpha in the top byte on either byte order: 0x80400000 gives 128, drawn
    // but not opaque.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned a = row[x] >> 24;
      if (a > 0) ++c.drawn;
      if (a == 255) ++c.opaque;
    }
  }
  return c;
}

}  // namespace

std::string pictureFileName(const Picture& picture, int density) {
  return picture.stem + (density == 1 ? "" : "@" + std::to_string(density)) + ".png";
}

bool writePicture(const Picture& picture, int density, const std::string& path, std::string& error) {
  return writeScaledPicture(picture, density, path, error);
}

bool writeScaledPicture(const Picture& picture, double pixelsPerPoint, const std::string& path, std::string& error) {
  // Rounded to nearest, not cut: 40 points at 0.64 is 25.6, so 26 pixels.
  const int pw = static_cast<int>(std::lround(picture.width * pixelsPerPoint));
  const int ph = static_cast<int>(std::lround(picture.height * pixelsPerPoint));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  picture.draw(cr, picture.width, picture.height);
  bool ok = true;
  // A cairo context keeps its first error and ignores later drawing, so one check here also
  // catches a surface that could not be created.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    error = std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr));
    ok = false;
  }
  cairo_destroy(cr);
  if (ok) {
    const Coverage c = measureCoverage(surface);
    const long all = long(pw) * ph;
    if (c.drawn == 0) {
      error = "nothing was drawn (every pixel is transparent)";
      ok = false;
    } else if (picture.opaque && c.opaque != all) {
      error = "a backdrop must cover every pixel, but " + std::to_string(all - c.opaque) + " are not opaque";
      ok = false;
    }
  }
  if (ok) {
    const cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
      error = std::string("cannot write the file: ") + cairo_status_to_string(st);
      ok = false;
    }
  }
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace art

#include "little_pimlet.h"

namespace art {

void drawLittlePimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look, bool silhouette,
                      PimletPainter painter) {
  if (silhouette) {
    // The pimlet at half weight, laid over eight navy copies of its shape nudged outward:
    // only their outer edge shows.
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.5, 0.5);
    painter(cr, 0, 0, 2 * r, look);
    cairo_restore(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    const double d = kOutline / 2;
    setColour(cr, palette::navy);
    for (int i = 0; i < 8; ++i) {
      static const double dx[] = {1, 0.707, 0, -0.707, -1, -0.707, 0, 0.707};
      static const double dy[] = {0, 0.707, 1, 0.707, 0, -0.707, -1, -0.707};
      cairo_save(cr);
      cairo_translate(cr, dx[i] * d, dy[i] * d);
      cairo_mask(cr, shape);
      cairo_restore(cr);
    }
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_pattern_destroy(shape);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 0.5, 0.5);
  painter(cr, 0, 0, 2 * r, look);
  cairo_restore(cr);
}

}  // namespace art

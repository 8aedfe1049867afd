/*
 * Paints round and rounded-square buttons in layers, with the outline last so that it covers the
 * edges of the fills. The round variants all end in drawRoundButtonAt, and drawIconButton calls
 * its icon afterwards, on top of the finished button. Both At functions put back the cairo state
 * they change.
 */
#include "button.h"

#include <algorithm>

namespace art {

// Keep the 1.0 margin equal to drawRoundButton's: taking off the whole outline then gives its
// inner edge.
double roundButtonFace(double w, double h) { return std::min(w, h) / 2 - 1.0 - kOutline; }

void drawRoundButtonAt(cairo_t* cr, double cx, double cy, double radius, Colour body) {
  // A stroke straddles its path, so the path sits half an outline inside the radius.
  const double r = radius - kOutline / 2;
  cairo_save(cr);
  groundShadow(cr, cx, cy + r * 0.12, r * 1.02, r * 1.02);
  circlePath(cr, cx, cy, r);
  fillTopLit(cr, body, cy - r, cy + r);
  cairo_new_path(cr);
  // The light rim just inside the outline.
  circlePath(cr, cx, cy, r - kOutline * 0.9);
  setColour(cr, withAlpha(lighter(body, 0.55), 0.9));
  cairo_set_line_width(cr, std::max(1.2, r * 0.07));
  cairo_stroke(cr);
  // A darker lower lip gives the button its thickness.
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  circlePath(cr, cx, cy - r * 0.16, r * 1.02);
  circlePath(cr, cx, cy, r * 1.3);
  // Even-odd fills only between the two circles; clipped to the button, that leaves a crescent
  // 0.14 r deep at the bottom (1 + 0.16 - 1.02).
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, withAlpha(darker(body, 0.35), 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  glossHighlight(cr, cx, cy - r * 0.45, r * 0.72, r * 0.42);
  circlePath(cr, cx, cy, r);
  strokeOutline(cr);
  // cairo_restore does not bring back the path, so it is emptied by hand.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void drawRoundButton(cairo_t* cr, double w, double h, Colour body) {
  drawRoundButtonAt(cr, w / 2, h / 2, std::min(w, h) / 2 - 1.0, body);
}

void drawIconButton(cairo_t* cr, double w, double h, Colour body, IconFunction icon, double iconScale) {
  drawRoundButton(cr, w, h, body);
  icon(cr, w / 2, h / 2, 2 * roundButtonFace(w, h) * iconScale);
}

void drawSquareButtonAt(cairo_t* cr, double x, double y, double w, double h, Colour body) {
  const double o = kOutline / 2;
  const double bx = x + o, by = y + o, bw = w - 2 * o, bh = h - 2 * o;
  const double radius = std::min(bw, bh) * 0.28;
  cairo_save(cr);
  roundedRectPath(cr, bx, by, bw, bh, radius);
  fillTopLit(cr, body, by, by + bh);
  cairo_new_path(cr);
  roundedRectPath(cr, bx + kOutline, by + kOutline, bw - 2 * kOutline, bh - 2 * kOutline, radius * 0.8);
  setColour(cr, withAlpha(lighter(body, 0.55), 0.9));
  cairo_set_line_width(cr, std::max(1.2, bh * 0.035));
  cairo_stroke(cr);
  cairo_save(cr);
  roundedRectPath(cr, bx, by, bw, bh, radius);
  cairo_clip(cr);
  roundedRectPath(cr, bx + bw * 0.08, by + bh * 0.06, bw * 0.84, bh * 0.42, radius * 0.7);
  // The fade ends at 0.5 bh, just below the shine's lower edge at 0.48 bh, so no hard edge shows.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, by, 0, by + bh * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  roundedRectPath(cr, bx, by, bw, bh, radius);
  strokeOutline(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace art

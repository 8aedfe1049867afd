/*
 * Paints the pimlet back to front, so that each layer hides the inner edges of the one below:
 * arms, ears, body, shading, face mask, cheeks, eyes, nose, mouth. Positions and sizes are shares
 * of `r` from (cx, cy) with y down, but line widths follow kOutline and do not grow with `r`;
 * drawLittlePimlet relies on this to get thinner lines. The look picks the arms, eyes, gaze and
 * mouth. Body, face mask and open mouth each copy their path, paint it more than once, then free
 * the copy.
 */
#include "pimlet.h"

#include <cmath>

namespace art {

namespace {

using palette::fur;
using palette::furDark;
using palette::furLight;
using palette::navy;

// A circle whose edge is a ring of soft scallops: the fluffy fur.
void fluffPath(cairo_t* cr, double cx, double cy, double r, int tufts) {
  const double step = 2 * M_PI / tufts;
  cairo_new_sub_path(cr);
  // Starts at the top and runs clockwise on screen. The loop includes i == tufts so that the last
  // scallop ends back at the start: 14 tufts make 14 curves.
  for (int i = 0; i <= tufts; ++i) {
    const double a = i * step - M_PI / 2;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
      continue;
    }
    const double bulge = r * 1.09;
    // The control points sit 0.2 and 0.8 of the way along the step at 1.09 r, so with 14 tufts a
    // scallop swells to about 1.05 r at its middle and returns to r at its ends.
    const double a0 = a - step * 0.8, a1 = a - step * 0.2;
    cairo_curve_to(cr, cx + bulge * std::cos(a0), cy + bulge * std::sin(a0), cx + bulge * std::cos(a1),
                   cy + bulge * std::sin(a1), x, y);
  }
  cairo_close_path(cr);
}

// One limb: a fat fur stroke with the navy outline, ending in a round light hand.
void drawArm(cairo_t* cr, double x0, double y0, double cx1, double cy1, double x1, double y1, double thick) {
  // The navy pass is wider by 2 * kOutline, so one kOutline shows on each side of the fur pass
  // laid over it.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, cx1, cy1, cx1, cy1, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, pass == 0 ? thick + 2 * kOutline : thick);
    setColour(cr, pass == 0 ? navy : fur);
    cairo_stroke(cr);
  }
  // Wider than the arm's half width of 0.5 * thick, and drawn last, so the hand covers the arm's
  // round end.
  const double hr = thick * 0.78;
  circlePath(cr, x1, y1, hr);
  paintOutlined(cr, fur, y1 - hr, y1 + hr);
  circlePath(cr, x1, y1 + hr * 0.1, hr * 0.55);
  setColour(cr, furLight);
  cairo_fill(cr);
}

void drawEar(cairo_t* cr, double cx, double cy, double r) {
  circlePath(cr, cx, cy, r);
  paintOutlined(cr, fur, cy - r, cy + r);
  circlePath(cr, cx, cy, r * 0.58);
  fillTopLit(cr, lighter(palette::cheek, 0.35), cy - r, cy + r);
  // Leaves no path behind, or the ear could join the next shape.
  cairo_new_path(cr);
}

// The light face: two eye patches joined to a muzzle, outlined as one shape.
void faceMaskPath(cairo_t* cr, double cx, double cy, double r) {
  // The patches reach 0.38 r from centres only 0.29 r off the middle, so they overlap each other,
  // and the muzzle overlaps both. Without that overlap the mask would split into separate shapes.
  circlePath(cr, cx - 0.29 * r, cy - 0.1 * r, 0.38 * r);
  circlePath(cr, cx + 0.29 * r, cy - 0.1 * r, 0.38 * r);
  ellipsePath(cr, cx, cy + 0.3 * r, 0.56 * r, 0.4 * r);
}

void drawEye(cairo_t* cr, double ex, double ey, double r, const PimletLook& look, int side) {
  const double rx = 0.22 * r, ry = 0.27 * r;
  if (!look.eyesOpen) {
    // A happy closed eye: a little arch.
    cairo_move_to(cr, ex - rx * 0.9, ey + ry * 0.15);
    cairo_curve_to(cr, ex - rx * 0.5, ey - ry * 0.55, ex + rx * 0.5, ey - ry * 0.55, ex + rx * 0.9, ey + ry * 0.15);
    setColour(cr, navy);
    cairo_set_line_width(cr, kOutline * 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Lashes
    cairo_move_to(cr, ex + side * rx * 0.9, ey + ry * 0.15);
    // `side` is -1 for the left eye and 1 for the right, so the lash points away from the nose. It
    // reuses the lid's colour, width and cap.
    cairo_line_to(cr, ex + side * rx * 1.2, ey - ry * 0.1);
    cairo_stroke(cr);
    return;
  }
  ellipsePath(cr, ex, ey, rx, ry);
  paintFlatOutlined(cr, palette::white);
  const double pr = 0.12 * r;
  // A gaze of 1 moves the pupil 0.075 r sideways, plus 0.02 r toward the nose. With its own 0.12 r
  // that reaches at most 0.215 r, just inside the white's 0.22 r. Larger values would push it over
  // the edge.
  const double px = ex + look.lookX * (rx - pr) * 0.75 + side * -0.02 * r;
  const double py = ey + look.lookY * (ry - pr) * 0.75;
  circlePath(cr, px, py, pr);
  setColour(cr, navy);
  cairo_fill(cr);
  circlePath(cr, px - pr * 0.35, py - pr * 0.4, pr * 0.38);
  setColour(cr, palette::white);
  cairo_fill(cr);
  circlePath(cr, px + pr * 0.4, py + pr * 0.35, pr * 0.16);
  cairo_fill(cr);
}

void drawMouth(cairo_t* cr, double cx, double cy, double r, bool open) {
  const double w = 0.25 * r;
  if (!open) {
    cairo_move_to(cr, cx - w, cy);
    cairo_curve_to(cr, cx - w * 0.5, cy + w * 0.7, cx + w * 0.5, cy + w * 0.7, cx + w, cy);
    setColour(cr, navy);
    cairo_set_line_width(cr, kOutline);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return;
  }
  // A laughing "D" turned on its side: flat-ish top, round bottom, a tongue inside.
  cairo_move_to(cr, cx - w, cy - 0.02 * r);
  cairo_curve_to(cr, cx - w * 0.4, cy + 0.02 * r, cx + w * 0.4, cy + 0.02 * r, cx + w, cy - 0.02 * r);
  cairo_curve_to(cr, cx + w * 0.95, cy + w * 1.25, cx - w * 0.95, cy + w * 1.25, cx - w, cy - 0.02 * r);
  cairo_close_path(cr);
  // Filling uses up the path, and the same shape is needed again for the tongue's clip and for the
  // outline.
  cairo_path_t* mouth = cairo_copy_path(cr);
  setColour(cr, fromHex(0x8A2434));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_append_path(cr, mouth);
  cairo_clip(cr);
  // The tongue's centre is below the mouth's lowest point, about 0.92 w down, so the clip lets
  // only its top show.
  ellipsePath(cr, cx, cy + w * 1.0, w * 0.62, w * 0.42);
  setColour(cr, fromHex(0xFF7C8A));
  cairo_fill(cr);
  // The clip must go before the outline is stroked, or the line's outer half would be cut off.
  cairo_restore(cr);
  cairo_append_path(cr, mouth);
  strokeOutline(cr);
  cairo_new_path(cr);
  cairo_path_destroy(mouth);
}

}  // namespace

void drawPimlet(cairo_t* cr, double cx, double cy, double r, const PimletLook& look) {
  cairo_save(cr);
  const double armThick = 0.28 * r;
  if (look.arms == PimletLook::Arms::Waving) {
    // Both arms out and up, hands beside the ears: "hooray!"
    for (int side = -1; side <= 1; side += 2)
      drawArm(cr, cx + side * 0.78 * r, cy + 0.42 * r, cx + side * 1.68 * r, cy + 0.5 * r, cx + side * 1.45 * r,
              cy - 0.4 * r, armThick);
  } else if (look.arms == PimletLook::Arms::Down) {
    for (int side = -1; side <= 1; side += 2)
      drawArm(cr, cx + side * 0.7 * r, cy + 0.2 * r, cx + side * 1.1 * r, cy + 0.5 * r, cx + side * 0.85 * r,
              cy + 0.85 * r, armThick);
  }
  // Ears and arms come before the body, which hides the inner part of each ear and the shoulders,
  // whose ends lie inside `r`. A look with neither Waving nor Down arms gets none.
  drawEar(cr, cx - 0.9 * r, cy - 0.58 * r, 0.28 * r);
  drawEar(cr, cx + 0.9 * r, cy - 0.58 * r, 0.28 * r);

  // Body, with a tuft of fur on the crown.
  fluffPath(cr, cx, cy, r, 14);
  // The tuft is a second subpath running clockwise like the body. Under cairo's default winding
  // rule their overlap stays filled; reversed, it would become a hole.
  cairo_move_to(cr, cx - 0.22 * r, cy - 0.93 * r);
  cairo_curve_to(cr, cx - 0.2 * r, cy - 1.28 * r, cx + 0.05 * r, cy - 1.32 * r, cx + 0.1 * r, cy - 1.18 * r);
  cairo_curve_to(cr, cx + 0.16 * r, cy - 1.34 * r, cx + 0.4 * r, cy - 1.2 * r, cx + 0.28 * r, cy - 0.92 * r);
  cairo_close_path(cr);
  cairo_path_t* body = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, body);
  // Stroking before the fill also lets the fur cover the lines where tuft and body cross.
  strokeOutline(cr, 2 * kOutline);  // outer half stays after the fill
  cairo_new_path(cr);
  cairo_append_path(cr, body);
  fillTopLit(cr, fur, cy - r, cy + r);
  cairo_new_path(cr);
  cairo_path_destroy(body);
  // Soft shade low on the belly side, shine up top.
  cairo_save(cr);
  circlePath(cr, cx, cy, r);
  cairo_clip(cr);
  circlePath(cr, cx, cy - 0.25 * r, r * 1.05);
  circlePath(cr, cx, cy, r * 1.4);
  // Even-odd fills only between the two circles. The inner one ends 0.8 r below the centre but
  // passes the clip at the top, so the shade is a crescent from 0.8 r to r at the bottom. The
  // restore brings back the old fill rule and clip.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, withAlpha(furDark, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  glossHighlight(cr, cx - 0.35 * r, cy - 0.62 * r, 0.32 * r, 0.18 * r, 0.5);

  // Face mask: outline all parts first, then fill them, so they read as one shape.
  faceMaskPath(cr, cx, cy, r);
  cairo_path_t* mask = cairo_copy_path(cr);
  strokeOutline(cr, 2 * kOutline);
  cairo_new_path(cr);
  cairo_append_path(cr, mask);
  fillTopLit(cr, furLight, cy - 0.5 * r, cy + 0.7 * r);
  cairo_new_path(cr);
  cairo_path_destroy(mask);

  // Rosy cheeks
  for (int side = -1; side <= 1; side += 2) {
    ellipsePath(cr, cx + side * 0.43 * r, cy + 0.28 * r, 0.12 * r, 0.07 * r);
    setColour(cr, withAlpha(palette::cheek, 0.7));
    cairo_fill(cr);
  }
  drawEye(cr, cx - 0.27 * r, cy - 0.12 * r, r, look, -1);
  drawEye(cr, cx + 0.27 * r, cy - 0.12 * r, r, look, 1);
  // Nose
  ellipsePath(cr, cx, cy + 0.16 * r, 0.075 * r, 0.05 * r);
  setColour(cr, furDark);
  cairo_fill(cr);
  drawMouth(cr, cx, cy + 0.3 * r, r, look.mouthOpen);
  cairo_restore(cr);
}

}  // namespace art

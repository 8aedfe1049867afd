/*
 * Builds white button icons as cairo paths scaled to a square of side s, then paints them. Most
 * icons lay down one whole path and hand it to fillIcon or strokeIcon, which paint it twice
 * through paintIconPath: a shifted navy shadow, then white. The play triangle, the off slash and
 * the red cross run their own two passes instead. Painting takes whatever is on the context's
 * current path, so an icon should start with that path empty. Some icons also leave line width,
 * cap, join or colour changed on return, so callers shouldn't count on those settings surviving.
 */
#include "icons.h"

#include <cmath>

#include "lettering.h"

namespace art {

namespace {

// The shadow drops 4.5% of the icon's size but never less than 0.8, so small icons keep a visible
// one: s = 50 gives 2.25, while s = 10 would give 0.45 and gets 0.8.
double shadowOffset(double s) { return std::fmax(0.8, s * 0.045); }

// Replays `path` shifted down as the shadow, then in white.
void paintIconPath(cairo_t* cr, double s, bool stroke, double width) {
  // Filling or stroking empties the current path, so a copy is kept to lay it down twice. The fill
  // rule isn't set here: it comes from the caller, which is how the gear and the phone get their
  // holes.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  cairo_save(cr);
  cairo_translate(cr, 0, shadowOffset(s));
  cairo_append_path(cr, path);
  // Undoes only the shift. Cairo keeps the path outside the saved state, so the points stay
  // lowered while the white pass below lands unshifted.
  cairo_restore(cr);
  setColour(cr, withAlpha(palette::navy, 0.4));
  if (stroke) cairo_stroke(cr); else cairo_fill(cr);
  cairo_append_path(cr, path);
  setColour(cr, palette::white);
  if (stroke) cairo_stroke(cr); else cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
}

}  // namespace

void fillIcon(cairo_t* cr, double s) { paintIconPath(cr, s, false, 0); }
void strokeIcon(cairo_t* cr, double s, double width) { paintIconPath(cr, s, true, width); }

void drawPlayIcon(cairo_t* cr, double cx, double cy, double s) {
  // A triangle's visual centre sits right of its box centre.
  const double h = s * 0.78, w = h * 0.9;
  // The box runs from 0.42 of the width left of cx to 0.58 right of it. With s = 100, w is 70.2
  // and the triangle spans about cx - 29.5 to cx + 40.7.
  const double x0 = cx - w * 0.42, x1 = cx + w * 0.58;
  const double r = s * 0.07;  // rounded corners via a fat round-join stroke of the same white
  // The corners are pulled in because the stroke of width 2r adds r all round; the left edge ends
  // up back at x0.
  cairo_move_to(cr, x0 + r, cy - h / 2 + r * 1.6);
  cairo_line_to(cr, x1 - r * 1.6, cy);
  cairo_line_to(cr, x0 + r, cy + h / 2 - r * 1.6);
  cairo_close_path(cr);
  // Fill and stroke share the shadow pass: draw as a thick stroke plus fill.
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_new_path(cr);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_save(cr);
    if (pass == 0) cairo_translate(cr, 0, shadowOffset(s));
    cairo_append_path(cr, p);
    cairo_restore(cr);
    setColour(cr, pass == 0 ? withAlpha(palette::navy, 0.4) : palette::white);
    cairo_set_line_width(cr, 2 * r);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
  cairo_path_destroy(p);
}

// Teeth sit 45 degrees apart, the first pointing straight up. Each turn of the loop draws half the
// valley before a tooth, its flank, its tip and its far flank; cairo_arc joins itself to the
// previous point with a straight line, which supplies the other half of the valley.
void drawGearIcon(cairo_t* cr, double cx, double cy, double s) {
  const int teeth = 8;
  const double outer = s * 0.46, inner = s * 0.34, hole = s * 0.14;
  const double step = 2 * M_PI / teeth;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step - M_PI / 2;
    // Each tooth: flat top a little narrower than its base.
    const double b0 = a - step * 0.26, b1 = a + step * 0.26;
    const double t0 = a - step * 0.17, t1 = a + step * 0.17;
    cairo_arc(cr, cx, cy, inner, b0 - step * 0.24, b0);
    cairo_line_to(cr, cx + outer * std::cos(t0), cy + outer * std::sin(t0));
    cairo_arc(cr, cx, cy, outer, t0, t1);
    cairo_line_to(cr, cx + inner * std::cos(b1), cy + inner * std::sin(b1));
  }
  cairo_close_path(cr);
  // Without a new sub-path, the hole's arc would be joined by a line to the point where the
  // outline closed.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, hole, 0, -2 * M_PI);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillIcon(cr, s);
  // The fill rule outlives this call, and under even-odd the overlapping shapes of the info and
  // hand icons would cancel out instead of merging.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawInfoIcon(cairo_t* cr, double cx, double cy, double s) {
  const double stemW = s * 0.2;
  circlePath(cr, cx, cy - s * 0.3, s * 0.12);
  roundedRectPath(cr, cx - stemW / 2, cy - s * 0.1, stemW, s * 0.52, stemW * 0.35);
  // Little foot and cap, the way a friendly "i" is lettered.
  roundedRectPath(cr, cx - s * 0.2, cy + s * 0.32, s * 0.4, s * 0.12, s * 0.05);
  roundedRectPath(cr, cx - s * 0.2, cy - s * 0.1, s * 0.3, s * 0.11, s * 0.05);
  fillIcon(cr, s);
}

void drawSocialIcon(cairo_t* cr, double cx, double cy, double s) {
  useGameFont(cr, s * 1.05);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "f", &e);
  cairo_new_path(cr);
  // Centres the letter's inked box rather than its origin, then nudges it right by 0.04s. With a
  // bearing of 2 and a width of 20, the origin goes to cx - 12 and the ink spans cx - 10 to cx +
  // 10 before the nudge.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2 + s * 0.04, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, "f");
  fillIcon(cr, s);
}

void drawPowerIcon(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.34, lw = s * 0.13;
  cairo_new_sub_path(cr);
  // Leaves a gap of 1.5 radians, about 86 degrees, centred on the top, where the upright bar
  // passes through the ring.
  cairo_arc(cr, cx, cy + s * 0.04, r, -M_PI / 2 + 0.75, -M_PI / 2 - 0.75 + 2 * M_PI);
  cairo_move_to(cr, cx, cy - s * 0.42);
  cairo_line_to(cr, cx, cy - s * 0.02);
  strokeIcon(cr, s, lw);
}

void drawBackArrowIcon(cairo_t* cr, double cx, double cy, double s) {
  const double lw = s * 0.2;
  cairo_move_to(cr, cx + s * 0.34, cy);
  // The shaft stops 0.04s short of the arrow's tip so that its round cap stays inside the head.
  cairo_line_to(cr, cx - s * 0.28, cy);
  cairo_move_to(cr, cx - s * 0.02, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.32, cy);
  cairo_line_to(cr, cx - s * 0.02, cy + s * 0.3);
  strokeIcon(cr, s, lw);
}

void drawSpeakerIcon(cairo_t* cr, double cx, double cy, double s, bool waves) {
  const double x = cx - s * 0.22;  // the speaker sits left, its waves or cross right
  cairo_move_to(cr, x - s * 0.24, cy - s * 0.12);
  cairo_line_to(cr, x - s * 0.08, cy - s * 0.12);
  cairo_line_to(cr, x + s * 0.14, cy - s * 0.32);
  cairo_line_to(cr, x + s * 0.14, cy + s * 0.32);
  cairo_line_to(cr, x - s * 0.08, cy + s * 0.12);
  cairo_line_to(cr, x - s * 0.24, cy + s * 0.12);
  cairo_close_path(cr);
  // Round its corners a little with a white stroke of the same path.
  cairo_path_t* p = cairo_copy_path(cr);
  // This empties the current path, so the stroke after it works from the copy.
  fillIcon(cr, s);
  cairo_append_path(cr, p);
  strokeIcon(cr, s, s * 0.07);
  cairo_path_destroy(p);
  if (waves) {
    for (int i = 0; i < 2; ++i) {
      const double r = s * (0.16 + 0.15 * i);
      // Keeps the two waves apart; otherwise a line would run from the end of the first arc to the
      // start of the second.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + s * 0.16, cy, r, -0.8, 0.8);
    }
    strokeIcon(cr, s, s * 0.085);
  } else {
    drawRedCross(cr, cx + s * 0.26, cy, s * 0.36);
  }
}

void drawPhoneIcon(cairo_t* cr, double cx, double cy, double s, bool shaking) {
  const double w = s * 0.38, h = s * 0.66;
  roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, w * 0.22);
  // The screen is a hole, so the button colour shows through.
  roundedRectPath(cr, cx - w / 2 + s * 0.06, cy - h / 2 + s * 0.09, w - s * 0.12, h - s * 0.24, s * 0.02);
  // The button is a second hole, midway up the strip below the screen: with s = 100 that strip is
  // 15 high and the circle's centre is 7.5 above the phone's bottom edge.
  circlePath(cr, cx, cy + h / 2 - s * 0.075, s * 0.035);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillIcon(cr, s);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (shaking) {
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 2; ++i) {
        // Multiplying by side mirrors the marks. With s = 100 they stand 27 and 37 from the
        // centre, the outer one shorter.
        const double x = cx + side * (w / 2 + s * (0.08 + 0.1 * i));
        const double half = s * (0.14 - 0.035 * i);
        cairo_move_to(cr, x, cy - half);
        cairo_line_to(cr, x + side * s * 0.03, cy - half / 3);
        cairo_line_to(cr, x - side * s * 0.03, cy + half / 3);
        cairo_line_to(cr, x, cy + half);
      }
    }
    strokeIcon(cr, s, s * 0.06);
  }
}

void drawGuideIcon(cairo_t* cr, double cx, double cy, double s) {
  // A shot leaving the lower left, rising and falling toward the lower right.
  const int dots = 7;
  for (int i = 0; i < dots; ++i) {
    const double u = i / double(dots - 1);
    const double x = cx - s * 0.36 + u * s * 0.72;
    // A parabola that is zero at both ends and peaks at u = 0.5, so the dots start and finish at
    // cy + 0.3s and the middle one is at cy - 0.28s. The radius grows from 0.045s to 0.08s along
    // the way.
    const double y = cy + s * 0.3 - 4 * u * (1 - u) * s * 0.58;
    const double r = s * (0.045 + 0.035 * u);
    circlePath(cr, x, y, r);
  }
  fillIcon(cr, s);
}

void drawHandIcon(cairo_t* cr, double cx, double cy, double s, bool right) {
  // The hand on the side it names, pointing out that way; its letter on the other side.
  const double side = right ? 1 : -1;
  // The hand is laid out in units of u, always pointing right; place() moves it towards its side
  // and flips it for the left hand.
  const double u = s * 0.82;
  auto place = [&] {
    cairo_translate(cr, cx + side * s * 0.1, cy);
    cairo_scale(cr, side, 1);
  };
  cairo_save(cr);
  place();
  roundedRectPath(cr, -0.3 * u, -0.12 * u, 0.4 * u, 0.38 * u, 0.12 * u);   // fist
  roundedRectPath(cr, -0.05 * u, -0.12 * u, 0.5 * u, 0.15 * u, 0.075 * u);  // pointing finger
  for (int i = 0; i < 3; ++i)                                               // curled fingers
    roundedRectPath(cr, -0.02 * u, (0.03 + 0.078 * i) * u, 0.2 * u, 0.078 * u, 0.039 * u);
  roundedRectPath(cr, -0.44 * u, -0.1 * u, 0.16 * u, 0.34 * u, 0.05 * u);   // cuff
  // Points are transformed as they are added, so the hand stays placed and mirrored after the
  // restore.
  cairo_restore(cr);
  fillIcon(cr, s);
  // Creases between the fingers and round the thumb, in a soft navy.
  cairo_save(cr);
  place();
  for (int i = 0; i < 3; ++i) {
    // Uses the same 0.03 and 0.078 spacing as the curled fingers above, so each crease lies on a
    // finger's top edge; change both together.
    const double y = (0.03 + 0.078 * i) * u;
    cairo_move_to(cr, 0.02 * u, y);
    cairo_line_to(cr, 0.15 * u, y);
  }
  cairo_move_to(cr, -0.22 * u, 0.03 * u);
  cairo_line_to(cr, 0.02 * u, 0.03 * u);
  cairo_move_to(cr, -0.28 * u, -0.1 * u);
  cairo_line_to(cr, -0.28 * u, 0.24 * u);
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::fmax(0.6, s * 0.03));
  setColour(cr, withAlpha(palette::navy, 0.5));
  cairo_stroke(cr);
  Lettering letter;
  letter.size = s * 0.42;
  letter.outlineWidth = std::fmax(0.8, s * 0.035);
  letter.shadow = false;
  // Drawn with the mirroring already undone, or the "L" would come out reversed.
  drawWords(cr, right ? "R" : "L", cx - side * s * 0.3, cy + s * 0.22, letter);
}

void drawOffSlash(cairo_t* cr, double cx, double cy, double s) {
  const double d = s * 0.38;
  cairo_move_to(cr, cx - d, cy + d);
  cairo_line_to(cr, cx + d, cy - d);
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_append_path(cr, p);
  setColour(cr, palette::navy);
  // The navy line is wider than the red one by the border on both sides. The border is capped at
  // 0.05s so it can't swamp a small icon: at s = 20 the bar is 2.8 wide with at most 1 of navy on
  // each side.
  cairo_set_line_width(cr, s * 0.14 + 2 * std::fmin(kOutline, s * 0.05));
  cairo_stroke(cr);
  cairo_append_path(cr, p);
  setColour(cr, palette::buttonRed);
  cairo_set_line_width(cr, s * 0.14);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

void drawRedCross(cairo_t* cr, double cx, double cy, double s) {
  const double d = s * 0.32;
  cairo_move_to(cr, cx - d, cy - d);
  cairo_line_to(cr, cx + d, cy + d);
  cairo_move_to(cr, cx + d, cy - d);
  cairo_line_to(cr, cx - d, cy + d);
  // Both bars stay in one path so that all the navy goes down before any red; painted one after
  // the other, the second bar's outline would cut across the first.
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_append_path(cr, p);
  setColour(cr, palette::navy);
  cairo_set_line_width(cr, s * 0.24 + 2 * std::fmin(kOutline * 0.6, s * 0.08));
  cairo_stroke(cr);
  cairo_append_path(cr, p);
  setColour(cr, palette::buttonRed);
  cairo_set_line_width(cr, s * 0.24);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

}  // namespace art

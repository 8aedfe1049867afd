/*
 * Sets words in one font, centred on a point by their ink. Sizing and drawing share one measuring
 * step, which leaves the font selected on the context, so text laid down straight after it has the
 * measured size. The drawing functions save and restore the context; sizing does not, so the font
 * stays at the preferred size.
 */
#include "lettering.h"

#include <algorithm>
#include <string>

namespace art {

void useGameFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "FreeSans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  // Rounded metrics would make letter spacing depend on the context's scale.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

namespace {

cairo_text_extents_t measure(cairo_t* cr, const std::string& text, double size) {
  useGameFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e;
}

// Moves to the baseline point that centres the ink of `text` on (cx, cy).
void moveToCentred(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  const cairo_text_extents_t e = measure(cr, text, size);
  // The ink box starts at the bearings, and y_bearing is negative above the baseline: with cy 20,
  // y_bearing -10 and height 10, the baseline is 25 and the ink spans 15 to 25.
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
}

}  // namespace

double fitWordsSize(cairo_t* cr, std::string_view text, double maxWidth, double maxHeight,
                    double preferred, double outlineWidth) {
  const std::string s(text);
  const cairo_text_extents_t e = measure(cr, s, preferred);
  const double w = e.width + 2 * outlineWidth;
  const double h = e.height + 2 * outlineWidth;
  // Only shrinks, and the tighter side wins: preferred 40 with w 120 against 96 gives size 32.
  double k = 1.0;
  if (w > maxWidth) k = std::min(k, maxWidth / w);
  if (h > maxHeight) k = std::min(k, maxHeight / h);
  return preferred * k;
}

void drawWords(cairo_t* cr, std::string_view text, double cx, double cy, const Lettering& style) {
  const std::string s(text);
  cairo_save(cr);
  if (style.shadow) {
    // cairo_save does not cover the path, so leftovers would be stroked with the letters.
    cairo_new_path(cr);
    moveToCentred(cr, s, cx, cy + style.size * 0.06 + 1, style.size);
    cairo_text_path(cr, s.c_str());
    setColour(cr, withAlpha(palette::navy, 0.35));
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  moveToCentred(cr, s, cx, cy, style.size);
  cairo_text_path(cr, s.c_str());
  // The stroke is centred on the letter edge; twice the width leaves `outlineWidth` outside
  // once the fill covers the inner half.
  setColour(cr, style.outline);
  cairo_set_line_width(cr, 2 * style.outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawPlainWords(cairo_t* cr, std::string_view text, double cx, double cy, double size, Colour c) {
  const std::string s(text);
  cairo_save(cr);
  cairo_new_path(cr);
  // Also selects the font, so it must precede cairo_show_text.
  moveToCentred(cr, s, cx, cy, size);
  setColour(cr, c);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
}

}  // namespace art

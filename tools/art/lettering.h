#pragma once

// Words set on pictures: FreeSans Bold, white with a navy outline, centred.

#include <string_view>

#include "style.h"

namespace art {

struct Lettering {
  double size = 24;  ///< font size in points
  Colour fill = palette::white;
  Colour outline = palette::navy;
  /// Visible outline width outside the letters, in points.
  double outlineWidth = kOutline;
  /// A soft navy drop shadow under the words.
  bool shadow = true;
};

/// Selects FreeSans Bold at `size` with outline hinting off, so a picture and its @2
/// variant set the same words at the same places.
void useGameFont(cairo_t* cr, double size);

/// The largest size not above `preferred` at which `text` fits inside maxWidth x maxHeight
/// (outline included).
double fitWordsSize(cairo_t* cr, std::string_view text, double maxWidth, double maxHeight,
                    double preferred, double outlineWidth = kOutline);

/// Draws `text` with its ink centred on (cx, cy).
void drawWords(cairo_t* cr, std::string_view text, double cx, double cy, const Lettering& style);

/// Plain words in one colour (for small print on cards), centred on (cx, cy).
void drawPlainWords(cairo_t* cr, std::string_view text, double cx, double cy, double size, Colour c);

}  // namespace art

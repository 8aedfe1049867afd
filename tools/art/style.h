#pragma once

// The house style every picture shares: the palette, the one outline weight, top-lit fills
// and the basic outlined shapes. See STYLE.md.

#include <cairo.h>

namespace art {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

/// Mixes `c` toward white by `amount` (0 keeps it, 1 is white).
Colour lighter(Colour c, double amount);
/// Mixes `c` toward black by `amount`.
Colour darker(Colour c, double amount);
Colour withAlpha(Colour c, double a);
constexpr Colour fromHex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
}

namespace palette {
// Sky
inline constexpr Colour skyTop = fromHex(0x3E9BE0);
inline constexpr Colour skyMid = fromHex(0x7CC6F2);
inline constexpr Colour skyLow = fromHex(0xD4F0FF);
inline constexpr Colour sunGlow = fromHex(0xFFF6C8);
// Land
inline constexpr Colour leaf = fromHex(0x5BBF45);
inline constexpr Colour leafLight = fromHex(0x93DE5C);
inline constexpr Colour leafDark = fromHex(0x3A8F35);
inline constexpr Colour hillFar = fromHex(0xA5D88A);
inline constexpr Colour bark = fromHex(0x9A5F34);
// Warm accents
inline constexpr Colour banana = fromHex(0xFFD83A);
inline constexpr Colour bananaDeep = fromHex(0xF2AE1C);
inline constexpr Colour coral = fromHex(0xFF6F5B);
inline constexpr Colour orange = fromHex(0xFF9A3C);
// The pimlet's fur
inline constexpr Colour fur = fromHex(0xC4743C);
inline constexpr Colour furLight = fromHex(0xF6CFA0);
inline constexpr Colour furDark = fromHex(0x8F4E25);
inline constexpr Colour cheek = fromHex(0xFF8C86);
// Wood of the vossiks
inline constexpr Colour wood = fromHex(0xC98B4F);
inline constexpr Colour woodDark = fromHex(0x8A5630);
inline constexpr Colour metal = fromHex(0x7D8AA3);
// Buttons
inline constexpr Colour buttonGreen = fromHex(0x4CC24A);
inline constexpr Colour buttonBlue = fromHex(0x3D86DB);
inline constexpr Colour buttonRed = fromHex(0xE8483E);
inline constexpr Colour buttonOrange = fromHex(0xFF9A3C);
inline constexpr Colour buttonPurple = fromHex(0x8E6BD8);
inline constexpr Colour buttonGrey = fromHex(0x9AA4B8);
// Ink and paper
inline constexpr Colour navy = fromHex(0x1F2A4D);
inline constexpr Colour white = fromHex(0xFFFFFF);
inline constexpr Colour cream = fromHex(0xFFF8E7);
inline constexpr Colour cloudShade = fromHex(0xDCEBF8);
}  // namespace palette

/// The one outline weight of every object, in points at drawn size.
inline constexpr double kOutline = 3.0;

void setColour(cairo_t* cr, Colour c);

// ---- paths (they only build the path) ----
/// A four-pointed sparkle of light around (cx, cy), its waist `waist` times its reach.
void sparklePath(cairo_t* cr, double cx, double cy, double r, double waist = 0.22);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// ---- filling and outlining the current path ----
/// Fills the current path (kept) with `base` lit from above: lighter at `top`, `base` in
/// the middle, a little darker at `bottom` (user-space y values).
void fillTopLit(cairo_t* cr, Colour base, double top, double bottom);
/// Strokes the current path (kept) in navy at the outline weight, with round joins.
void strokeOutline(cairo_t* cr, double width = kOutline);
/// The usual object: top-lit fill, then the navy outline. Consumes the path.
void paintOutlined(cairo_t* cr, Colour base, double top, double bottom);
/// A flat fill then the navy outline. Consumes the path.
void paintFlatOutlined(cairo_t* cr, Colour fill);
/// A soft white shine in the upper part of a round object.
void glossHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.45);
/// A round glow of `c` about (cx, cy): `alpha` out to `r0`, `middle` of it at `middleAt`
/// (a share of the way from r0 to r1), fading to nothing at `r1`.
void radialGlowOf(cairo_t* cr, double cx, double cy, double r0, double r1, Colour c, double alpha, double middle = 0.5,
                  double middleAt = 0.5);
/// A soft navy shadow ellipse on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace art

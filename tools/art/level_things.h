#pragma once

// The pictures every world's levels have, in that world's look: the flying pimlet, the
// logs, and the structures made of the pieces of a shape set (each piece painted as a log
// of its world, so that the picture is solid exactly where the body is).

#include <vector>

#include "picture.h"
#include "pimlet.h"
#include "wood.h"

namespace art {

/// The flying pimlet looking up, drawn by `painter` at radius `r`, `dy` below the centre.
DrawFunction flyingPimlet(PimletPainter painter, double r, double dy);

/// An upright log filling its picture, in `look`, marked for what it does.
DrawFunction logPicture(LogMarking marking, LogLook look);

/// The pieces of a set given at twice the drawn size (worlds 2 and 3), at the drawn size.
std::vector<Plank> halved(const std::vector<Plank>& pieces);

/// The convex piece `plank` (clockwise on screen) with its sides moved `d` inward: every
/// side, or only those on the outside of `pieces` (a side lying within another piece
/// stays, so that pieces joined there show no seam).
Plank insetPlank(const Plank& plank, double d, const std::vector<Plank>* pieces = nullptr);

/// Adds every piece, shifted by (dx, dy), to the current path (for clipping to the union).
void piecesPath(cairo_t* cr, const std::vector<Plank>& pieces, double dx, double dy);

/// A structure picture: the pieces of `twiceSize` (a set at twice the drawn size), halved
/// and centred, painted in `order` (back to front) in `look`, with a bolt at each of
/// `bolts` (drawn-size points from the centre) where pieces are joined.
DrawFunction structure(const std::vector<Plank>& twiceSize, std::vector<int> order, LogLook look,
                       std::vector<OutlinePoint> bolts);

}  // namespace art

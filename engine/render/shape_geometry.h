#pragma once

#include <SDL.h>

#include "engine/display/affine.h"
#include "engine/display/color.h"
#include "engine/render/triangle_batch.h"

namespace engine {

/// Shapes in an object's own frame, mapped to output pixels by `toPixels` (the object's
/// screen transform followed by the content-to-pixel stretch) and added to a batch.
/// A box is left, top, right, bottom in the object's frame.
struct Box {
  double l, t, r, b;
};

/// The colour with its alpha multiplied by `alpha` (0..1).
SDL_Color fade(Color c, double alpha);

/// A filled box; with a texture, the part (u0, v0)-(u1, v1) of it stretched over the box.
void fillBox(TriangleBatch& batch, const Affine& toPixels, const Box& box, SDL_Color color,
             SDL_Texture* texture = nullptr, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
/// A line of the given width (in the object's units) centred on the box's edge.
void strokeBox(TriangleBatch& batch, const Affine& toPixels, const Box& box, double width, SDL_Color color);

/// How many sides make a circle of this radius look round on the output.
int circleSegments(const Affine& toPixels, double radius);
/// A filled circle around the object's origin.
void fillCircle(TriangleBatch& batch, const Affine& toPixels, double radius, SDL_Color color);
/// A ring of the given width centred on the circle's edge.
void strokeCircle(TriangleBatch& batch, const Affine& toPixels, double radius, double width, SDL_Color color);

}  // namespace engine

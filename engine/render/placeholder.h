#pragma once

#include <SDL.h>

#include "engine/display/affine.h"
#include "engine/render/shape_geometry.h"

namespace engine {

/// What a picture that could not be loaded looks like: a magenta and black checker of
/// kPlaceholderCells x kPlaceholderCells squares over the object's box, magenta in the
/// top left corner, with a white outline, so a missing asset is plain to see.
constexpr int kPlaceholderCells = 8;

/// The checker as a small texture of one renderer (one pixel a square, drawn unfiltered).
/// Null when the renderer cannot make it; the placeholder is then drawn in plain magenta.
SDL_Texture* createPlaceholderTexture(SDL_Renderer* renderer);

void drawPlaceholder(TriangleBatch& batch, SDL_Texture* checker, const Affine& toPixels, const Box& box,
                     double alpha);

}  // namespace engine

#pragma once

#include <string>

#include "picture.h"

namespace art {

/// Draws `picture` at `density` pixels a point and writes it as a PNG at `path`. Checks
/// that something was drawn (and that an opaque backdrop covers every pixel). On failure
/// returns false with the reason in `error`.
bool writePicture(const Picture& picture, int density, const std::string& path, std::string& error);

/// The same at any number of pixels a point (a desktop icon drawn once, written at 16 to 256
/// pixels); the file is `picture`'s size times `pixelsPerPoint`, rounded.
bool writeScaledPicture(const Picture& picture, double pixelsPerPoint, const std::string& path, std::string& error);

/// "<stem>.png" for density 1, "<stem>@2.png" for density 2.
std::string pictureFileName(const Picture& picture, int density);

}  // namespace art

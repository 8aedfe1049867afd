#pragma once

#include <string>

namespace engine {

/// Measures a line of text in a game font at a size in points, as SDL_ttf lays it out:
/// the width of the line and the height of the font. False (w and h untouched) when the
/// font cannot be opened.
bool measureText(const std::string& font, double size, const std::string& text, double& w, double& h);

/// Makes every Text measure itself with measureText, so a text's box is the same in every
/// backend. When the font is missing, keeps the rough built-in estimate (one line on
/// stderr) and returns false.
bool installTextMeasurer();

}  // namespace engine

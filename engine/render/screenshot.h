#pragma once

#include <string>

namespace engine {

class Assets;
class DisplayObject;

/// Draws `root` in software into a picture of 480*scale x 320*scale pixels (black where
/// nothing is drawn) and saves it as PNG. Needs no window and no video driver. Reports a
/// failure on stderr and returns false; `scale` runs from 1 to 8.
bool saveScreenshot(const DisplayObject& root, Assets& assets, const std::string& pngPath, int scale);

}  // namespace engine

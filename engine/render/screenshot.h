#pragma once

#include <string>

namespace engine {

class Assets;
class DisplayObject;
struct OverlayPicture;

/// Draws `root` in software into a picture of 480*scale x 320*scale pixels (black where
/// nothing is drawn) and saves it as PNG. Needs no window and no video driver. Reports a
/// failure on stderr and returns false; `scale` runs from 1 to 8. An overlay picture (the
/// web popup), when given, is drawn above everything.
bool saveScreenshot(const DisplayObject& root, Assets& assets, const std::string& pngPath, int scale,
                    const OverlayPicture* overlay = nullptr);

}  // namespace engine

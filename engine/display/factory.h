#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/shapes.h"

namespace engine {

class Assets;

/// Making display objects, each inserted on top of `parent` (when given) and placed with
/// its centre at (x, y) unless said otherwise.
std::shared_ptr<Group> newGroup(Group* parent);
/// A picture loaded at a given size; a missing file is reported once and drawn as a
/// placeholder.
std::shared_ptr<Image> newImage(Assets& assets, Group* parent, const std::string& file, double w, double h);
std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h);
std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius);
std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, const std::string& font,
                              double size);
/// A sheet of frames of frameW x frameH points, laid out left to right, top to bottom.
SpriteSheet newSpriteSheet(Assets& assets, const std::string& file, int frameW, int frameH);
std::shared_ptr<Sprite> newSprite(Group* parent, const SpriteSheet& sheet, std::vector<SpriteSequence> sequences);

/// Pixel size of a PNG or JPEG file, read from its header; false when unreadable.
bool pictureSize(const std::string& path, int& w, int& h);

}  // namespace engine

/*
 * Makes display objects and returns shared handles to them. Each maker finishes the object before
 * inserting it into the parent, if one is given, and the group then owns it together with the
 * caller. Pictures and sheets first turn the game's file name into a real path through the asset
 * library. A sheet goes one step further and reads the picture's header to work out how many
 * frames it holds.
 */
#include "engine/display/factory.h"

#include <fstream>

#include "engine/core/assets.h"

namespace engine {

std::shared_ptr<Group> newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  if (parent) parent->insert(g);
  return g;
}

std::shared_ptr<Image> newImage(Assets& assets, Group* parent, const std::string& file, double w, double h) {
  auto img = std::make_shared<Image>(file, assets.resolveImage(file), w, h);
  if (parent) parent->insert(img);
  return img;
}

std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h) {
  auto r = std::make_shared<Rect>(w, h);
  r->setPosition(x, y);
  if (parent) parent->insert(r);
  return r;
}

std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius) {
  auto c = std::make_shared<Circle>(radius);
  c->setPosition(x, y);
  if (parent) parent->insert(c);
  return c;
}

std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y, const std::string& font,
                              double size) {
  auto t = std::make_shared<Text>(text, font, size);
  t->setPosition(x, y);
  if (parent) parent->insert(t);
  return t;
}

SpriteSheet newSpriteSheet(Assets& assets, const std::string& file, int frameW, int frameH) {
  SpriteSheet s;
  s.file = file;
  s.source = assets.resolveImage(file);
  s.frameWidth = frameW;
  s.frameHeight = frameH;
  int pw = 0, ph = 0;
  // With a missing or unreadable picture, or a frame size of zero or less, the sheet keeps its
  // defaults of one column and one frame.
  if (!s.source.empty() && pictureSize(s.source, pw, ph) && frameW > 0 && frameH > 0) {
    // Frame sizes are in points, and a path containing "@2." has two pixels per point. A 256 x 128
    // pixel file with 32-point frames gives 256 / 64 = 4 columns and 128 / 64 = 2 rows, so 8
    // frames.
    const int k = s.source.find("@2.") != std::string::npos ? 2 : 1;
    s.columns = std::max(1, pw / (frameW * k));
    const int rows = std::max(1, ph / (frameH * k));
    s.frameCount = s.columns * rows;
  }
  return s;
}

std::shared_ptr<Sprite> newSprite(Group* parent, const SpriteSheet& sheet, std::vector<SpriteSequence> sequences) {
  auto s = std::make_shared<Sprite>(sheet, std::move(sequences));
  if (parent) parent->insert(s);
  return s;
}

bool pictureSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  // These 24 bytes reach just past a PNG's width and height, stored big-endian at offsets 16 and
  // 20. A shorter file of either kind is refused.
  if (!in.read(reinterpret_cast<char*>(head), 24)) return false;
  if (head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
    w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return w > 0 && h > 0;
  }
  if (head[0] == 0xFF && head[1] == 0xD8) {
    // JPEG: walk the segments to a start-of-frame marker
    in.seekg(2);
    unsigned char m[4];
    while (in.read(reinterpret_cast<char*>(m), 4)) {
      if (m[0] != 0xFF) return false;
      const int len = (m[2] << 8) | m[3];
      // C4, C8 and CC lie in the same range but are not frame headers, so they carry no size.
      if (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC) {
        unsigned char sof[5];
        if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
        h = (sof[1] << 8) | sof[2];
        w = (sof[3] << 8) | sof[4];
        return w > 0 && h > 0;
      }
      // The segment length includes its own two bytes, which are already read.
      in.seekg(len - 2, std::ios::cur);
    }
  }
  return false;
}

}  // namespace engine

#include "engine/render/text_measurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/display/shapes.h"
#include "engine/render/font_library.h"

namespace engine {

bool measureText(const std::string& font, double size, const std::string& text, double& w, double& h) {
  // SDL_ttf works in whole pixel sizes: measure at the nearest one and scale to the
  // asked size, so fractional sizes still grow smoothly.
  if (!(size > 0)) {
    w = h = 0;
    return true;
  }
  const int whole = std::max(1, static_cast<int>(std::lround(size)));
  TTF_Font* f = FontLibrary::shared().font(font, whole);
  if (!f) return false;
  int pw = 0, ph = 0;
  if (text.find('\n') != std::string::npos) {
    // Broken into lines at each "\n", as the renderer draws it: the widest line by as
    // many line skips as there are lines.
    int lines = 0;
    for (std::size_t from = 0;; ++lines) {
      const std::size_t to = text.find('\n', from);
      const std::string line = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
      int lw = 0, lh = 0;
      if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &lw, &lh) != 0) return false;
      pw = std::max(pw, lw);
      if (to == std::string::npos) break;
      from = to + 1;
    }
    ph = TTF_FontLineSkip(f) * (lines + 1);
  } else if (!text.empty() && TTF_SizeUTF8(f, text.c_str(), &pw, &ph) != 0) {
    return false;
  }
  if (text.empty()) ph = TTF_FontHeight(f);
  const double k = size / whole;
  w = pw * k;
  h = ph * k;
  return true;
}

bool installTextMeasurer() {
  double w = 0, h = 0;
  if (!measureText("", 12, "Pimlet", w, h)) {
    std::fprintf(stderr, "pimlet-vossik: no font to measure text with; text boxes are estimated\n");
    return false;
  }
  setTextMeasurer([](const std::string& font, double size, const std::string& text, double& tw, double& th) {
    if (!measureText(font, size, text, tw, th)) {
      tw = 0.5 * size * static_cast<double>(text.size());
      th = 1.2 * size;
    }
  });
  return true;
}

}  // namespace engine

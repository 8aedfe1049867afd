/*
 * Walks a display tree depth first and turns each visible object into boxes, circles or textured
 * boxes in one triangle batch. draw() sets up the content-to-pixel stretch and the state inherited
 * from the root's parent; drawObject() then multiplies transform and alpha on the way down and
 * picks the drawing method by node type. Pictures and texts come from caches that live as long as
 * the Renderer, while the batch is flushed at the end of each frame.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/display/shapes.h"
#include "engine/render/font_library.h"
#include "engine/render/placeholder.h"
#include "engine/render/shape_geometry.h"
#include "engine/render/text_textures.h"
#include "engine/render/texture_cache.h"
#include "engine/render/triangle_batch.h"

namespace engine {

namespace {

Box boundsOf(const DisplayObject& o) {
  Box b{};
  o.localBounds(b.l, b.t, b.r, b.b);
  return b;
}
}  // namespace

struct Renderer::Impl {
  Impl(SDL_Renderer* r, Assets& a) : sdl(r), assets(a), pictures(r), texts(r), batch(r) {}
  ~Impl() {
    // Created through the same SDL renderer as the other textures, so that renderer must still
    // exist here.
    if (checker) SDL_DestroyTexture(checker);
  }

  void drawObject(const DisplayObject& o, const Affine& parentToPixels, double parentAlpha);
  void drawPicture(const Picture& pic, const Affine& m, const Box& box, double alpha);
  void drawImage(const Image& img, const Affine& m, double alpha);
  void drawSprite(const Sprite& s, const Affine& m, double alpha);
  void drawText(const Text& t, const Affine& m, double alpha);
  void placeholder(const Affine& m, const Box& box, double alpha);

  SDL_Renderer* sdl;
  Assets& assets;
  TextureCache pictures;
  TextTextures texts;
  TriangleBatch batch;
  SDL_Texture* checker = nullptr;
  // Kept apart from the pointer because creation can fail: a null checker with this set means the
  // plain fallback, without a new attempt for each missing picture.
  bool checkerTried = false;
};

Renderer::Renderer(SDL_Renderer* renderer, Assets& assets) : impl_(std::make_unique<Impl>(renderer, assets)) {}
Renderer::~Renderer() = default;

std::size_t Renderer::cachedPictures() const { return impl_->pictures.size(); }
std::size_t Renderer::cachedTexts() const { return impl_->texts.size(); }

void Renderer::draw(const DisplayObject& root, int outW, int outH) {
  SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->sdl, 0, 0, 0, 255);
  SDL_RenderClear(impl_->sdl);
  SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_BLEND);

  // The root may sit inside a group that is not drawn: it still takes that group's
  // offsets, scales, rotations and alpha.
  Affine toPixels = Affine::scale(outW / kContentWidth, outH / kContentHeight);
  double alpha = 1;
  if (const Group* p = root.parent()) {
    // The right-hand transform applies to a point first, so the stretch to the output stays
    // leftmost and acts last. The root's own transform is not included here; drawObject() adds it.
    toPixels = toPixels * p->screenTransform();
    alpha = p->effectiveAlpha();
  }
  impl_->drawObject(root, toPixels, alpha);
  // Whatever is still in the batch is drawn before the text cache is told that the frame is over.
  impl_->batch.flush();
  impl_->texts.endFrame();
}

void Renderer::Impl::drawObject(const DisplayObject& o, const Affine& parentToPixels, double parentAlpha) {
  if (!o.visible()) return;
  const double alpha = parentAlpha * o.alpha();
  // Returning before the switch drops a whole group at once. Alpha multiplies down the tree: a
  // child at 0.5 in a group at 0.5 is drawn at 0.25.
  if (alpha <= 0) return;
  const Affine m = parentToPixels * o.localTransform();
  switch (o.type()) {
    case NodeType::Group:
      // A group draws nothing itself. Children are drawn in list order, so later ones cover
      // earlier ones.
      for (const auto& child : static_cast<const Group&>(o).children()) drawObject(*child, m, alpha);
      break;
    case NodeType::Image:
      drawImage(static_cast<const Image&>(o), m, alpha);
      break;
    case NodeType::Sprite:
      drawSprite(static_cast<const Sprite&>(o), m, alpha);
      break;
    case NodeType::Rect: {
      const auto& r = static_cast<const Rect&>(o);
      const Box box = boundsOf(r);
      // The fill goes first because the stroke reaches half its width into the box and must lie on
      // top.
      if (r.fill.a > 0) fillBox(batch, m, box, fade(r.fill, alpha));
      if (r.strokeWidth > 0 && r.stroke.a > 0) strokeBox(batch, m, box, r.strokeWidth, fade(r.stroke, alpha));
      break;
    }
    case NodeType::Circle: {
      const auto& c = static_cast<const Circle&>(o);
      if (c.fill.a > 0) fillCircle(batch, m, c.radius(), fade(c.fill, alpha));
      if (c.strokeWidth > 0 && c.stroke.a > 0) strokeCircle(batch, m, c.radius(), c.strokeWidth, fade(c.stroke, alpha));
      break;
    }
    case NodeType::Text:
      drawText(static_cast<const Text&>(o), m, alpha);
      break;
  }
}

void Renderer::Impl::placeholder(const Affine& m, const Box& box, double alpha) {
  if (!checkerTried) {
    checker = createPlaceholderTexture(sdl);
    checkerTried = true;
  }
  drawPlaceholder(batch, checker, m, box, alpha);
}

void Renderer::Impl::drawImage(const Image& img, const Affine& m, double alpha) {
  const Picture& pic = pictures.picture(img.source());
  const Box box = boundsOf(img);
  // The box comes from the object and not from the file, so a missing picture still fills the
  // place it would have had.
  if (!pic.texture) {
    placeholder(m, box, alpha);
    return;
  }
  fillBox(batch, m, box, fade(img.tint, alpha), pic.texture);
}

void Renderer::Impl::drawSprite(const Sprite& s, const Affine& m, double alpha) {
  const SpriteSheet& sheet = s.sheet();
  const Picture& pic = pictures.picture(sheet.source);
  const Box box = boundsOf(s);
  if (!pic.texture) {
    placeholder(m, box, alpha);
    return;
  }
  // The frames share the sheet's pixels evenly, whatever its density ("@2" sheets have
  // twice the pixels of their points).
  const int columns = std::max(1, sheet.columns);
  const int count = std::max(1, sheet.frameCount);
  // Rounded up so that a partly filled last row counts: 10 frames in 4 columns give (10 + 3) / 4 =
  // 3 rows.
  const int rows = (count + columns - 1) / columns;
  // Sheet frames count from 1; one out of range shows the first or last frame instead of reading
  // outside the sheet.
  const int index = std::clamp(s.sheetFrame(), 1, count) - 1;
  const float cw = 1.0f / columns, ch = 1.0f / rows;
  // With 4 columns and 3 rows, frame 6 has index 5: column 1, row 1, so u0 is 0.25 and v0 is a
  // third.
  const float u0 = cw * static_cast<float>(index % columns), v0 = ch * static_cast<float>(index / columns);
  fillBox(batch, m, box, fade(Color{255, 255, 255, 255}, alpha), pic.texture, u0, v0, u0 + cw, v0 + ch);
}

void Renderer::Impl::drawText(const Text& t, const Affine& m, double alpha) {
  if (t.text().empty() || t.color.a == 0) return;
  // Rendered at the size it is shown at: the font size times the on-screen height of a
  // point of the text's frame.
  const double k = std::hypot(m.c, m.d);
  // A 16 point font with k = 2 is rendered at 32 pixels. The cap costs only sharpness, since the
  // texture is stretched over the text's box anyway.
  const int pixelSize = std::min(FontLibrary::kMaxPixelSize, static_cast<int>(std::lround(t.fontSize() * k)));
  if (pixelSize < 1) return;
  // Rendered opaque, with the text's own alpha applied when the box is filled. A text that fades
  // therefore keeps asking the cache for the same picture instead of a new one for each alpha.
  const Color rgb{t.color.r, t.color.g, t.color.b, 255};
  const Picture& pic = texts.text(t.font(), pixelSize, t.text(), rgb);
  if (!pic.texture) return;
  fillBox(batch, m, boundsOf(t), fade(Color{255, 255, 255, t.color.a}, alpha), pic.texture);
}

}  // namespace engine

/*
 * Draws a litehtml page with cairo and answers what layout asks on the way: font metrics, text
 * widths, picture sizes and the size of the view. Measuring happens on a scratch context with the
 * same font settings that drawing uses. Pictures take a longer path: load_image notes an address
 * in wanted_, takeWantedImages hands it out, setImage stores the decoded bytes, and drawing finds
 * the surface by its absolute address. Drawing text also records the words shown, and a click
 * leaves its link for takeClickedLink.
 */
#include "engine/web/page/page_canvas.h"

#include <cairo.h>

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/web/page/web_address.h"

namespace engine {

// What a litehtml font handle points at: create_font allocates it and delete_font frees it. The
// metrics stay with it so that draw_text can find the baseline without measuring again.
struct PageCanvas::Font {
  std::string family;
  double size;
  bool bold, italic, underline, strike;
  litehtml::font_metrics metrics;
};

namespace {

PageCanvas::Font& fontOf(litehtml::uint_ptr h) { return *reinterpret_cast<PageCanvas::Font*>(h); }
cairo_t* cairoOf(litehtml::uint_ptr hdc) { return reinterpret_cast<cairo_t*>(hdc); }

/// Our three faces stand in for every family a page names.
std::string faceFor(const char* names) {
  std::string s = names ? names : "";
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The whole list is searched, not just its first name, and the order of the tests matters.
  // "Georgia, monospace" gives FreeMono; "Arial, sans-serif" gives FreeSans, because "sans" rules
  // out the serif test that "sans-serif" would otherwise pass; "Times New Roman" gives FreeSerif.
  if (s.find("mono") != std::string::npos || s.find("courier") != std::string::npos) return "FreeMono";
  if (s.find("sans") == std::string::npos && (s.find("serif") != std::string::npos || s.find("times") != std::string::npos))
    return "FreeSerif";
  return "FreeSans";
}

void useFont(cairo_t* cr, const PageCanvas::Font& f) {
  cairo_select_font_face(cr, f.family.c_str(), f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, f.size);
  // Unhinted metrics: the widths litehtml lays out by are the widths drawn.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

void setColor(cairo_t* cr, const litehtml::web_color& c) {
  cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// Feeds cairo's PNG reader from memory. The pair holds the bytes and the offset reached, so a call
// goes on where the last one stopped; asking past the end is an error, which makes a cut-off
// picture fail to decode.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* src = static_cast<std::pair<const std::string*, std::size_t>*>(closure);
  if (src->second + length > src->first->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, src->first->data() + src->second, length);
  src->second += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PageCanvas::PageCanvas(int viewWidth, int viewHeight) : viewWidth_(viewWidth), viewHeight_(viewHeight) {
  // Cairo measures text through a context, and layout needs widths before there is a page to draw
  // on. One pixel is enough, since nothing is painted here.
  scratchSurface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  scratch_ = cairo_create(scratchSurface_);
}

PageCanvas::~PageCanvas() {
  for (auto& [url, s] : images_)
    if (s) cairo_surface_destroy(s);
  cairo_destroy(scratch_);
  cairo_surface_destroy(scratchSurface_);
}

std::vector<PageCanvas::ImageWanted> PageCanvas::takeWantedImages() {
  std::vector<ImageWanted> out;
  out.swap(wanted_);
  return out;
}

std::string PageCanvas::takeClickedLink() {
  std::string out;
  out.swap(clicked_);
  return out;
}

std::string PageCanvas::absolute(const char* src, const char* baseurl) const {
  // A given base is itself resolved against the page's address first. The result is the key of
  // images_, so loading, sizing and drawing must all come through here to meet at the same entry.
  const std::string base = baseurl && *baseurl ? resolveWebAddress(baseUrl_, baseurl) : baseUrl_;
  return resolveWebAddress(base, src ? src : "");
}

bool PageCanvas::setImage(const std::string& url, const std::string& bytes) {
  cairo_surface_t*& slot = images_[url];
  if (slot) cairo_surface_destroy(slot);
  // Emptied before decoding, so a failure leaves a null entry: load_image then does not ask for
  // the address again, and drawing shows the pale frame.
  slot = nullptr;
  std::pair<const std::string*, std::size_t> src{&bytes, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &src);
  // A picture larger than a few screens is not worth its memory: drawn as one not had.
  constexpr long kMostPixels = 4096L * 4096L;
  // Cairo reports failure through an error surface, not a null pointer, so the status is tested
  // and the surface destroyed either way. A picture of 4096 by 4096 just passes.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      static_cast<long>(cairo_image_surface_get_width(s)) * cairo_image_surface_get_height(s) > kMostPixels) {
    cairo_surface_destroy(s);
    return false;
  }
  slot = s;
  return true;
}

cairo_surface_t* PageCanvas::imageFor(const char* src, const char* baseurl) const {
  auto it = images_.find(absolute(src, baseurl));
  return it == images_.end() ? nullptr : it->second;
}

// ---- fonts and text ----

litehtml::uint_ptr PageCanvas::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                           litehtml::font_style italic, unsigned int decoration,
                                           litehtml::font_metrics* fm) {
  auto* f = new Font{faceFor(faceName), static_cast<double>(size > 0 ? size : 16), weight >= 600,
                     italic == litehtml::fontStyleItalic, (decoration & litehtml::font_decoration_underline) != 0,
                     (decoration & litehtml::font_decoration_linethrough) != 0, {}};
  useFont(scratch_, *f);
  cairo_font_extents_t fe;
  cairo_font_extents(scratch_, &fe);
  cairo_text_extents_t xe;
  cairo_text_extents(scratch_, "x", &xe);
  // Rounded up so that a line has room for its glyphs: an ascent of 14.2 and a descent of 3.4
  // become 15 and 4, a height of 19.
  f->metrics.ascent = static_cast<int>(std::ceil(fe.ascent));
  f->metrics.descent = static_cast<int>(std::ceil(fe.descent));
  f->metrics.height = f->metrics.ascent + f->metrics.descent;
  f->metrics.x_height = static_cast<int>(std::round(-xe.y_bearing));
  // Makes litehtml draw the spaces too, so that an underline or strike runs unbroken between
  // words.
  f->metrics.draw_spaces = f->underline || f->strike;
  if (fm) *fm = f->metrics;
  return reinterpret_cast<litehtml::uint_ptr>(f);
}

void PageCanvas::delete_font(litehtml::uint_ptr hFont) { delete reinterpret_cast<Font*>(hFont); }

int PageCanvas::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  useFont(scratch_, fontOf(hFont));
  cairo_text_extents_t te;
  cairo_text_extents(scratch_, text, &te);
  // The advance counts trailing spaces, which the ink width would miss. Rounding up turns 40.2
  // into 41, so the next word does not start on top of this one.
  return static_cast<int>(std::ceil(te.x_advance));
}

void PageCanvas::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                           litehtml::web_color color, const litehtml::position& pos) {
  cairo_t* cr = cairoOf(hdc);
  const Font& f = fontOf(hFont);
  cairo_save(cr);
  // Each cairo_clip narrows the clip already set and clears the path, so the loop leaves the area
  // common to all nested clips. The save and restore around it undo this for the next call.
  for (const auto& c : clips_) cairo_rectangle(cr, c.x, c.y, c.width, c.height), cairo_clip(cr);
  useFont(cr, f);
  setColor(cr, color);
  // The position is a box, but cairo starts text at the baseline: a bottom of 40 with a descent of
  // 4 gives 36.
  const double baseline = pos.bottom() - f.metrics.descent;
  cairo_move_to(cr, pos.left(), baseline);
  cairo_show_text(cr, text);
  if (f.underline || f.strike) {
    const double y = f.underline ? baseline + 1.5 : baseline - f.metrics.x_height / 2.0;
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, pos.left(), y);
    cairo_line_to(cr, pos.left() + text_width(text, hFont), y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  bool blank = true;
  for (const char* p = text; *p; ++p) blank = blank && std::isspace(static_cast<unsigned char>(*p));
  if (!blank) words_.push_back({text, pos.left(), pos.top()});
}

// CSS counts 96 pixels and 72 points to the inch, so 12pt is 16px and 10pt rounds to 13px.
int PageCanvas::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }

void PageCanvas::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  if (text.empty()) return;
  if (tt == litehtml::text_transform_uppercase) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else if (tt == litehtml::text_transform_lowercase) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  } else if (tt == litehtml::text_transform_capitalize) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  }
}

// ---- boxes, borders, markers and pictures ----

void PageCanvas::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  cairo_t* cr = cairoOf(hdc);
  cairo_save(cr);
  setColor(cr, marker.color);
  const auto& p = marker.pos;
  if (marker.marker_type == litehtml::list_style_type_square) {
    cairo_rectangle(cr, p.x, p.y, p.width, p.height);
    cairo_fill(cr);
  } else {
    cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, std::max(1.0, p.width / 2.0), 0, 2 * M_PI);
    if (marker.marker_type == litehtml::list_style_type_circle) {
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    } else {
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void PageCanvas::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  if (!src || !*src) return;
  const std::string url = absolute(src, baseurl);
  if (images_.count(url)) return;
  for (const auto& w : wanted_)
    if (w.absolute == url) return;
  images_[url] = nullptr;  // asked for once
  wanted_.push_back({src, url});
}

void PageCanvas::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
  if (cairo_surface_t* s = imageFor(src, baseurl)) {
    sz.width = cairo_image_surface_get_width(s);
    sz.height = cairo_image_surface_get_height(s);
  } else {
    sz.width = sz.height = 0;
  }
}

void PageCanvas::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  cairo_t* cr = cairoOf(hdc);
  cairo_save(cr);
  for (const auto& c : clips_) cairo_rectangle(cr, c.x, c.y, c.width, c.height), cairo_clip(cr);
  const auto& box = bg.clip_box;
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_clip(cr);
  if (bg.color.alpha > 0) {
    setColor(cr, bg.color);
    cairo_paint(cr);
  }
  if (!bg.image.empty()) {
    cairo_surface_t* img = imageFor(bg.image.c_str(), bg.baseurl.c_str());
    const auto& o = bg.origin_box;
    const double w = bg.image_size.width > 0 ? bg.image_size.width : o.width;
    const double h = bg.image_size.height > 0 ? bg.image_size.height : o.height;
    if (img) {
      const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
      cairo_translate(cr, bg.position_x, bg.position_y);
      // Drawing from here on is in the picture's own pixels: one 100 wide shown at 50 is scaled by
      // 0.5. The translation comes first, or the position would be scaled as well.
      cairo_scale(cr, w / iw, h / ih);
      cairo_set_source_surface(cr, img, 0, 0);
      if (bg.repeat != litehtml::background_repeat_no_repeat)
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
      cairo_paint(cr);
    } else if (w > 0 && h > 0) {
      // A picture that could not be had: a pale frame where it would stand.
      cairo_rectangle(cr, bg.position_x + 0.5, bg.position_y + 0.5, w - 1, h - 1);
      cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
      cairo_fill_preserve(cr);
      cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void PageCanvas::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& p, bool) {
  cairo_t* cr = cairoOf(hdc);
  cairo_save(cr);
  for (const auto& c : clips_) cairo_rectangle(cr, c.x, c.y, c.width, c.height), cairo_clip(cr);
  auto side = [&](const litehtml::border& s, double x, double y, double w, double h) {
    if (s.width <= 0 || s.style == litehtml::border_style_none || s.style == litehtml::border_style_hidden) return;
    setColor(cr, s.color);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
  };
  // The strips lie inside the box: a right border 2 wide in a box ending at 100 covers 98 to 100.
  // Left and right run the full height and come last, so their colours win in the corners.
  side(b.top, p.x, p.y, p.width, b.top.width);
  side(b.bottom, p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width);
  side(b.left, p.x, p.y, b.left.width, p.height);
  side(b.right, p.right() - b.right.width, p.y, b.right.width, p.height);
  cairo_restore(cr);
}

// ---- the page and its window ----

void PageCanvas::set_base_url(const litehtml::tchar_t* base_url) {
  if (base_url && *base_url) baseUrl_ = resolveWebAddress(baseUrl_, base_url);
}

void PageCanvas::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  clicked_ = url ? url : "";
}

void PageCanvas::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) {
  // Nothing is clipped yet: text, backgrounds and borders apply the whole stack when they draw.
  // Calls nest, and del_clip takes off the latest.
  clips_.push_back(pos);
}

void PageCanvas::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

void PageCanvas::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, viewWidth_, viewHeight_);
}

void PageCanvas::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  // The view also stands for the device's screen, so width and device-width queries get the same
  // answer, in step with get_client_rect.
  media.width = media.device_width = viewWidth_;
  media.height = media.device_height = viewHeight_;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void PageCanvas::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture = "";
}

}  // namespace engine

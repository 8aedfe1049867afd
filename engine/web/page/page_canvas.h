#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

/// What litehtml needs of a window, on Cairo: fonts (FreeSans, FreeSerif, FreeMono),
/// text, boxes, borders, list markers and pictures. It also remembers what the page asks
/// for (its pictures, a clicked link) for the popup to hand on, and the words it drew.
class PageCanvas : public litehtml::document_container {
 public:
  PageCanvas(int viewWidth, int viewHeight);
  virtual ~PageCanvas();
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  /// A picture the page asked for: the source as written and made absolute.
  struct ImageWanted {
    std::string written, absolute;
  };
  std::vector<ImageWanted> takeWantedImages();
  /// The link clicked by the last tap, as written in the page; empty when none.
  std::string takeClickedLink();

  /// Gives the picture fetched for an absolute address: PNG bytes, or nothing (shown as a
  /// broken picture). True when it could be read.
  bool setImage(const std::string& absolute, const std::string& bytes);
  void setPageAddress(const std::string& url) { baseUrl_ = url; }

  struct DrawnWord {
    std::string text;
    int x, y;  // the word's top left corner on the page
  };
  /// Words drawn since the last call to clearDrawnWords.
  const std::vector<DrawnWord>& drawnWords() const { return words_; }
  void clearDrawnWords() { words_.clear(); }

  // ---- litehtml::document_container ----
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override;
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 /// A font the page asked for (the handle litehtml keeps).
  struct Font;

 private:
  std::string absolute(const char* src, const char* baseurl) const;
  cairo_surface_t* imageFor(const char* src, const char* baseurl) const;

  int viewWidth_, viewHeight_;
  std::string baseUrl_;
  cairo_surface_t* scratchSurface_;
  cairo_t* scratch_;  // measures text
  std::vector<ImageWanted> wanted_;
  std::map<std::string, cairo_surface_t*> images_;  // nullptr: could not be had
  std::string clicked_;
  std::vector<DrawnWord> words_;
  std::vector<litehtml::position> clips_;
};

}  // namespace engine

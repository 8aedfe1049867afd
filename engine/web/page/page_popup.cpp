/*
 * Runs a web page from request to pixels. `open` only records what is wanted; `update` asks the
 * callback, starts loads and passes finished ones to `finish`, which shows a page, adds a picture
 * or reports a failure. Every visible change ends in `paint`, which redraws the whole picture and
 * rebuilds the word list. `open` and `close` both raise `session_`, so code that has just run a
 * callback can tell that its popup is gone and must stop.
 */
#include "engine/web/page/page_popup.h"

#include <cairo.h>
#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/web/page/master_style.h"
#include "engine/web/page/page_canvas.h"
#include "engine/web/page/web_address.h"

namespace engine {

namespace {

constexpr int kUnsupportedScheme = 1;  // libcurl's own code for it

// Without a '#', `find` gives npos and the whole string is compared, so "p#a", "p#b" and "p" all
// count as the same page.
bool sameButFragment(const std::string& a, const std::string& b) {
  return a.substr(0, a.find('#')) == b.substr(0, b.find('#'));
}

}  // namespace

PagePopup::PagePopup(EventLog& log, Config config)
    : events_(log), config_(std::move(config)), context_(std::make_unique<litehtml::context>()) {
  context_->load_master_stylesheet(kPageMasterStyle);
}

PagePopup::~PagePopup() {
  doc_.reset();  // before the canvas it draws on
  canvas_.reset();
}

void PagePopup::open(const PopupRect& rect, const std::string& url, PopupRequestCallback onRequest) {
  // Closing first cancels the old page's loads and logs its close before the new open.
  if (open_) close();
  if (!fetcher_) fetcher_ = std::make_unique<Fetcher>(config_.limits);
  open_ = true;
  ++session_;
  rect_ = rect;
  openedUrl_ = url;
  pageUrl_.clear();
  onRequest_ = std::move(onRequest);
  startPending_ = true;
  scrollY_ = 0;
  // Fixed until the next open: a scale of 0.5 becomes 1, and 6 becomes 4.
  scale_ = std::clamp(config_.pixelScale ? config_.pixelScale() : 1.0, 1.0, 4.0);
  picture_ = {};
  picture_.x = rect.x;
  picture_.y = rect.y;
  picture_.width = rect.width;
  picture_.height = rect.height;
  paint();  // a white page until the first one arrives
  events_.opened(url);
}

void PagePopup::close() {
  if (!open_) return;
  open_ = false;
  ++session_;
  if (fetcher_) fetcher_->cancelAll();
  // `finish` looks results up here, so one that still arrives for a forgotten load is ignored.
  loads_.clear();
  doc_.reset();
  canvas_.reset();
  onRequest_ = nullptr;
  fingerDown_ = false;
  words_.clear();
  events_.closed(openedUrl_);
}

// On false the caller must return at once, since the page, canvas and loads may be gone. If the
// callback itself closed or reopened the popup, its answer is dropped, so a refusal meant for the
// old page cannot close the new one.
bool PagePopup::ask(const PopupRequest& r, bool& follow) {
  const unsigned session = session_;
  const PopupRequestCallback cb = onRequest_;  // the callback may close the popup
  follow = events_.ask(cb, r);
  if (session != session_) return false;
  if (!follow) {
    close();
    return false;
  }
  return true;
}

void PagePopup::fetch(Kind kind, const std::string& written, const std::string& absolute) {
  loads_[fetcher_->start(absolute)] = Load{kind, written, absolute};
}

void PagePopup::update(double) {
  if (!open_) return;
  const unsigned session = session_;
  if (startPending_) {
    startPending_ = false;
    bool follow = false;
    if (!ask({openedUrl_}, follow)) return;
    if (isLoadableAddress(openedUrl_)) {
      // An address that cannot be loaded is put to the callback a second time, now as an error; if
      // that is accepted, the popup stays open and blank.
      fetch(Kind::Page, openedUrl_, openedUrl_);
    } else if (!ask({openedUrl_, kUnsupportedScheme, "not a web address"}, follow)) {
      return;
    }
  }
  // When waiting, finishing a page may start its picture loads, so the loop goes round until
  // nothing more comes back. Otherwise one pass per update is enough.
  for (;;) {
    if (config_.waitForLoads) fetcher_->waitUntilIdle();
    auto done = fetcher_->takeFinished();
    if (done.empty()) break;
    for (const auto& r : done) {
      finish(r);
      // The remaining results belong to a popup that has since been closed or replaced.
      if (session != session_) return;
    }
    if (!config_.waitForLoads) break;
  }
}

void PagePopup::finish(const FetchResult& r) {
  auto it = loads_.find(r.id);
  if (it == loads_.end()) return;
  // Copied because the entry is erased next, and a callback further down may clear the whole map.
  const Load load = it->second;
  loads_.erase(it);
  const bool failed = r.curlCode != 0 || r.status >= 400;
  if (load.kind == Kind::Image) {
    if (!canvas_ || !doc_) return;
    if (!failed && canvas_->setImage(load.absolute, r.body)) {
      // A picture's size can move the layout, so the page is laid out again and the scroll
      // position is then clamped to the new height.
      doc_->render(static_cast<int>(rect_.width));
      scrollTo(scrollY_);
      paint();
    }
    return;
  }
  if (failed) {
    // A link that leads nowhere leaves the page as it was; the opened page is reported.
    if (load.kind == Kind::Link && doc_) return;
    // A transport error wins over the status: curl code 0 with status 404 reports 404 and "HTTP
    // status 404".
    const int code = r.curlCode != 0 ? r.curlCode : static_cast<int>(r.status);
    const std::string message = r.curlCode != 0 ? r.error : "HTTP status " + std::to_string(r.status);
    bool follow = false;
    ask({load.written, code, message}, follow);
    return;
  }
  showPage(load, r);
}

void PagePopup::showPage(const Load& load, const FetchResult& r) {
  doc_.reset();
  canvas_ = std::make_unique<PageCanvas>(static_cast<int>(rect_.width), static_cast<int>(rect_.height));
  // The final address is preferred, because relative links are later resolved against it.
  pageUrl_ = r.finalUrl.empty() ? load.absolute : r.finalUrl;
  canvas_->setPageAddress(pageUrl_);
  doc_ = litehtml::document::createFromUTF8(r.body.c_str(), canvas_.get(), context_.get());
  if (doc_) doc_->render(static_cast<int>(rect_.width));
  scrollY_ = 0;
  paint();
  // Last, because a refused picture closes the popup and destroys the document and canvas.
  askForImages();
}

void PagePopup::askForImages() {
  if (!canvas_) return;
  // The list is the loop's own, so it outlives the canvas if a callback closes the popup midway.
  for (const auto& want : canvas_->takeWantedImages()) {
    if (!isLoadableAddress(want.absolute)) continue;  // drawn as a picture that could not be had
    bool follow = false;
    if (!ask({want.written}, follow)) return;
    fetch(Kind::Image, want.written, want.absolute);
  }
}

// The callback is asked before the link is resolved or checked, so it also hears of links that
// then load nothing, such as a jump within the page. The current page stays up until the new one
// arrives.
void PagePopup::followLink(const std::string& written) {
  bool follow = false;
  if (!ask({written}, follow)) return;
  const std::string absolute = resolveWebAddress(pageUrl_, written);
  if (!isLoadableAddress(absolute) || sameButFragment(absolute, pageUrl_)) return;
  fetch(Kind::Link, written, absolute);
}

// ---- touches ----

bool PagePopup::takeTouch(const RawTouch& t) {
  if (!open_) return false;
  if (t.phase == TouchPhase::Began) {
    // A second finger inside the rectangle is taken but does not steer; the first keeps control.
    if (!rect_.contains(t.x, t.y) || fingerDown_) return rect_.contains(t.x, t.y);
    fingerDown_ = true;
    dragging_ = false;
    finger_ = t.id;
    downX_ = t.x;
    downY_ = t.y;
    downScroll_ = scrollY_;
    return true;
  }
  if (!fingerDown_ || t.id != finger_) return false;
  switch (t.phase) {
    case TouchPhase::Moved:
      // Once a drag, always a drag: coming back to the starting point does not make the lift a
      // tap.
      if (!dragging_ && std::hypot(t.x - downX_, t.y - downY_) > kTapSlop) dragging_ = true;
      if (dragging_) {
        // Measured from where the finger went down, so rounding does not add up: down at y 300
        // with scroll 50, then moved to 260, gives 90.
        scrollTo(downScroll_ - (t.y - downY_));
        paint();
      }
      break;
    case TouchPhase::Ended:
      // Cleared before the tap, whose callback may close or reopen the popup.
      fingerDown_ = false;
      if (!dragging_) tap(t.x, t.y);
      break;
    default:
      fingerDown_ = false;
      break;
  }
  return true;
}

void PagePopup::tap(double x, double y) {
  if (!doc_ || !canvas_) return;
  // litehtml wants both window and page coordinates: with the popup at y 100 and scroll 30, a
  // touch at 150 gives cy 50 and py 80.
  const int cx = static_cast<int>(std::floor(x - rect_.x)), cy = static_cast<int>(std::floor(y - rect_.y));
  const int py = cy + static_cast<int>(std::lround(scrollY_));
  litehtml::position::vector redraw;
  // The order matters: the move sets the element under the pointer, and the button release clicks
  // it.
  doc_->on_mouse_over(cx, py, cx, cy, redraw);
  doc_->on_lbutton_down(cx, py, cx, cy, redraw);
  doc_->on_lbutton_up(cx, py, cx, cy, redraw);
  const std::string link = canvas_->takeClickedLink();
  paint();
  if (!link.empty()) followLink(link);
}

// Does not repaint; callers do. A page shorter than the popup stays at 0, and a 1000-point page in
// a 320-point popup stops at 680.
void PagePopup::scrollTo(double y) {
  const double most = doc_ ? std::max(0.0, doc_->height() - rect_.height) : 0.0;
  scrollY_ = std::clamp(std::round(y), 0.0, most);
}

// ---- drawing ----

void PagePopup::paint() {
  // At least one pixel each way, so an empty rectangle still gives a valid surface.
  const int w = std::max(1, static_cast<int>(std::lround(rect_.width * scale_)));
  const int h = std::max(1, static_cast<int>(std::lround(rect_.height * scale_)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  words_.clear();
  if (doc_ && canvas_) {
    // Layout stays in points while the surface is finer: 320 points at scale 2 fill 640 pixels.
    cairo_scale(cr, scale_, scale_);
    canvas_->clearDrawnWords();
    const int scroll = static_cast<int>(std::lround(scrollY_));
    litehtml::position clip(0, 0, static_cast<int>(rect_.width), static_cast<int>(rect_.height));
    doc_->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, -scroll, &clip);
    for (const auto& word : canvas_->drawnWords()) {
      // Word positions already include the scroll. A top edge up to 4 points above the popup still
      // counts as visible, so -4 is kept and -5 dropped.
      if (word.y >= rect_.height || word.y + 4 < 0) continue;
      words_.push_back({word.text, rect_.x + word.x, rect_.y + word.y});
    }
  }
  cairo_destroy(cr);
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  picture_.pixelWidth = w;
  picture_.pixelHeight = h;
  picture_.pixels.resize(static_cast<std::size_t>(w) * h);
  // Copied row by row because Cairo may pad its rows, while `pixels` is packed at 4 bytes a pixel.
  for (int row = 0; row < h; ++row)
    std::memcpy(&picture_.pixels[static_cast<std::size_t>(row) * w], data + static_cast<std::size_t>(row) * stride,
                static_cast<std::size_t>(w) * 4);
  cairo_surface_destroy(surface);
  ++picture_.version;
}

PopupView PagePopup::view() const {
  PopupView v;
  if (!open_) return v;
  v.pageUrl = pageUrl_;
  v.scrollY = scrollY_;
  v.pageHeight = doc_ ? doc_->height() : 0;
  v.words = words_;
  return v;
}

}  // namespace engine

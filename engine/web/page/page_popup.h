#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/web/page/fetcher.h"
#include "engine/web/popup_events.h"
#include "engine/web/web_popup.h"

namespace litehtml {
class context;
class document;
}  // namespace litehtml

namespace engine {

class PageCanvas;

/// The real popup: pages and their pictures fetched over HTTP by libcurl off the game's
/// thread, laid out by litehtml and drawn with Cairo into the overlay picture.
///
/// - The opened page's request goes to the callback at the first `update` after `open`.
/// - Loads finish in `update`. In a window it takes what has arrived and never waits; a
///   headless run waits there for every load under way (each bounded by its timeout), so
///   that a scripted run sees the page at the same frame every time.
/// - A failed load of the opened page (no answer, or an HTTP error status) comes back to
///   the callback with libcurl's error code or the HTTP status. A tapped link that fails
///   leaves the page shown as it was; so does a link the popup cannot load (an address
///   that is neither http nor https).
/// - Pictures are PNG; one that cannot be had is drawn as an empty frame.
class PagePopup : public WebPopup {
 public:
  struct Config {
    bool waitForLoads = false;
    /// Pixels per content point of the drawn page, asked at each open.
    std::function<double()> pixelScale = [] { return 1.0; };
    Fetcher::Limits limits;
  };

  PagePopup(EventLog& log, Config config);
  ~PagePopup() override;

  void open(const PopupRect& rect, const std::string& url, PopupRequestCallback onRequest) override;
  void close() override;
  bool isOpen() const override { return open_; }
  void update(double nowMs) override;
  bool takeTouch(const RawTouch& t) override;
  const OverlayPicture* picture() const override { return open_ ? &picture_ : nullptr; }
  PopupView view() const override;

  static constexpr double kTapSlop = 10;

 private:
  enum class Kind { Page, Link, Image };
  struct Load {
    Kind kind;
    std::string written, absolute;
  };

  /// Hands a request to the callback; false when the popup was closed (or opened anew).
  bool ask(const PopupRequest& r, bool& follow);
  void fetch(Kind kind, const std::string& written, const std::string& absolute);
  void finish(const FetchResult& r);
  void showPage(const Load& load, const FetchResult& r);
  void askForImages();
  void followLink(const std::string& written);
  void tap(double x, double y);
  void scrollTo(double y);
  void paint();

  PopupEvents events_;
  Config config_;
  std::unique_ptr<Fetcher> fetcher_;
  std::unique_ptr<litehtml::context> context_;
  std::unique_ptr<PageCanvas> canvas_;
  std::shared_ptr<litehtml::document> doc_;
  std::map<int, Load> loads_;

  bool open_ = false;
  unsigned session_ = 0;
  bool startPending_ = false;
  PopupRect rect_;
  std::string openedUrl_, pageUrl_;
  PopupRequestCallback onRequest_;
  double scale_ = 1;
  double scrollY_ = 0;

  bool fingerDown_ = false, dragging_ = false;
  int finger_ = 0;
  double downX_ = 0, downY_ = 0, downScroll_ = 0;

  OverlayPicture picture_;
  std::vector<PopupWord> words_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/overlay.h"

namespace engine {

/// Where the popup sits, in content points.
struct PopupRect {
  double x = 0, y = 0, width = 0, height = 0;
  bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

/// A request the popup is about to make (the page, an image, a tapped link), or one that
/// failed. `url` is the link as the page wrote it (a tapped link arrives unresolved);
/// `errorCode` is 0 before a request is made and non-zero when loading failed.
struct PopupRequest {
  std::string url;
  int errorCode = 0;
  std::string errorMessage;
};

/// Answers whether the request is to be followed. A refused request closes the popup.
using PopupRequestCallback = std::function<bool(const PopupRequest&)>;

/// A word of the page as it is drawn in the popup now, at its screen place in content points.
struct PopupWord {
  std::string text;
  double x = 0, y = 0;
};

/// What the popup shows now: the page (its address once loaded, empty before), how far it
/// is scrolled and how tall it is, and the words inside the popup's rectangle.
struct PopupView {
  std::string pageUrl;
  double scrollY = 0;
  double pageHeight = 0;
  std::vector<PopupWord> words;
};

/// The in-app web popup: a web page shown above every display object in a rectangle of
/// the screen, until closed.
///
/// Every request is handed to the callback before it is made; a failed load comes to the
/// callback again with its error code. Callbacks run on the game's thread, from `update`
/// and from touches, never while another is running. A popup is opened at most once at a
/// time: opening it again replaces the page. Every open, request, answer and close is
/// written to the event log as a `popup` event.
class WebPopup {
 public:
  virtual ~WebPopup() = default;

  virtual void open(const PopupRect& rect, const std::string& url, PopupRequestCallback onRequest) = 0;
  /// Closes the popup; nothing when it is closed. No callback runs after this.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;

  /// Once a frame, after the input: hands out requests and takes finished loads.
  virtual void update(double nowMs) = 0;
  /// A raw touch of the frame's input; true when the popup takes it (a finger that went
  /// down inside its rectangle, until it lifts). Dragging scrolls, a tap follows a link.
  virtual bool takeTouch(const RawTouch& t) = 0;

  /// The picture to draw above the display list, or nullptr while closed.
  virtual const OverlayPicture* picture() const = 0;
  virtual PopupView view() const = 0;
};

}  // namespace engine

/*
 * Plays out a page load that fails, without a network: opening makes a one-pixel white picture
 * sized to the popup's rectangle, the first update passes the callback the plain request, and the
 * second passes the same address with kNoConnection. When asking returns false the popup closes,
 * and updates after the second do nothing.
 */
#include "engine/web/null/null_web_popup.h"

namespace engine {

void NullWebPopup::open(const PopupRect& rect, const std::string& url, PopupRequestCallback onRequest) {
  if (open_) close();
  open_ = true;
  step_ = Step::Ask;
  url_ = url;
  onRequest_ = std::move(onRequest);
  picture_ = {};
  picture_.pixelWidth = 1;
  picture_.pixelHeight = 1;
  picture_.pixels.assign(1, 0xffffffffu);
  picture_.x = rect.x;
  picture_.y = rect.y;
  picture_.width = rect.width;
  picture_.height = rect.height;
  picture_.version = 1;
  events_.opened(url);
}

void NullWebPopup::close() {
  if (!open_) return;
  open_ = false;
  onRequest_ = nullptr;
  events_.closed(url_);
}

void NullWebPopup::update(double) {
  if (!open_ || step_ == Step::Done) return;
  // Keep a copy: the callback may close the popup.
  const PopupRequestCallback cb = onRequest_;
  const bool failing = step_ == Step::Fail;
  // The step moves on before the callback runs, so an open made inside the callback keeps its
  // fresh Ask step.
  step_ = failing ? Step::Done : Step::Fail;
  const PopupRequest r = failing ? PopupRequest{url_, kNoConnection, "no data connection"} : PopupRequest{url_};
  if (!events_.ask(cb, r)) close();
}

bool NullWebPopup::takeTouch(const RawTouch& t) {
  if (!open_) return false;
  const bool inside = picture_.x <= t.x && t.x < picture_.x + picture_.width && picture_.y <= t.y &&
                      t.y < picture_.y + picture_.height;
  return inside;
}

}  // namespace engine

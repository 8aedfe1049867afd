#pragma once

#include <string>

#include "engine/web/popup_events.h"
#include "engine/web/web_popup.h"

namespace engine {

/// The popup of a machine without a data connection: it shows an empty white page, hands
/// the page's request to the callback at the first frame and, at the next, reports that
/// it failed (error 7, cannot connect). It takes the touches inside its rectangle.
class NullWebPopup : public WebPopup {
 public:
  explicit NullWebPopup(EventLog& log) : events_(log) {}

  static constexpr int kNoConnection = 7;

  void open(const PopupRect& rect, const std::string& url, PopupRequestCallback onRequest) override;
  void close() override;
  bool isOpen() const override { return open_; }
  void update(double nowMs) override;
  bool takeTouch(const RawTouch& t) override;
  const OverlayPicture* picture() const override { return open_ ? &picture_ : nullptr; }
  PopupView view() const override { return {}; }

 private:
  PopupEvents events_;
  PopupRequestCallback onRequest_;
  std::string url_;
  bool open_ = false;
  enum class Step { Ask, Fail, Done };
  Step step_ = Step::Ask;
  OverlayPicture picture_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/event_log.h"
#include "engine/web/web_popup.h"

namespace engine {

/// The `popup` lines of the event log, the same for every kind of popup:
/// {"ev":"popup","action":"open","url":...}, "request" (with "error" when a load failed),
/// "answer" (with "follow": true or false) and "close".
class PopupEvents {
 public:
  explicit PopupEvents(EventLog& log) : log_(log) {}
  void opened(const std::string& url) { log_.write("popup", {{"action", "open"}, {"url", url}}); }
  void closed(const std::string& url) { log_.write("popup", {{"action", "close"}, {"url", url}}); }

  /// Hands a request to the callback, writing the request and its answer.
  bool ask(const PopupRequestCallback& cb, const PopupRequest& r) {
    nlohmann::json req = {{"action", "request"}, {"url", r.url}};
    if (r.errorCode != 0) req["error"] = r.errorCode;
    log_.write("popup", req);
    const bool follow = cb ? cb(r) : r.errorCode == 0;
    log_.write("popup", {{"action", "answer"}, {"url", r.url}, {"follow", follow}});
    return follow;
  }

 private:
  EventLog& log_;
};

}  // namespace engine

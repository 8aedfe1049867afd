#pragma once

#include <functional>
#include <memory>

#include "engine/web/web_popup.h"

namespace engine {

class EventLog;

/// Which popup a run gets, chosen here and nowhere else.
struct WebPopupChoice {
  /// false: the null popup, as on a machine without a data connection.
  bool network = true;
  /// Headless runs wait for each load at the frame that takes it, so scripts repeat.
  bool waitForLoads = true;
  /// Pixels per content point of the drawn page.
  std::function<double()> pixelScale;
};

std::unique_ptr<WebPopup> makeWebPopup(EventLog& log, const WebPopupChoice& choice);

}  // namespace engine

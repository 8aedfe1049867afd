/*
 * Builds the popup for a run: the null one without a network, otherwise the page popup, which
 * keeps its default scale of 1 when none is given.
 */
#include "engine/web/web_popups.h"

#include "engine/web/null/null_web_popup.h"
#include "engine/web/page/page_popup.h"

namespace engine {

std::unique_ptr<WebPopup> makeWebPopup(EventLog& log, const WebPopupChoice& choice) {
  if (!choice.network) return std::make_unique<NullWebPopup>(log);
  PagePopup::Config config;
  config.waitForLoads = choice.waitForLoads;
  if (choice.pixelScale) config.pixelScale = choice.pixelScale;
  return std::make_unique<PagePopup>(log, std::move(config));
}

}  // namespace engine

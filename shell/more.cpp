/*
 * Shows a web page in a popup beside a back button and answers the popup's requests through a
 * callback. A failed load fades in an offline note, and a link that names an app opens its store
 * listing. The popup is closed both on the back tap and in the destructor, so no exit leaves it
 * open with a callback into a destroyed scene.
 */
#include "shell/more.h"

#include "engine/app/engine.h"
#include "shell/app_link.h"
#include "game/scores.h"

namespace pv {

MorePage::MorePage(engine::Engine& engine, GameState& game)
    : Scene(engine), game_(game), soundOn_(engine.store.box(scores::kBox).getBool(scores::kSoundOn, true)) {
  game_.unloadMe = [] {};
  engine::Group* g = group().get();
  auto background = engine::newRect(g, 240, 160, 480, 320);
  background->fill = {236, 242, 248, 255};
  OfflineNote = engine::newText(g, kOfflineText, 240, 160, "", 14);
  OfflineNote->color = {40, 52, 70, 255};
  OfflineNote->setAlpha(0);
  OfflineNote->myName = "OfflineNote";
  MoreBackButton = newImage(g, "IMAGES/back.png", 50, 50);
  MoreBackButton->setPosition(30, 160);
  MoreBackButton->myName = "MoreBack";

  engine.web->open(kPopupRect, game_.settings.makerAppsPageUrl(),
                   [this](const engine::PopupRequest& r) { return MoreRequest(r); });
  // Taps on the back button do nothing for the first 500 ms, as it has no listener until then.
  listenTimer_ = after(kBackDeafMs, [this] { AddListenersMore(); });
}

MorePage::~MorePage() { engine().web->close(); }

bool MorePage::MoreRequest(const engine::PopupRequest& request) {
  if (request.errorCode != 0) {
    // The page cannot be loaded: the note shows where the popup was.
    cancel(noteTween_);
    noteTween_ = tween(OfflineNote, engine::TweenTo{.alpha = 1.0}, kNoteFadeMs, kNoteDelayMs, engine::Easing::Linear);
    return false;
  }
  if (request.url.rfind("vantor", 0) == 0) {
    // A link too short to hold a name opens nothing, yet is answered like any other.
    if (auto package = appPackageOfLink(request.url)) engine().device.openUrl(game_.settings.storeListingUrl(*package));
    return true;
  }
  return true;
}

void MorePage::AddListenersMore() {
  MoreBackButton->addTapListener([this](const engine::TapEvent&) {
    MoreBack();
    return true;
  });
}

void MorePage::MoreBack() {
  if (soundOn_) engine().audio.play(game_.sounds.click, 2);
  engine().web->close();
  cancel(noteTween_);
  cancelAll();
  gotoScene("mainmenu");
}

}  // namespace pv

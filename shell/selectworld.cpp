#include "shell/selectworld.h"

#include <string>

#include "engine/app/engine.h"
#include "game/scores.h"

namespace pv {

using engine::Easing;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::TweenTo;

WorldChooser::WorldChooser(engine::Engine& engine, GameState& game) : Scene(engine), game_(game) {
  game_.unloadMe = [] {};
  soundOn_ = engine.store.box(scores::kBox).getBool(scores::kSoundOn, true);

  engine::Group* g = group().get();
  for (int w = 1; w <= kWorlds; ++w) {
    // Later worlds lie above earlier ones: where two show, the later one is seen.
    auto& backdrop = backdrops_[w - 1];
    backdrop = newImage(g, "IMAGES/world" + std::to_string(w) + "bg.jpg", 480, 320);
    backdrop->setPosition(240, 160);
    backdrop->setAlpha(w == 1 ? 1 : 0);
  }
  newImage(g, "IMAGES/selecttitle.png", 480, 50)->setPosition(240, 40);
  back_ = newImage(g, "IMAGES/back.png", 50, 50);
  back_->setPosition(40, 40);
  for (int w = 1; w <= kWorlds; ++w) {
    WorldCard& card = cards_[w - 1];
    card.myID = w;
    card.picture = newImage(g, "IMAGES/world" + std::to_string(w) + ".png", 200, 200);
    card.picture->setPosition(kCentreX + kCardSpacing * (w - 1), kCardY);
  }

  // The back button answers in every state, also after a world was chosen.
  back_->addTapListener([this](const engine::TapEvent&) {
    GoBack();
    return true;
  });
  after(kDeafMs, [this] { AddSelectListeners(); });
}

void WorldChooser::AddSelectListeners() {
  for (auto& card : cards_) {
    WorldCard* c = &card;
    card.picture->addTouchListener([this, c](const TouchEvent& e) { return CardTouch(*c, e); });
  }
}

void WorldChooser::RemoveSelectListeners() {
  for (auto& card : cards_) {
    card.picture->clearListeners();
    card.focusMark = false;
  }
}

bool WorldChooser::CardTouch(WorldCard& card, const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      // The finger takes the row where it stands, also halfway through a snap.
      for (auto& c : cards_) {
        cancel(c.slide);
        c.offset = e.x - c.picture->x();
      }
      startX_ = card.picture->x();
      engine().input.setFocus(card.picture.get(), e.id);
      card.focusMark = true;
      break;
    case TouchPhase::Moved:
      if (!card.focusMark) break;
      for (auto& c : cards_) c.picture->setX(e.x - c.offset);
      break;
    case TouchPhase::Ended: {
      // Only a touch that began on a card is judged.
      if (!card.focusMark) break;
      engine().input.setFocus(nullptr, e.id);
      card.focusMark = false;
      const double x = card.picture->x();
      if (x > startX_ - kTapReach && x < startX_ + kTapReach)
        choose(card);
      else
        snap();
      break;
    }
    case TouchPhase::Cancelled:
      // Not judged: the row stays where the finger left it until the next touch.
      engine().input.setFocus(nullptr, e.id);
      card.focusMark = false;
      break;
  }
  return true;
}

void WorldChooser::snap() {
  // The highest-numbered card inside the window decides; with none inside, the whole row
  // lies to one side of it, and the card nearest the window decides.
  int deciding = -1;
  for (int i = kWorlds - 1; i >= 0 && deciding < 0; --i)
    if (inWindow(cards_[i].picture->x())) deciding = i;
  if (deciding < 0) deciding = cards_[0].picture->x() >= kWindowRight ? 0 : kWorlds - 1;

  // The backdrops follow where the cards stand at the release, before the slide.
  for (int i = 0; i < kWorlds; ++i) {
    const bool shown = i == deciding || inWindow(cards_[i].picture->x());
    cancel(backdropFades_[i]);
    backdropFades_[i] = tween(backdrops_[i], TweenTo{.alpha = shown ? 1.0 : 0.0}, kSnapMs, 0, Easing::Linear);
  }
  const double diff = cards_[deciding].picture->x() - kCentreX;
  for (auto& c : cards_) c.slide = tween(c.picture, TweenTo{.x = c.picture->x() - diff}, kSnapMs, 0, Easing::Linear);
}

void WorldChooser::choose(WorldCard& card) {
  RemoveSelectListeners();
  game_.myWorld = card.myID;
  card.picture->toFront();
  for (auto& c : cards_)
    if (&c != &card) tween(c.picture, TweenTo{.alpha = 0.0}, kFadeOthersMs, 0, Easing::Linear);
  card.slide = tween(card.picture, TweenTo{.x = kCentreX}, kSnapMs, 0, Easing::Linear);
  clickIfSound();
  after(kHandOverMs, [this] { GoSelectLevel(); });
}

void WorldChooser::GoSelectLevel() {
  cancelAll();
  gotoScene("selectlevel");
}

void WorldChooser::GoBack() {
  clickIfSound();
  cancelAll();  // a pending AddSelectListeners or GoSelectLevel, and every slide and fade
  gotoScene("mainmenu");
}

void WorldChooser::clickIfSound() {
  if (soundOn_) engine().audio.play(game_.sounds.click, 2);
}

}  // namespace pv

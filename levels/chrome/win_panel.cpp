/*
 * Plays the win screen and records the result. One call stores the best score and the progress in
 * the box, rates the stars and builds every picture, while clock tweens and timers carry out the
 * rest. The star reveal is a chain: a timer calls StartStarReveal, which schedules three
 * RevealStar calls that share revealCounter_ and stars_. The last slot takes a different branch,
 * with banner, fanfare and fireworks in place of retry and next.
 */
#include "levels/chrome/win_panel.h"

#include "engine/display/factory.h"
#include "game/slot_plan.h"
#include "game/star_rating.h"
#include "game/stored_values.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

namespace {
constexpr double kButtonY = 230;
constexpr double kStarY = 150;
}  // namespace

// The references, the scene group and the smile picture are used later without a check, so they
// must be valid for as long as the panel and its timers run.
WinPanel::WinPanel(const SceneClock& clock, engine::Group* sceneGroup, const ChromeValues& values,
                   const LevelOptions& options, engine::Box& box, EndScreenSounds sounds, EndScreenHooks hooks,
                   std::shared_ptr<engine::Image> smilePimlet, FireworksShow& fireworks)
    : clock_(clock),
      scene_(sceneGroup),
      values_(values),
      options_(options),
      box_(box),
      sounds_(sounds),
      hooks_(std::move(hooks)),
      smile_(std::move(smilePimlet)),
      fireworks_(fireworks) {}

std::string WinPanel::resultLine(int slot, long long score) {
  return "Level " + std::to_string(slot) + " - Score: " + std::to_string(score);
}

void WinPanel::RotateFinalPimlet(long long levelScore, int slot, long long storedBest) {
  // Stands before the shown_ test on purpose of order: a repeated call still ends collisions but
  // builds and stores nothing.
  hooks_.endCollisions();
  if (shown_) return;
  engine::Engine& e = clock_.engine();
  const bool lastSlot = slot == slots::kLastSlot;

  curtain_ = engine::newRect(scene_, 240, -160, 480, 320);
  curtain_->fill = {46, 132, 200, 255};
  clock_.tween(curtain_, TweenTo{.y = 160.0}, 2000, 0, Easing::InOutExpo);

  bool save = false;
  const char* welldone = "IMAGES/welldone1.png";
  // An equal score counts as a best too: 5000 against a stored 5000 shows welldone2 and requests a
  // save, while 4999 does neither.
  if (levelScore >= storedBest) {
    pv::scores::raiseBest(box_, values_.bestKey(slot), levelScore);
    welldone = "IMAGES/welldone2.png";
    save = true;
  }
  stars_ = pv::StarRating(levelScore);

  welldone_ = engine::newImage(e.assets, scene_, welldone, 170, 70);
  welldone_->setPosition(320, 55);
  welldone_->setAlpha(0.01);
  clock_.tween(welldone_, TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);

  for (int i = 0; i < 3; ++i) {
    // With the default starRowX of 240 the stars stand at x 240, 300 and 360.
    const double x = values_.starRowX + 60 * i;
    filled_[i] = engine::newImage(e.assets, scene_, "IMAGES/star.png", 50, 50);
    filled_[i]->setPosition(x, kStarY);
    filled_[i]->setAlpha(0.01);
    empty_[i] = engine::newImage(e.assets, scene_, "IMAGES/starempty.png", 50, 50);
    empty_[i]->setPosition(x, kStarY);
    empty_[i]->setAlpha(0.01);
    // Only the empty star fades in now; the filled one at the same spot stays at 0.01 until
    // RevealStar reaches it.
    clock_.tween(empty_[i], TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);
  }
  clock_.after(3000, [this] { StartStarReveal(); });

  smile_->toFront();
  clock_.tween(smile_, TweenTo{.x = 120.0, .y = 100.0, .rotation = 720.0, .xScale = 1.0, .yScale = 1.0}, 2000, 0,
               Easing::InOutExpo);

  // A scene without a progress key (a rocket course) never moves progress on.
  const long long progress = values_.progressKey.empty() ? 0 : pv::scores::storedProgress(box_, values_.progressKey);
  // Progress moves only when the slot just won is the one progress stands at. With progress at 6,
  // winning slot 4 again changes nothing.
  if (!values_.progressKey.empty() && progress == slot) {
    pv::scores::raiseProgress(box_, values_.progressKey, unlockedAfter(slot));
    save = true;
  }
  // Best score and progress share one save, made only if at least one branch asked for it.
  if (save) box_.save();

  text_ = engine::newText(scene_, resultLine(slot, levelScore), values_.starRowX + 60, 105, "Helvetica", 19);
  text_->setAlpha(0);
  clock_.tween(text_, TweenTo{.alpha = 1.0}, 3000, 0, Easing::InOutExpo);

  auto button = [&](const char* file, double toX, double delay, std::function<void()> fn) {
    auto b = engine::newImage(e.assets, scene_, file, 50, 50);
    b->setPosition(-100, kButtonY);
    b->addTapListener([fn](const engine::TapEvent&) {
      fn();
      return true;
    });
    clock_.tween(b, TweenTo{.x = toX}, 3000, delay, Easing::InOutExpo);
    return b;
  };
  // On the last slot the menu button stands further left and starts after 6000 ms instead of 2500,
  // so the banner, whose fade ends at 5500, comes first.
  menu_ = button("IMAGES/butmenu.png", lastSlot ? 100 : 140, lastSlot ? 6000 : 2500, hooks_.goMenu);
  if (!lastSlot) retry_ = button("IMAGES/butretry.png", 240, 2500, hooks_.goRetry);

  scene_->insert(fireworks_.layer());

  if (lastSlot) {
    banner_ = engine::newImage(e.assets, scene_, "IMAGES/complete.png", 480, 50);
    banner_->setPosition(200, kButtonY);
    banner_->setAlpha(0);
    clock_.tween(banner_, TweenTo{.alpha = 1.0}, 3000, 2500, Easing::InOutExpo);
    clock_.after(2000, [this] {
      // The sound option is read when the timer fires, so a change within those 2000 ms counts.
      if (options_.sound) clock_.engine().audio.play(sounds_.fanfaresound, 4);
      fireworks_.start();
    });
  } else {
    next_ = button("IMAGES/butnext.png", 340, 2500, hooks_.goNext);
  }
  shown_ = true;
}

void WinPanel::StartStarReveal() {
  // Each empty star was created after its filled partner and covers it, so the filled ones must be
  // raised before they are revealed.
  for (auto& star : filled_) star->toFront();
  clock_.every(300, 3, [this](int) { RevealStar(); });
}

void WinPanel::RevealStar() {
  // With two stars, calls 1 and 2 chime and fade in filled_[0] and filled_[1], and call 3 only
  // counts. The three scheduled calls keep the index within the array.
  const int n = revealCounter_;
  if (n <= stars_) {
    // The second chime uses channel 6 and the others 5, so neighbouring chimes don't share a
    // channel.
    if (options_.sound) clock_.engine().audio.play(sounds_.chime, n == 2 ? 6 : 5);
    clock_.tween(filled_[n - 1], TweenTo{.alpha = 1.0}, 200, 0, Easing::InOutExpo);
  }
  revealCounter_ += 1;
}

void WinPanel::detachTaps() {
  // Retry or next is null depending on the slot, and all three are null before the screen is
  // shown.
  for (auto* o : {menu_.get(), retry_.get(), next_.get()})
    if (o) o->clearListeners();
}

}  // namespace pv::levels

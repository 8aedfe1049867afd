/*
 * Builds the rocket course, runs its countdown and launch, and takes it down again. The
 * constructor fills the play layer, lays the controls and panels over it, and then registers the
 * contact listener, the timers and the frame handler. The countdown ticks clear the banner and
 * switch on steering and buttons, while a separate timer calls Launch, which sets the flag the
 * frame handler waits for before it scrolls. The ways out go through LevelExits, which is given
 * cleanStage to end whatever still runs.
 */
#include "bonus/bonus_scene.h"

#include <iostream>

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "game/scores.h"
#include "levels/chrome/level_start.h"
#include "levels/red_line.h"

namespace pv::bonus {

using engine::Easing;
using engine::TweenTo;

namespace {

/// What a slot without a readable course plays instead: a column of bananas up the middle.
BonusLayout practiceCourse() {
  BonusLayout l;
  // Each banana sits 100 points above the one before, so the 40th is 3900 above the first. No logs
  // are added.
  for (int i = 0; i < BonusLayout::kBananas; ++i) l.bananas.push_back({240, BonusLayout::kFirstBananaY - 100.0 * i});
  return l;
}

}  // namespace

levels::ChromeValues bonusChrome(const levels::WorldTheme& theme) {
  levels::ChromeValues v;
  v.levelMusicFile = theme.levelMusicFile;
  v.levelMusicVolume = theme.levelMusicVolume;
  v.world = theme.world;
  v.progressKey = "";  // a rocket course never moves progress on
  v.smileImage = theme.smileImage;
  v.cryImage = theme.cryImage;
  v.hudLevelLabel = "BONUS LEVEL: ";
  v.hudScoreX = 150;
  v.hudLevelX = 330;
  v.starRowX = 230;
  v.smilePark = {240, -400};
  v.smileStartScale = 0.26;
  v.guideOffer = false;
  return v;
}

BonusScene::BonusScene(engine::Engine& engine, GameState& game, int world)
    : Scene(engine),
      game_(game),
      box_(engine.store.box(scores::kBox)),
      clock_(engine, owner()),
      theme_(levels::worldTheme(world)) {
  // chrome_ and slot_ are set before readStoredState, which looks up the options and best score
  // with them; startMusic in turn needs those options.
  chrome_ = bonusChrome(theme_);
  slot_ = game_.myLevel;
  game_.unloadMe = [] {};
  // 1. the options and the slot's best score
  readStoredState();
  // 2. the level music
  music_ = engine.audio.loadStream(chrome_.levelMusicFile);
  startMusic();
  // ambient drifts the clouds by the time since this value, so the first frame counts from here
  // and not from zero.
  lastFrameTime_ = now();
  // 3. a fresh physics world without gravity
  levels::restartPhysics(engine.physics, 0, 0);
  // 4.-9. backdrop, scenery, and the play layer with the rocket, the course and the snow
  buildBackdrop();
  // This layer never scrolls as a whole: scroll moves the bananas, logs and finish line one by
  // one, which leaves the rocket at its height.
  world_ = std::make_shared<engine::Group>();
  buildFirePimlet();
  buildCourse();
  buildFinishLine();
  if (theme_.ambient == levels::AmbientEffect::Snowfall) buildSnowfall();
  // 10. the play layer joins the scene, then everything drawn over it
  group()->insert(world_);
  buildChrome();
  // 11.-14. contacts, the Launch, the countdown, the frame
  contactHandler_ = engine.physics.addCollisionListener(
      [this](const engine::CollisionEvent& e) { BonusContactHandler(e); }, owner());
  StartTimer_ = after(kStartMs, [this] { Launch(); });
  // Ticks come a second apart; CountdownTick acts on the third to the seventh.
  countdownTimer_ = every(1000, 9, [this](int) { CountdownTick(); });
  startFrame();
}

BonusScene::~BonusScene() = default;

void BonusScene::readStoredState() {
  const levels::StoredLevelState stored = levels::readStoredState(box_, chrome_, slot_);
  options_ = stored.options;
  bestScore_ = stored.best;
}

void BonusScene::startMusic() { levels::startLevelMusic(engine().audio, music_, options_, chrome_); }

void BonusScene::buildBackdrop() {
  levels::LevelBackdrop b = levels::buildBackdrop(engine().assets, group().get(), theme_);
  background_ = std::move(b.background);
  // May be null; ambient tests it before drifting and otherwise looks for snowfall.
  clouds_ = std::move(b.clouds);
  scenery_ = std::move(b.scenery);
}

void BonusScene::buildFirePimlet() {
  rocketSheet_ = newSpriteSheet(theme_.bonus.rocketSheet, 120, 140);
  firePimlet_ = engine::newSprite(world_.get(), rocketSheet_, {{"Stand", 1, 1, 300, 0}, {"Fire", 2, 3, 300, 0}});
  firePimlet_->setScale(0.5, 0.5);
  firePimlet_->setPosition(kPimletX, kPimletY);
  firePimlet_->prepare("Stand");
  firePimlet_->play();
  // Box2D makes no contact between two static bodies, so with static bananas and logs the rocket
  // has to be the dynamic one. Sleep is off because contacts of a sleeping body with static ones
  // are not updated.
  engine::BodyDef def;
  def.type = engine::BodyType::Dynamic;
  def.bullet = true;
  def.sleepingAllowed = false;
  // A diamond 40 wide and 20 high, centred 20 above the picture's middle. The picture is 140 * 0.5
  // = 70 high, so its lower half touches nothing.
  engine::FixtureDef f = engine::FixtureDef::polygon({{-20, -20}, {0, -30}, {20, -20}, {0, -10}});
  f.density = 1;
  f.friction = 0.5;
  f.bounce = 1;
  def.fixtures.push_back(f);
  pimletBody_ = engine().physics.addBody(firePimlet_, def);
  // BonusFrame copies steering_.x to the rocket, so it must start at the same x or the rocket
  // would jump on its first moving frame.
  steering_ = Steering{};
  steering_.x = kPimletX;
}

void BonusScene::buildCourse() {
  // 6. the 40 bananas, then the slot's course places them and makes its logs
  for (int i = 0; i < BonusLayout::kBananas; ++i) {
    Banana b;
    b.image = newImage(world_.get(), "IMAGES/banana.png", 50, 40);
    b.image->setScale(0.7, 0.7);
    // BonusContactHandler tells what was hit by this name, here and for the logs' "Log"; a changed
    // spelling must change there too.
    b.image->myName = "banana";
    bananas_.push_back(b);
  }
  std::string error;
  std::optional<BonusLayout> layout = readCourse(courseFile(theme_.world, slot_), error);
  if (!layout) {
    std::cerr << "fire" << theme_.world << ": " << error << "; flying the practice course instead\n";
    layout = practiceCourse();
  }
  // Reads kBananas entries by index, so a layout must hold at least that many. Each picture is
  // placed before its body is made.
  for (int i = 0; i < BonusLayout::kBananas; ++i) {
    Banana& b = bananas_[i];
    b.image->setPosition(layout->bananas[i].x, layout->bananas[i].y);
    engine::BodyDef def;
    def.type = engine::BodyType::Static;
    def.isSensor = true;
    // At scale 0.7 the picture measures 35 by 28; the box that catches the rocket is a little
    // wider and lower.
    engine::FixtureDef f = engine::FixtureDef::box(38, 22, {1, 1});
    f.density = 1;
    f.isSensor = true;
    def.fixtures.push_back(f);
    b.body = engine().physics.addBody(b.image, def);
  }
  for (const CourseLog& r : layout->logs) buildLog(r);
  // 7. every log becomes a sensor; world 3's are see-through
  for (Log& l : logs_) {
    // As a sensor the log still reports the contact that leads to hitLog, but the solver no longer
    // pushes the rocket off it.
    l.body->setSensor(true);
    l.image->setAlpha(theme_.logAlpha);
  }
}

void BonusScene::buildLog(const CourseLog& r) {
  Log l;
  l.record = r;
  const bool longLog = r.kind == CourseLog::Kind::LongLog;
  // A long log spans the full 480 points of the screen.
  const double w = longLog ? 480 : 15, h = longLog ? 15 : 80;
  l.image = newImage(world_.get(), longLog ? theme_.bonus.longLog : theme_.bonus.shortLog, w, h);
  l.image->setPosition(r.x, r.y);
  // turned before the body is made, so that the body lies as the picture does
  l.image->setRotation(longLog ? r.rotation : 90);
  l.image->myName = "Log";
  engine::BodyDef def;
  def.type = engine::BodyType::Static;
  engine::FixtureDef f = engine::FixtureDef::box(w, h);
  f.density = 1;
  f.friction = 0.2;
  f.bounce = 0.5;
  def.fixtures.push_back(f);
  l.body = engine().physics.addBody(l.image, def);
  logs_.push_back(l);
}

// Must follow buildCourse: it measures from the last banana in the list, whether or not that is
// the highest, and a smaller y puts the line above it.
void BonusScene::buildFinishLine() {
  finishLine_ = levels::addRedLine(engine().assets, engine().physics, world_.get(),
                                   bananas_.back().image->y() - BonusLayout::kFinishAboveLastBanana);
}

// The flakes start spread over the screen, and ambient reuses them: one that falls to 324 goes
// back to 4.
void BonusScene::buildSnowfall() {
  for (int i = 0; i < 18; ++i) {
    const int kind = engine().random.range(1, 3);
    auto flake = newImage(world_.get(), "IMAGES/snow" + std::to_string(kind) + ".png", 10, 10);
    const int x = engine().random.range(0, 480);
    const int y = engine().random.range(10, 310);
    flake->setPosition(x, y);
    flake->setAlpha(0.8);
    flakes_.push_back(flake);
  }
}

void BonusScene::buildChrome() {
  engine::Group* g = group().get();
  // Each zone covers half the screen's width, 0 to 240 and 240 to 480. Vertically they run from 60
  // to 380, which leaves the top 60 points free. They get their listeners at the sixth tick.
  leftZone_ = newImage(g, "IMAGES/move.png", 240, 320);
  leftZone_->setPosition(120, 220);
  leftZone_->setAlpha(0.01);
  rightZone_ = newImage(g, "IMAGES/move.png", 240, 320);
  rightZone_->setPosition(360, 220);
  rightZone_->setAlpha(0.01);

  hud_ = std::make_unique<levels::LevelHud>(engine().assets, g, chrome_, slot_);

  smilePimlet_ = newImage(g, theme_.smileImage, 150, 150);
  smilePimlet_->setScale(chrome_.smileStartScale, chrome_.smileStartScale);
  smilePimlet_->setPosition(chrome_.smilePark.x, chrome_.smilePark.y);

  exits_ = std::make_unique<levels::LevelExits>([this] { cleanStage(); },
                                                [this](const std::string& s) { gotoScene(s); }, game_.myLevel);
  levels::PauseHooks hooks;
  // The hooks look up exits_ when they run, so pause and end screens share one way of leaving.
  hooks.goMenu = [this] { exits_->PauseGoMenu(); };
  hooks.retry = [this] { exits_->PauseRetry(); };
  // Pausing freezes the scroll, the steering and the ambient effect, nothing else.
  hooks.opened = [this] { stopFrame(); };
  hooks.closed = [this] { startFrame(); };
  pause_ = std::make_unique<levels::PauseOverlay>(clock_, g, options_, box_, chrome_, music_, hooks);

  // Made before the win panel, which is handed a reference to it.
  fireworks_ = std::make_unique<levels::FireworksShow>(clock_, engine().random, g);
  levels::EndScreenHooks end;
  end.goMenu = [this] { exits_->GoMenu(); };
  end.goRetry = [this] { exits_->GoRetry(); };
  end.goNext = [this] { exits_->GoNext(); };
  end.endCollisions = [this] { endCollisions(); };
  const levels::EndScreenSounds sounds{game_.sounds.losesound, game_.sounds.chime, game_.sounds.fanfaresound};
  loss_ = std::make_unique<levels::LossPanel>(clock_, g, chrome_, options_, sounds, end);
  win_ = std::make_unique<levels::WinPanel>(clock_, g, chrome_, options_, box_, sounds, end, smilePimlet_,
                                            *fireworks_);

  bannerDim_ = engine::newRect(g, 240, 160, 480, 320);
  bannerDim_->fill = {0, 0, 0, 255};
  bannerDim_->setAlpha(0.5);
  banner_ = newImage(g, "IMAGES/bonus.png", 450, 250);
  banner_->setPosition(240, 160);
  const char* digits[] = {"IMAGES/3.png", "IMAGES/2.png", "IMAGES/1.png"};
  // Index 0 is the "3", so CountdownTick can walk the array upwards while the numbers count down.
  for (int i = 0; i < 3; ++i) {
    digits_[i] = newImage(g, digits[i], 62, 62);
    digits_[i]->setPosition(240, 160);
    digits_[i]->setAlpha(0);
  }
}

// Tick 3 fades the banner out and the "3" in, tick 4 swaps it for the "2", tick 5 for the "1", and
// tick 6 fades that out and enables steering. The buttons answer from tick 7.
void BonusScene::CountdownTick() {
  countdownTicks_ += 1;
  const int t = countdownTicks_;
  if (t == 3) {
    tween(bannerDim_, TweenTo{.alpha = 0.0}, 500);
    tween(banner_, TweenTo{.alpha = 0.0}, 500);
  }
  if (t >= 4 && t <= 6) tween(digits_[t - 4], TweenTo{.alpha = 0.0}, 500);
  // 900 ms ends before the next tick starts the fade-out, so two tweens never pull at one digit's
  // alpha.
  if (t >= 3 && t <= 5) tween(digits_[t - 3], TweenTo{.alpha = 1.0}, 900);
  if (t == 6) attachSteering();
  if (t == 7) {
    hud_->retryButton()->addTapListener([this](const engine::TapEvent&) {
      exits_->GoRetry();
      return true;
    });
    hud_->pauseButton()->addTapListener([this](const engine::TapEvent&) {
      // Under an end screen's curtain the overlay no longer opens; it still closes.
      if (!(won_ || lost_) || pause_->paused()) pause_->TogglePause();
      return true;
    });
  }
}

void BonusScene::Launch() {
  firePimlet_->prepare("Fire");
  firePimlet_->play();
  launched_ = true;
  launchTime_ = now();
  // The shake: 50 turns of 50 ms, to 2, -3, 2, -1 and 0 degrees ten times over.
  const double angles[] = {2, -3, 2, -1, 0};
  // Each turn starts as the one before ends: the first after 50 ms, the last after 2500. The
  // fiftieth takes angle index 49 % 5 = 4, which is 0, so the scenery ends level.
  for (int k = 1; k <= 50; ++k) tween(scenery_, TweenTo{.rotation = angles[(k - 1) % 5]}, 50, 50.0 * k);
  if (options_.sound) engine().audio.play(game_.sounds.rocketsound, 6);
  if (options_.vibe)
    for (double ms : {250, 400, 550, 700, 850, 1000}) after(ms, [this] { engine().device.vibrate(); });
}

// Listeners and timers go before the physics stops, so no callback of the scene meets a stopped
// world. After a win the contact listener has already been removed by endCollisions; leaving from
// the pause overlay relies on the removal here.
void BonusScene::cleanStage() {
  engine().audio.stop(-1);
  leftZone_->clearListeners();
  rightZone_->clearListeners();
  // Every timer, tween and handler of the scene is registered under its owner id.
  cancelAll();
  engine().physics.removeCollisionListener(contactHandler_);
  loss_->detachTaps();
  win_->detachTaps();
  pause_->detachTaps();
  engine().physics.stop();
  // BonusContactHandler and hitLog test for null before they use the body.
  pimletBody_ = nullptr;
}

}  // namespace pv::bonus

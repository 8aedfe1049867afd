#include "levels/vossik_level.h"

#include <iostream>

#include "engine/app/engine.h"
#include "engine/display/factory.h"
#include "levels/layout_shelf.h"
#include "game/scores.h"
#include "levels/chrome/level_start.h"

namespace pv::levels {

using engine::Easing;
using engine::TweenTo;

VossikLevel::VossikLevel(engine::Engine& engine, GameState& game, const WorldTheme& theme)
    : VossikLevel(engine, game, theme, LevelLayout{}) {}

VossikLevel::VossikLevel(engine::Engine& engine, GameState& game, const WorldTheme& theme, LevelLayout layout)
    : Scene(engine), game_(game), theme_(theme), box_(engine.store.box(scores::kBox)), clock_(engine, owner()) {
  // A default-made layout has no vossiks: it stands for "the slot's own layout".
  build(layout.vossiks.empty() ? std::nullopt : std::optional<LevelLayout>(std::move(layout)));
}

VossikLevel::~VossikLevel() = default;

void VossikLevel::build(std::optional<LevelLayout> given) {
  slot_ = game_.myLevel;
  // The scene group exists; the WorldLayer joins it once the layout has run.
  world_ = std::make_shared<engine::Group>();
  // The player's options and the slot's best score, under the key the win screen stores.
  chrome_ = theme_.chrome(1);
  readStoredState();
  // The level music.
  music_ = engine().audio.loadStream(chrome_.levelMusicFile);
  for (const std::string& file : theme_.sounds) worldSounds_.push_back(engine().audio.loadSound(file));
  startMusic();
  // The state starts at the members' initial values (the random generator was seeded once,
  // at start-up).
  bounceChannel_ = theme_.bounceChannels[1];
  lastFrameTime_ = now();
  // A fresh physics world with the level's gravity, 250 points/s^2 down.
  restartPhysics(engine().physics, 0, kLevelGravity);
  // Backdrop, sprite sheets, and the pools of ten vossiks with their companions.
  buildBackdrop();
  buildSheets();
  buildPools();
  // The layout of the slot builds the level's objects.
  std::string error;
  std::optional<LevelLayout> layout = std::move(given);
  if (!layout) layout = layoutsOf(theme_.world).layoutFor(slot_, error);
  if (!layout) {
    std::cerr << theme_.scene << ": " << error << "; playing the practice level instead\n";
    layout = practiceLayout();
  }
  applyLayout(*layout);
  chrome_ = theme_.chrome(LevelScale_);
  // Companions, start positions, the ceiling, the night and the camera.
  afterLayout();
  placeCamera();
  // Score bar, popups, the fire button, the timers of the opening.
  buildPlayObjects();
  for (auto& v : vossiks_) v.marker->toFront();
  if (LevelScale_ != 1) after(100, [this] { ShrinkLevel(); });
  buildTouches();
  frameHandler_ = onFrame([this](double t) { LevelFrame(t); });
  // markers, drifting aimers and blasts take their vossiks' places of the step just made
  engine().physics.addStepListener(
      [this] {
        for (Vossik& v : vossiks_) followVossik(v);
      },
      owner());
  buildChrome();
  unloadMe();
}

void VossikLevel::readStoredState() {
  StoredLevelState stored = levels::readStoredState(box_, chrome_, slot_);
  options_ = stored.options;
  storedBest_ = stored.best;
}

void VossikLevel::startMusic() { startLevelMusic(engine().audio, music_, options_, chrome_); }

void VossikLevel::buildBackdrop() {
  LevelBackdrop b = levels::buildBackdrop(engine().assets, group().get(), theme_, [this] {
    if (theme_.nightLayer) buildNight();
  });
  background_ = std::move(b.background);
  clouds_ = std::move(b.clouds);
  scenery_ = std::move(b.scenery);
}

void VossikLevel::buildNight() {
  engine::Group* g = group().get();
  nightShade_ = engine::newRect(g, 240, 160, 480, 320);
  nightShade_->fill = {0, 0, 0, 255};
  nightShade_->setAlpha(0);
  // The stars are drawn at their own size, corner to corner with the screen's top left.
  const std::string starsFile = engine().assets.resolveImage("IMAGES/stars.png");
  int sw = 480, sh = 320;
  if (!starsFile.empty()) engine::pictureSize(starsFile, sw, sh);
  if (engine().assets.contentScale() >= 1.5 && starsFile.find("@2") != std::string::npos) sw /= 2, sh /= 2;
  nightStars_ = newImage(g, "IMAGES/stars.png", sw, sh);
  nightStars_->setPosition(sw / 2.0, sh / 2.0);
  nightStars_->setAlpha(0);
}

void VossikLevel::buildSheets() {
  vossikSheet_ = newSpriteSheet(theme_.vossikSheet, 80, 140);
  targetSheet_ = newSpriteSheet(theme_.targetSheet, 80, 140);
  aimerSheet_ = newSpriteSheet("IMAGES/aimer.png", 10, 400);
  blastSheet_ = newSpriteSheet("IMAGES/explosion.png", 80, 140);
}

void VossikLevel::buildPools() {
  for (int i = 0; i < kVossiks; ++i) {
    Vossik& v = vossiks_[i];
    v.index = i + 1;
    v.marker = engine::newSprite(world_.get(), targetSheet_, {{"run", 1, 4, 700, 0}});
    v.marker->setScale(0.5, 0.5);
    v.marker->prepare("run");
    v.marker->play();
    v.aimer = engine::newSprite(world_.get(), aimerSheet_, {{"Run", 1, 10, 10, 0}});
    v.aimer->setScale(0.5, 0.5);
    v.aimer->setReferencePoint(engine::ReferencePoint::bottomCenter());
    v.aimer->prepare("Run");
    v.aimer->play();
  }
  for (int i = 0; i < kVossiks; ++i) {
    Vossik& v = vossiks_[i];
    v.sprite = engine::newSprite(world_.get(), vossikSheet_,
                                 {{"empty", 1, 1, 300, 0}, {"pimlet", 2, 9, 1762, 0}, {"raise", 11, 10, 200, 1}});
    v.sprite->setScale(0.5, 0.5);
    v.sprite->myName = "Vossik" + std::to_string(v.index);
    v.sprite->prepare("empty");
    v.sprite->play();
    engine::BodyDef def;
    def.type = engine::BodyType::Kinematic;
    def.isSensor = true;
    def.sleepingAllowed = false;
    engine::FixtureDef f = engine::FixtureDef::polygon(shapes_.CatchShape);
    f.density = 1;
    f.isSensor = true;
    def.fixtures.push_back(f);
    v.body = engine().physics.addBody(v.sprite, def);
    contactRoutes_.add(v.body, [this, &v](const engine::ContactSide&) {
      if (v.index == nextVossik_) catchPimlet(v);
    });
  }
}

void VossikLevel::afterLayout() {
  // companions on their vossiks, start positions recorded
  for (Vossik& v : vossiks_) {
    for (auto* c : {v.marker.get(), v.aimer.get()}) {
      c->setPosition(v.x(), v.y());
      c->setRotation(v.rotation());
      c->setAlpha(0);
    }
    v.origX = v.x();
    v.origY = v.y();
  }
  if (options_.guide) vossiks_[0].aimer->setAlpha(1);
  vossiks_[1].marker->setAlpha(1);
  if (theme_.logAlpha != 1)
    logs_->takeWorldAlpha();
  buildCeilingBar();
  if (theme_.ambient == AmbientEffect::Snowfall) {
    snowfall_ = std::make_unique<Snowfall>(LevelSite{clock_, world_.get(), theme_, options_, LevelScale_});
    features_.insert(features_.begin(), snowfall_.get());
  }
  if (nightMode_ && theme_.nightLayer) {
    nightShade_->setAlpha(0.5);
    nightStars_->setAlpha(1);
    if (clouds_) clouds_->hide();
  }
  group()->insert(world_);
  if (LevelScale_ != 1) launchForce_ = 65;
  banana_->becomeSensor();
  vossiks_[0].sprite->prepare("empty");
  vossiks_[0].sprite->play();
}

void VossikLevel::placeCamera() {
  // Vossik 1 ends at screen x 240 either way: a 0.7 level's shrink moves it 20 right.
  world_->setX((LevelScale_ == 1 ? 240 : 220) - vossiks_[0].x());
  world_->setY(0);
}

void VossikLevel::buildPlayObjects() {
  engine::Group* g = group().get();
  hud_ = std::make_unique<LevelHud>(engine().assets, g, chrome_, slot_);
  for (int i = 0; i < 6; ++i) {
    popups_[i] = newImage(g, "IMAGES/score" + std::to_string(i + 1) + ".png", 100, 50);
    popups_[i]->setAlpha(0);
  }
  fireSheet_ = newSpriteSheet("IMAGES/fire.png", 160, 160);
  fireButton_ = engine::newSprite(g, fireSheet_, {{"Fire", 1, 1, 300, 1}, {"NoFire", 2, 1, 500, 1}});
  fireButton_->setScale(0.5, 0.5);
  fireButton_->setPosition(options_.handed ? 420 : 60, 260);
  fireButton_->prepare("NoFire");
  fireButton_->play();
  slideDistance_ = LevelScale_ == 1 ? 200 : 150;
  nextSlideRight_ = true;
  nextSlideDown_ = true;
  slideTime_ = 3 * SwingPeriod_;
  AimTimer_ = every(SwingPeriod_, 50000, [this](int) { RotateVossik(); });
  smilePimlet_ = newImage(g, chrome_.smileImage, 150, 150);
  smilePimlet_->setScale(chrome_.smileStartScale, chrome_.smileStartScale);
  smilePimlet_->setPosition(chrome_.smilePark.x, chrome_.smilePark.y);
  contactHandler_ =
      engine().physics.addCollisionListener([this](const engine::CollisionEvent& e) { LevelContactHandler(e); }, owner());
  PlayButTimer_ = after(1500, [this] { PlayBut(); });
  StartTimer_ = after(1000, [this] { RaisePimlet(); });
}

void VossikLevel::buildChrome() {
  engine::Group* g = group().get();
  exits_ = std::make_unique<LevelExits>([this] { cleanStage(); }, [this](const std::string& s) { gotoScene(s); },
                                        game_.myLevel);
  PauseHooks hooks;
  hooks.goMenu = [this] { exits_->PauseGoMenu(); };
  hooks.retry = [this] { exits_->PauseRetry(); };
  hooks.showGuide = [this](bool on) { vossiks_[currentVossik_ - 1].aimer->setAlpha(on ? 1 : 0); };
  hooks.worldLayer = world_;
  hooks.fireButton = fireButton_;
  pause_ = std::make_unique<PauseOverlay>(clock_, g, options_, box_, chrome_, music_, hooks);
  hud_->pauseButton()->addTapListener([this](const engine::TapEvent&) {
    // Under an end screen's curtain the overlay no longer opens; the retry still answers.
    const bool ended = (loss_ && loss_->shown()) || (win_ && win_->shown());
    if (!ended || pause_->paused()) pause_->TogglePause();
    return true;
  });
  hud_->retryButton()->addTapListener([this](const engine::TapEvent&) {
    exits_->PauseRetry();
    return true;
  });

  fireworks_ = std::make_unique<FireworksShow>(clock_, engine().random, g);
  EndScreenHooks end;
  end.goMenu = [this] { exits_->GoMenu(); };
  end.goRetry = [this] { exits_->GoRetry(); };
  end.goNext = [this] { exits_->GoNext(); };
  end.endCollisions = [this] { endCollisions(); };
  const EndScreenSounds sounds{game_.sounds.losesound, game_.sounds.chime, game_.sounds.fanfaresound};
  loss_ = std::make_unique<LossPanel>(clock_, g, chrome_, options_, sounds, end);
  win_ = std::make_unique<WinPanel>(clock_, g, chrome_, options_, box_, sounds, end, smilePimlet_, *fireworks_);
}

void VossikLevel::unloadMe() { game_.unloadMe = [] {}; }

void VossikLevel::endCollisions() { engine().physics.removeCollisionListener(contactHandler_); }

bool VossikLevel::collisionsHandled() const {
  return const_cast<VossikLevel*>(this)->engine().physics.hasCollisionListener(contactHandler_);
}

bool VossikLevel::fireArmed() const { return fireArmed_; }

std::shared_ptr<engine::Sprite> VossikLevel::shotBlast(int k) const {
  const auto it = blasts_.find(k);
  return it == blasts_.end() ? nullptr : it->second;
}

void VossikLevel::cleanStage() {
  engine().audio.stop(-1);
  // Every timer, tween and handler of the scene is registered under its owner id.
  cancelAll();
  if (loss_) loss_->detachTaps();
  if (win_) win_->detachTaps();
  if (pause_) pause_->detachTaps();
  engine().physics.stop();
  pimletBody_ = nullptr;
}

}  // namespace pv::levels

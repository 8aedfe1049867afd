/*
 * Turns a level's JSON text into a LevelLayout, or into nothing with a message in error.
 * loadLevelLayout reads the file and parseLevelLayout goes through the parts, with a helper each
 * for vossiks, logs and black holes. They share one JsonReader: a fault makes its ok() false, and
 * the later stages test that before they go on. The WorldTheme says what the world allows. Scale
 * and shape set are read before the logs, whose shapes may name a set of that module.
 */
#include "levels/level_layout.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/json_reader.h"
#include "levels/motion_periods.h"
#include "levels/shapes/shape_set.h"
#include "levels/vossiks/vossik_kind.h"
#include "levels/world_theme.h"

namespace pv::levels {

using json = pv::Json;
using pv::JsonReader;
namespace ranges = pv::ranges;

bool LevelLayout::takesSmallForm(const std::string& shape) const {
  return std::find(smallForms.begin(), smallForms.end(), shape) != smallForms.end();
}

namespace {

// Joins the world's kinds for a message: 0, 1 and 2 become "0, 1 or 2", and a single kind stands
// alone.
std::string kindList(const WorldTheme& world) {
  std::string out;
  for (std::size_t i = 0; i < world.vossikTypes.size(); ++i)
    out += (i == 0 ? "" : i + 1 == world.vossikTypes.size() ? " or " : ", ") + std::to_string(world.vossikTypes[i]);
  return out;
}

const char* const kMovements[] = {"", "Left", "Right", "Up", "Down", "Rotate", "SlideSide", "SlideUp", "Spin"};
const char* const kShapeNames[] = {"BananaShape", "ShortLogShape", "LongLogShape"};

void readVossik(JsonReader& r, const json& o, const std::string& at, VossikRecord& v, const WorldTheme& world) {
  if (!r.object(o, at)) return;
  r.onlyKeys(o, at + ".",
             {"x", "y", "rotation", "rotateTo", "vossikType", "myTimer", "left", "Velocity", "myMoveMentInt",
              "SnowBall", "SnowBallX"});
  const std::string p = at + ".";
  r.number(o, p, "x", v.x, ranges::kPosition, true);
  r.number(o, p, "y", v.y, ranges::kPosition, true);
  r.number(o, p, "rotation", v.rotation, ranges::kAngle, true);
  r.number(o, p, "rotateTo", v.rotateTo, ranges::kAngle, true);
  // A coarse range; whether the world has this kind is tested below, with a message that lists the
  // kinds it does have.
  r.whole(o, p, "vossikType", v.vossikType, {0, 99}, true);
  r.whole(o, p, "myTimer", v.myTimer, {0, 30}, false);
  // Kept optional so that a missing direction stays distinct from false; a drifter without one is
  // refused below.
  if (r.ok() && o.contains("left")) {
    bool left = false;
    r.boolean(o, p, "left", left);
    v.left = left;
  }
  r.number(o, p, "Velocity", v.Velocity, ranges::kSpeed, false);  // a spinner's sign is its way round
  // The count may start part of the way to the first turn. driftVossik turns on an exact count, so
  // a start at or past that count would miss it.
  r.whole(o, p, "myMoveMentInt", v.myMoveMentInt, {0, kDriftFrames - 1}, false);
  r.boolean(o, p, "SnowBall", v.SnowBall);
  r.number(o, p, "SnowBallX", v.SnowBallX, ranges::kPosition, false);
  // The tests below compare fields with one another, so they wait until each field has been read
  // without a fault.
  if (!r.ok()) return;
  // The chain reports one fault for each vossik, and its order matters: the kind is checked before
  // it is cast and its traits are looked up. SnowBallX is tested by presence, so even a 0 is
  // refused without SnowBall.
  if ((v.SnowBall || o.contains("SnowBallX")) && !world.snowballs)
    r.fault(p + (v.SnowBall ? "SnowBall" : "SnowBallX"),
            "world " + std::to_string(world.world) + " has no snowball vossiks");
  else if (o.contains("SnowBallX") && !v.SnowBall)
    r.fault(p + "SnowBallX", "only a snowball vossik (SnowBall true) has a drop point");
  else if (!world.hasKind(v.vossikType))
    r.fault(p + "vossikType", std::to_string(v.vossikType) + " is not a vossik kind of world " +
                                  std::to_string(world.world) + " (" + kindList(world) + ")");
  else if (traitsOf(static_cast<VossikKind>(v.vossikType)).drifts && !v.left)
    r.fault(p + "left", "a drifting vossik must say which way it moves first");
  else if (traitsOf(static_cast<VossikKind>(v.vossikType)).drifts && v.Velocity <= 0)
    r.fault(p + "Velocity", "a drifting vossik needs a speed above 0");
}

void readLog(JsonReader& r, const json& o, const std::string& at, LogRecord& log, const ShapeModule* shapes) {
  if (!r.object(o, at)) return;
  r.onlyKeys(o, at + ".",
             {"picture", "width", "height", "x", "y", "rotation", "myName", "myType", "myMoveMent", "Velocity",
              "myMoveMentInt", "bodyType", "angularVelocity", "density", "friction", "bounce", "shape"});
  const std::string p = at + ".";
  r.number(o, p, "x", log.x, ranges::kPosition, true);
  r.number(o, p, "y", log.y, ranges::kPosition, true);
  r.number(o, p, "rotation", log.rotation, ranges::kAngle, false);
  r.text(o, p, "myName", log.myName);
  r.text(o, p, "myType", log.myType);
  r.text(o, p, "myMoveMent", log.myMoveMent);
  r.number(o, p, "Velocity", log.Velocity, ranges::kForwardSpeed, false);
  r.whole(o, p, "myMoveMentInt", log.myMoveMentInt, {0, kMoverFrames - 1}, false);
  r.number(o, p, "angularVelocity", log.angularVelocity, ranges::kSpeed, false);
  r.number(o, p, "density", log.density, ranges::kDensity, false);
  r.number(o, p, "friction", log.friction, ranges::kFriction, false);
  r.number(o, p, "bounce", log.bounce, ranges::kBounce, false);
  // Both words are read into locals first, since the record stores their checked forms: a flag and
  // an enum. A log that names neither is static with the short shape.
  std::string bodyType = "static", shape = "ShortLogShape";
  r.text(o, p, "bodyType", bodyType);
  r.text(o, p, "shape", shape);
  if (!r.ok()) return;

  // Just the four straight directions count as movers. Rotate, SlideSide, SlideUp and Spin don't,
  // so the rules for movers below let them pass with a static body.
  const bool mover = log.myMoveMent == "Left" || log.myMoveMent == "Right" || log.myMoveMent == "Up" ||
                     log.myMoveMent == "Down";
  if (std::none_of(std::begin(kMovements), std::end(kMovements), [&](const char* m) { return log.myMoveMent == m; })) {
    r.fault(p + "myMoveMent", "\"" + log.myMoveMent + "\" is not a movement word");
    return;
  }
  if (bodyType != "static" && bodyType != "kinematic") {
    r.fault(p + "bodyType", "must be \"static\" or \"kinematic\"");
    return;
  }
  // Set before the rules for moving and spinning logs, which both read it.
  log.kinematic = bodyType == "kinematic";
  if (mover && !log.kinematic) {
    r.fault(p + "bodyType", "a moving log must be kinematic");
    return;
  }
  // The movement word gives the direction, so the speed must be a positive amount.
  if (mover && log.Velocity <= 0) {
    r.fault(p + "Velocity", "a moving log needs a speed above 0");
    return;
  }
  if (log.angularVelocity != 0 && !log.kinematic) {
    r.fault(p + "angularVelocity", "only a kinematic log spins");
    return;
  }
  if (log.density <= 0) {
    r.fault(p + "density", "must be above 0");
    return;
  }

  // The three fixed words are tried before the level's sets, so a set with one of these names
  // can't be chosen. shapes is null when the level names no ShapeSet, and then any other word is a
  // fault.
  if (shape == "ShortLogShape") {
    log.shape = LogShapeKind::ShortLog;
  } else if (shape == "LongLogShape") {
    log.shape = LogShapeKind::LongLog;
  } else if (shape == "picture") {
    log.shape = LogShapeKind::Picture;
  } else if (shapes && shapes->sets.count(shape)) {
    log.shape = LogShapeKind::ShapeSet;
    log.shapeSetName = shape;
  } else {
    r.fault(p + "shape", "\"" + shape + "\" is neither ShortLogShape, LongLogShape, picture nor a set of the level's ShapeSet");
    return;
  }

  // The picture follows from the log's use unless the layout names one.
  if (log.shape == LogShapeKind::LongLog) {
    log.picture = "IMAGES/loglong.png";
    log.width = 16;
    log.height = 175;
  } else if (log.myMoveMent == "Rotate") {
    log.picture = "IMAGES/log2.png";
  } else if (log.myMoveMent == "SlideSide" || log.myMoveMent == "SlideUp") {
    log.picture = "IMAGES/log3.png";
  } else {
    log.picture = "IMAGES/log.png";
  }
  // Read after the defaults, so values in the layout replace the ones chosen above.
  r.text(o, p, "picture", log.picture);
  // A log from a shape set must state its size, as no default here is made for it; for the other
  // shapes width and height may be left out.
  r.number(o, p, "width", log.width, ranges::kSize, log.shape == LogShapeKind::ShapeSet);
  r.number(o, p, "height", log.height, ranges::kSize, log.shape == LogShapeKind::ShapeSet);
  if (r.ok() && (log.width <= 0 || log.height <= 0)) r.fault(p + "width", "the picture's size must be above 0");
}

void readBlackHoles(JsonReader& r, const json& list, const WorldTheme& world, std::vector<BlackHoleRecord>& out) {
  // The theme's sound doubles as the switch: a world without one has no black holes, and
  // applyLayout goes by the same test.
  if (world.blackHoleSound.empty()) {
    r.fault("blackHoles", "world " + std::to_string(world.world) + " has no black holes");
    return;
  }
  if (!list.is_array()) {
    r.fault("blackHoles", "is not a list");
    return;
  }
  // An odd count would leave an entry without its exit; six entries make the three pairs.
  if (list.size() % 2 != 0 || list.size() > 6) {
    r.fault("blackHoles", "a level has up to three pairs, each an entry and its exit");
    return;
  }
  for (std::size_t i = 0; r.ok() && i < list.size(); ++i) {
    const std::string at = "blackHoles[" + std::to_string(i) + "]";
    const json& o = list[i];
    BlackHoleRecord h;
    if (!r.object(o, at)) return;
    r.onlyKeys(o, at + ".", {"x", "y", "myName", "myID"});
    r.number(o, at + ".", "x", h.x, ranges::kPosition, true);
    r.number(o, at + ".", "y", h.y, ranges::kPosition, true);
    r.text(o, at + ".", "myName", h.myName, true);
    r.whole(o, at + ".", "myID", h.myID, ranges::kCounter, true);
    if (!r.ok()) return;
    // pair order: entry 1, exit 1, entry 2, exit 2, ...
    const int pair = static_cast<int>(i / 2) + 1;
    const char* name = i % 2 == 0 ? "BlackHole" : "BlackHole2";
    if (h.myName != name)
      r.fault(at + ".myName", "must be \"" + std::string(name) + "\": each pair lists its entry, then its exit");
    else if (h.myID != pair)
      r.fault(at + ".myID", "must be " + std::to_string(pair) + ": pairs are numbered 1, 2, 3 in list order");
    out.push_back(h);
  }
}

}  // namespace

std::optional<LevelLayout> parseLevelLayout(const std::string& text, const std::string& source, std::string& error,
                                            const WorldTheme* world) {
  // Without a theme the rules of world 1 apply.
  const WorldTheme& rules = world ? *world : worldTheme(1);
  const std::optional<json> parsed = pv::parseJson(text, source, error);
  if (!parsed) return std::nullopt;
  const json& doc = *parsed;
  JsonReader r(source, error);
  LevelLayout L;
  if (!r.object(doc, "(top)")) return std::nullopt;
  r.onlyKeys(doc, "", {"LevelScale", "SwingPeriod", "nightMode", "smallForms", "ShapeSet", "vossiks", "logs",
                       "balloons", "blackHoles", "HintImage", "banana", "note"});
  r.number(doc, "", "LevelScale", L.LevelScale, ranges::kScale, false);
  r.number(doc, "", "SwingPeriod", L.SwingPeriod, {250, 500}, false);
  r.boolean(doc, "", "nightMode", L.nightMode);
  r.text(doc, "", "ShapeSet", L.ShapeSet);
  if (!r.ok()) return std::nullopt;
  // The range read above is wider than what is allowed: a scale between the two values is refused
  // here.
  if (L.LevelScale != 1 && L.LevelScale != 0.7) r.fault("LevelScale", "must be 1 or 0.7");

  if (r.ok() && doc.contains("smallForms")) {
    if (!doc["smallForms"].is_array()) {
      r.fault("smallForms", "is not a list");
    } else {
      for (std::size_t i = 0; i < doc["smallForms"].size() && r.ok(); ++i) {
        const json& s = doc["smallForms"][i];
        const std::string at = "smallForms[" + std::to_string(i) + "]";
        if (!s.is_string() ||
            std::none_of(std::begin(kShapeNames), std::end(kShapeNames), [&](const char* n) { return s == n; }))
          r.fault(at, "must be BananaShape, ShortLogShape or LongLogShape");
        else
          L.smallForms.push_back(s.get<std::string>());
      }
    }
  } else if (L.LevelScale != 1) {
    L.smallForms = {"BananaShape", "ShortLogShape"};
  }
  if (r.ok() && L.LevelScale == 1 && !L.smallForms.empty()) r.fault("smallForms", "only a 0.7 level takes the 0.7 forms");

  // Stays null without a ShapeSet. It must be settled before the logs are read, because readLog
  // looks up set names in it.
  const ShapeModule* shapes = nullptr;
  if (r.ok() && !L.ShapeSet.empty()) {
    shapes = shapeModule(L.ShapeSet);
    if (!shapes) r.fault("ShapeSet", "no readable shape-data module \"" + L.ShapeSet + "\"");
  }

  if (r.ok()) {
    if (!doc.contains("vossiks") || !doc["vossiks"].is_array())
      r.fault("vossiks", "missing or not a list");
    else if (doc["vossiks"].size() != 10)
      r.fault("vossiks", "a level has exactly ten vossiks, this one " + std::to_string(doc["vossiks"].size()));
  }
  for (std::size_t i = 0; r.ok() && i < 10; ++i) {
    VossikRecord v;
    readVossik(r, doc["vossiks"][i], "vossiks[" + std::to_string(i) + "]", v, rules);
    L.vossiks.push_back(v);
  }

  if (r.ok() && doc.contains("logs")) {
    // A fault here also ends the loop before its first item, so a value that isn't a list is not
    // indexed.
    if (!doc["logs"].is_array()) r.fault("logs", "is not a list");
    for (std::size_t i = 0; r.ok() && i < doc["logs"].size(); ++i) {
      LogRecord log;
      readLog(r, doc["logs"][i], "logs[" + std::to_string(i) + "]", log, shapes);
      L.logs.push_back(log);
    }
  }
  if (r.ok() && doc.contains("balloons")) {
    if (!doc["balloons"].is_array()) r.fault("balloons", "is not a list");
    else if (doc["balloons"].size() > static_cast<std::size_t>(rules.balloonsPerLevel))
      r.fault("balloons", "a level of world " + std::to_string(rules.world) + " has at most " +
                              std::to_string(rules.balloonsPerLevel) + " balloons");
    for (std::size_t i = 0; r.ok() && i < doc["balloons"].size(); ++i) {
      const std::string at = "balloons[" + std::to_string(i) + "]";
      const json& o = doc["balloons"][i];
      BalloonRecord b;
      if (r.object(o, at)) {
        r.onlyKeys(o, at + ".", {"x", "y"});
        r.number(o, at + ".", "x", b.x, ranges::kPosition, true);
        r.number(o, at + ".", "y", b.y, ranges::kPosition, true);
      }
      // Added even after a fault; that does no harm, since the loop then ends and the whole layout
      // is dropped at the end.
      L.balloons.push_back(b);
    }
  }
  if (r.ok() && doc.contains("blackHoles")) readBlackHoles(r, doc["blackHoles"], rules, L.blackHoles);
  // A hint in a world without them is a fault, which also makes the block below skip it.
  if (r.ok() && doc.contains("HintImage") && !rules.hintImages) r.fault("HintImage", "world " + std::to_string(rules.world) + " has no hint pictures");
  if (r.ok() && doc.contains("HintImage")) {
    const json& o = doc["HintImage"];
    HintImageRecord h;
    if (r.object(o, "HintImage")) {
      r.onlyKeys(o, "HintImage.", {"picture", "x", "y"});
      r.number(o, "HintImage.", "x", h.x, ranges::kPosition, true);
      r.number(o, "HintImage.", "y", h.y, ranges::kPosition, true);
      r.text(o, "HintImage.", "picture", h.picture);
      // The position is marked as required in its own calls, while a missing or empty picture name
      // is caught here.
      if (r.ok() && h.picture.empty()) r.fault("HintImage.picture", "missing");
    }
    L.HintImage = h;
  }
  if (r.ok()) {
    if (!doc.contains("banana")) {
      r.fault("banana", "missing: every level has one banana");
    } else if (r.object(doc["banana"], "banana")) {
      r.onlyKeys(doc["banana"], "banana.", {"x", "y"});
      r.number(doc["banana"], "banana.", "x", L.banana.x, ranges::kPosition, true);
      r.number(doc["banana"], "banana.", "y", L.banana.y, ranges::kPosition, true);
    }
  }
  // A layout leaves this function whole or not at all: whatever was filled in before a fault is
  // discarded.
  if (!r.ok()) return std::nullopt;
  return L;
}

std::optional<LevelLayout> loadLevelLayout(const std::string& path, std::string& error, const WorldTheme* world) {
  std::ifstream in(path);
  // A file that can't be opened gets its own message. An empty one opens normally and is left to
  // the parser to judge.
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The path goes along as the source, the name the parser and the reader are given for the text.
  return parseLevelLayout(text.str(), path, error, world);
}

}  // namespace pv::levels

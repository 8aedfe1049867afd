#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pv::levels {

/// One of the ten vossiks of a level, as the level places it. The keys of a layout file are
/// these field names.
struct VossikRecord {
  double x = 0, y = 0;
  double rotation = 0;
  double rotateTo = 0;
  int vossikType = 9;
  /// Extra half-second ticks allowed for the hop into this vossik before its score drops.
  int myTimer = 0;
  /// Side slide: the first slide goes left. Drift: moving left now. Unset counts as false.
  std::optional<bool> left;
  /// Drift speed in points per second.
  double Velocity = 0;
  int myMoveMentInt = 0;
  /// World 3: the vossik drops snowballs while it holds the pimlet, SnowBallX points to the
  /// side of its centre.
  bool SnowBall = false;
  double SnowBallX = 0;
};

/// How a log's body is shaped.
enum class LogShapeKind { ShortLog, LongLog, Picture, ShapeSet };

struct LogRecord {
  std::string picture;  // "IMAGES/log.png" ...
  double width = 15, height = 80;
  double x = 0, y = 0, rotation = 0;
  std::string myName = "Log1";
  std::string myType = "Bounce";
  /// "", "Left", "Right", "Up", "Down", "Rotate", "SlideSide", "SlideUp" or "Spin".
  std::string myMoveMent;
  double Velocity = 0;
  int myMoveMentInt = 0;
  bool kinematic = false;
  /// Degrees per second, clockwise; a kinematic log with one spins.
  double angularVelocity = 0;
  double density = 1, friction = 0.2, bounce = 0.5;
  LogShapeKind shape = LogShapeKind::ShortLog;
  /// The set of the level's ShapeSet, for LogShapeKind::ShapeSet.
  std::string shapeSetName;
};

struct BalloonRecord {
  double x = 0, y = 0;
};

/// One hole of a black-hole pair: its entry ("BlackHole") or its exit ("BlackHole2"),
/// with the pair's number, counted 1, 2, 3 within the level.
struct BlackHoleRecord {
  double x = 0, y = 0;
  std::string myName = "BlackHole";
  int myID = 1;
};

struct HintImageRecord {
  std::string picture;  // "IMAGES/example1.png"
  double x = 0, y = 0;
};

struct BananaRecord {
  double x = 0, y = 0;
};

/// The data of one vossik level: its per-level values and a record for each of its objects.
struct LevelLayout {
  double LevelScale = 1;
  double SwingPeriod = 500;
  bool nightMode = false;
  /// Which default shapes the level takes in their 0.7 form: "BananaShape", "ShortLogShape",
  /// "LongLogShape". A 0.7 level without the key takes the first two.
  std::vector<std::string> smallForms;
  /// The world's shape-data module, e.g. "game1physics"; empty for none.
  std::string ShapeSet;
  std::vector<VossikRecord> vossiks;  // exactly ten, in the order the pimlet visits them
  std::vector<LogRecord> logs;
  std::vector<BalloonRecord> balloons;
  /// Pair by pair, each entry followed by its exit (worlds with black holes only).
  std::vector<BlackHoleRecord> blackHoles;
  std::optional<HintImageRecord> HintImage;
  BananaRecord banana;

  bool takesSmallForm(const std::string& shape) const;
};

struct WorldTheme;

/// Reads a layout of a world (world 1 when none is given) from JSON text. On a fault,
/// returns nothing and sets `error` to one line naming the source and the field
/// ("level05.json: vossiks[3].vossikType: ..."). Its vossiks must be of the world's kinds;
/// a log that names a set must name one of the layout's ShapeSet module.
std::optional<LevelLayout> parseLevelLayout(const std::string& text, const std::string& source, std::string& error,
                                            const WorldTheme* world = nullptr);
std::optional<LevelLayout> loadLevelLayout(const std::string& path, std::string& error,
                                           const WorldTheme* world = nullptr);

}  // namespace pv::levels

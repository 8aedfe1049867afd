#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/levels/level_test_support.h"

namespace pvtest {

constexpr double kFrameMs = 1000.0 / 30.0;

/// A world-3 straight climb: the ten vossiks of column.json, 150 points apart, vossik 1
/// holding its aim straight up, with whatever `change` makes of it.
inline pv::levels::LevelLayout snowyClimb(const std::function<void(pv::levels::LevelLayout&)>& change,
                                          double swingPeriod = 400) {
  pv::levels::LevelLayout L = testLayout("column.json");
  L.SwingPeriod = swingPeriod;
  L.vossiks[0].vossikType = 9;
  change(L);
  return L;
}

/// A flat still log (a short one turned 90 degrees, or a long one) of the test layouts.
inline pv::levels::LogRecord flatLog(double x, double y, bool longLog = false) {
  pv::levels::LogRecord log;
  log.x = x;
  log.y = y;
  log.rotation = 90;
  if (longLog) {
    log.shape = pv::levels::LogShapeKind::LongLog;
    log.picture = "IMAGES/loglong.png";
    log.width = 16;
    log.height = 175;
  } else {
    log.picture = "IMAGES/log.png";
  }
  return log;
}

/// The snowballs a player sees in the level (hidden ones included), in drop order.
inline std::vector<nlohmann::json> snowballsShown(LevelRun& run) {
  return findNodes(run.game().dump(), [](const nlohmann::json& n) { return n.value("name", "") == "SnowBall"; });
}

/// The snowflakes of the level, in the order they were made.
inline std::vector<nlohmann::json> flakesShown(LevelRun& run) {
  return findNodes(run.game().dump(), [](const nlohmann::json& n) {
    const std::string image = n.value("image", "");
    return image.rfind("IMAGES/snow", 0) == 0 && image != "IMAGES/snowball.png";
  });
}

/// Runs frames until vossik `hop` holds the pimlet (at most `limitMs`); true when it does.
inline bool runToCatch(LevelRun& run, int hop, double limitMs = 3000) {
  const double end = run.now() + limitMs;
  while (run.level().currentVossik() < hop && run.now() < end) run.game().runFrames(1);
  return run.level().currentVossik() == hop;
}

/// Sound events of one file after a game time.
inline std::vector<nlohmann::json> soundsAfter(LevelRun& run, const std::string& file, double fromMs) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.game().eventsOf("sound"))
    if (e.value("file", "") == file && e["t"].get<double>() >= fromMs) out.push_back(e);
  return out;
}

}  // namespace pvtest

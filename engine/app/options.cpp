/*
 * Turns argv into a RunOptions in one left-to-right pass, and builds the usage text and the
 * default data folder from the game's identity. The first bad option ends the pass with a message
 * in `error` and no options at all, so a caller never sees a half-filled result. An option given
 * twice keeps its last value. Numeric options left out stay as empty optionals, which lets the
 * caller tell "not given" from a given 0 or 1.
 */
#include "engine/app/options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "engine/app/strict_number.h"

namespace engine {

namespace {

bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
  return parseWholeNumber(s, lo, hi, out);
}

}  // namespace

std::string usageText(const GameIdentity& game) {
  // Lines the second usage line up under the first option: "usage: " is 7 characters and the space
  // after the program name makes 8.
  const std::string indent(game.program.size() + 8, ' ');
  return "usage: " + game.program + " [--headless] [--data-dir DIR] [--assets DIR] [--data DIR] [--script FILE] [--events FILE]\n" +
         indent + "[--until MS] [--start SCENE] [--world W] [--level L] [--seed N] [--scale K]\n" +
         "       " + game.program + " --help | --version\n";
}

std::optional<RunOptions> parseCommandLine(int argc, char** argv, std::string& error, const GameIdentity& game) {
  RunOptions o;
  // `i` is the loop's own index, taken by reference: on success it moves onto the value, and the
  // loop's ++i then steps past it. A single dash is let through, so `--seed -5` still gets its
  // negative number.
  auto needValue = [&](int& i, const std::string& opt, std::string& value) {
    // "--until --data-dir D" is a forgotten value, not a value of "--data-dir"
    if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
      error = "option " + opt + " needs a value";
      return false;
    }
    value = argv[++i];
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data-dir" || a == "--assets" || a == "--data" || a == "--script" || a == "--events" || a == "--start") {
      if (!needValue(i, a, v)) return std::nullopt;
      // An explicit `--data-dir ""` is refused, because an empty field already stands for an
      // option that was not given.
      if (v.empty()) {
        error = "option " + a + " needs a non-empty value";
        return std::nullopt;
      }
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--assets") o.assetsDir = v;
      if (a == "--data") o.gameDataDir = v;
      if (a == "--script") o.scriptFile = v;
      if (a == "--events") o.eventsFile = v;
      if (a == "--start") o.startScene = v;
    } else if (a == "--until") {
      if (!needValue(i, a, v)) return std::nullopt;
      // The top of the range is 86,400,000 ms, one day.
      if (!parseInt(v, 0, 1000LL * 3600 * 24, n)) {
        error = "option --until takes a whole number of milliseconds, not \"" + v + "\"";
        return std::nullopt;
      }
      o.untilMs = static_cast<double>(n);
    } else if (a == "--world") {
      if (!needValue(i, a, v)) return std::nullopt;
      // The limit comes from the game: with 4 worlds, `--world 4` passes while 0 and 5 are
      // refused.
      if (!parseInt(v, 1, game.worlds, n)) {
        error = "option --world takes a world from 1 to " + std::to_string(game.worlds) + ", not \"" + v + "\"";
        return std::nullopt;
      }
      o.world = static_cast<int>(n);
    } else if (a == "--level") {
      if (!needValue(i, a, v)) return std::nullopt;
      if (!parseInt(v, 1, game.levels, n)) {
        error = "option --level takes a slot from 1 to " + std::to_string(game.levels) + ", not \"" + v + "\"";
        return std::nullopt;
      }
      o.level = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!needValue(i, a, v)) return std::nullopt;
      // With the full range allowed, only malformed text or a number too big for a long long fails
      // here.
      if (!parseInt(v, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), n)) {
        error = "option --seed takes a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--scale") {
      if (!needValue(i, a, v)) return std::nullopt;
      if (!parseInt(v, 1, 8, n)) {
        error = "option --scale takes a whole number from 1 to 8, not \"" + v + "\"";
        return std::nullopt;
      }
      o.scale = static_cast<int>(n);
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

std::string defaultDataDir(const GameIdentity& game) {
  // A variable that is set but empty counts as unset; otherwise an empty HOME would yield a path
  // under the file system's root. With neither variable, the result is a folder relative to the
  // current directory.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/" + game.dataFolder;
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/" + game.dataFolder;
  return game.dataFolder + "-data";
}

}  // namespace engine

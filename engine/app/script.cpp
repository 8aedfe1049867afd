/*
 * Turns script text into timed commands, line by line: refuse stray control bytes, cut the
 * comment, split at white space, then check the word count and numbers that the command needs. The
 * first bad line ends the parse and drops what was read before it. A final sort by time makes the
 * order in the file matter only between commands with equal times.
 */
#include "engine/app/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/app/strict_number.h"
#include "engine/core/frame.h"

namespace engine {

namespace {

bool number(const std::string& s, double& out) { return parseDecimalNumber(s, out); }

bool wholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
  return parseWholeNumber(s, lo, hi, out);
}

/// The first byte of a line that no script line holds (a control character other than a
/// tab or the carriage return of a Windows line end), or -1.
int strayByte(const std::string& line) {
  for (char c : line) {
    // Where char is signed, bytes from 0x80 up (UTF-8 text) are negative and would pass for
    // control characters without this cast.
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t' && c != '\r') || u == 0x7f) return u;
  }
  return -1;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Reads lineNo by reference, so the message names the line being parsed when it is called.
  auto fail = [&](const std::string& why) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Runs before the comment is cut, so a control character inside a comment is refused too.
    if (const int stray = strayByte(raw); stray >= 0) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x", stray);
      return fail(std::string("the line holds the control character ") + hex);
    }
    // The cut happens anywhere in the line, even inside a word: `shot a#1.png` names the file `a`.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w[0] != "at") return fail("a line starts with \"at MS\", not \"" + w[0] + "\"");
    long long ms = 0;
    // The size test comes first, because w[1] is read here and w[2] right after.
    if (w.size() < 3 || !wholeNumber(w[1], 0, 1000LL * 3600 * 24, ms))
      return fail("expected \"at MS COMMAND ...\" with MS a whole number of milliseconds");
    const std::string& cmd = w[2];
    ScriptCommand c;
    c.ms = static_cast<double>(ms);
    c.line = lineNo;
    if (cmd == "tap") {
      double x, y;
      if (w.size() != 5 || !number(w[3], x) || !number(w[4], y)) return fail("expected \"at MS tap X Y\"");
      const int id = 1000 + lineNo;  // a finger of its own, apart from scripted ones
      c.touch = RawTouch{TouchPhase::Began, id, x, y};
      out.push_back(c);
      // The press is already copied into the list; only time and phase change, so the finger lifts
      // where it went down.
      c.ms += kFrameMs;
      c.touch.phase = TouchPhase::Ended;
      out.push_back(c);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "cancel") {
      long long id;
      double x, y;
      if (w.size() != 6 || !wholeNumber(w[3], 0, 999, id) || !number(w[4], x) || !number(w[5], y))
        return fail("expected \"at MS " + cmd + " ID X Y\" with ID from 0 to 999");
      const TouchPhase ph = cmd == "down"   ? TouchPhase::Began
                            : cmd == "move" ? TouchPhase::Moved
                            : cmd == "up"   ? TouchPhase::Ended
                                            : TouchPhase::Cancelled;
      c.touch = RawTouch{ph, static_cast<int>(id), x, y};
      out.push_back(c);
    } else if (cmd == "shot" || cmd == "dump") {
      if (w.size() != 4) return fail("expected \"at MS " + cmd + " FILE\"");
      c.kind = cmd == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::Dump;
      c.file = w[3];
      out.push_back(c);
    } else if (cmd == "quit") {
      if (w.size() != 3) return fail("expected \"at MS quit\"");
      c.kind = ScriptCommand::Kind::Quit;
      out.push_back(c);
    } else {
      return fail("unknown command \"" + cmd + "\"");
    }
  }
  // Needed even for a script written in time order, since a tap adds its release ahead of later
  // lines that may be due sooner. Stability keeps a `down` before an `up` written after it for the
  // same time.
  std::stable_sort(out.begin(), out.end(), [](const ScriptCommand& a, const ScriptCommand& b) { return a.ms < b.ms; });
  return out;
}

}  // namespace engine

/*
 * Reads a script into timed commands, groups them into inputs, and writes the script again with
 * one input and those after it moved. Both inputsOf and shiftFrom parse with commandLines, so the
 * line indexes held by an input fit the list that shiftFrom edits. Commands that belong to no
 * input keep their times.
 */
#include "tools/prover/script_shift.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/prover/level_session.h"

namespace pv::prover {
namespace {

struct Line {
  long long ms = 0;
  std::string command, rest;  // "tap", " 420 260"
  int finger = -1;            // down/move/up/cancel
};

std::vector<Line> commandLines(const std::string& script) {
  std::vector<Line> out;
  std::istringstream in(script);
  for (std::string text; std::getline(in, text);) {
    std::istringstream words(text);
    std::string at;
    Line l;
    if (!(words >> at) || at != "at" || !(words >> l.ms >> l.command)) continue;
    // The rest keeps its leading space, so shiftFrom can join it straight onto the command.
    std::getline(words, l.rest);
    if (l.command == "down" || l.command == "move" || l.command == "up" || l.command == "cancel")
      l.finger = std::atoi(l.rest.c_str());
    out.push_back(l);
  }
  return out;
}

}  // namespace

// At 30 frames a second, 100 ms is frame 3 and 101 ms is frame 4. The small subtraction stops a
// rounding error from pushing an exact frame end into the next frame.
long long frameOfMs(long long ms) { return static_cast<long long>(std::ceil(ms * 30.0 / 1000.0 - 1e-9)); }

std::vector<ScriptInput> inputsOf(const std::string& script) {
  const std::vector<Line> lines = commandLines(script);
  std::vector<ScriptInput> out;
  std::map<int, std::size_t> open;  // finger -> its input
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.finger >= 0 && l.command != "down") {
      // Lines of a finger that is down join its input until an up or cancel closes it. Without an
      // open input, the line starts one of its own.
      if (auto it = open.find(l.finger); it != open.end()) {
        out[it->second].lines.push_back(i);
        if (l.command == "up" || l.command == "cancel") open.erase(it);
        continue;
      }
    }
    if (l.command != "tap" && l.finger < 0) continue;  // shots, dumps, quit
    out.push_back({frameOfMs(l.ms), {i}});
    if (l.command == "down") open[l.finger] = out.size() - 1;
  }
  // Stable, so inputs that begin in the same frame keep their script order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
  return out;
}

std::string shiftFrom(const std::string& script, std::size_t input, int frames) {
  std::vector<Line> lines = commandLines(script);
  const std::vector<ScriptInput> inputs = inputsOf(script);
  // Shifts by way of frame numbers, so each moved line gets the standard time of its new frame.
  for (std::size_t k = input; k < inputs.size(); ++k)
    for (std::size_t i : inputs[k].lines)
      lines[i].ms = LevelSession::msForFrame(frameOfMs(lines[i].ms) + frames);
  std::string out;
  for (const Line& l : lines) out += "at " + std::to_string(l.ms) + " " + l.command + l.rest + "\n";
  return out;
}

}  // namespace pv::prover

/*
 * Plays a script in the game binary as a separate process and gathers its exit status, error text
 * and event lines into a BinaryResult. That result's methods then answer questions by scanning the
 * events in the order they were written. The remaining functions find a slot's layout, script and
 * theme files and measure a script's length.
 */
#include "tests/levels/binary_play.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/slot_plan.h"
#include "tests/levels/world1_script_replay.h"
#include "tests/support/headless_game.h"

namespace pvtest {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> BinaryResult::eventsOf(const std::string& ev) const {
  std::vector<json> out;
  for (const json& e : events)
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

// The last matching store wins, and those at time 0 are skipped: 500 at 0 ms and 6000 at 900 ms
// give 6000. Booleans come back as 1 or 0, and -1 means nothing was stored after the start.
long long BinaryResult::storedAfterStart(const std::string& key) const {
  long long value = -1;
  for (const json& e : eventsOf("store"))
    if (e["key"] == key && e["t"].get<long long>() > 0) value = e["value"].is_boolean() ? e["value"].get<bool>() : e["value"].get<long long>();
  return value;
}

std::vector<std::string> BinaryResult::scenes() const {
  std::vector<std::string> out;
  for (const json& e : eventsOf("scene")) out.push_back(e["name"]);
  return out;
}

// Gives the first time the scene was shown, even if it came up again later, or -1 if it never did.
long long BinaryResult::sceneAt(const std::string& name) const {
  for (const json& e : eventsOf("scene"))
    if (e["name"] == name) return e["t"].get<long long>();
  return -1;
}

// The tag keeps the files of several runs apart in one work folder.
std::string runFile(const BinaryRun& run, const std::string& name) { return run.workDir + "/" + run.tag + "-" + name; }

json readJsonFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return json();
  // Parse exceptions are turned off: malformed text gives a discarded value, while a file that
  // cannot be opened gives null.
  return json::parse(in, nullptr, false);
}

BinaryResult runBinary(const BinaryRun& run) {
  const std::string script = runFile(run, "play.script"), events = runFile(run, "events.jsonl"),
                    errors = runFile(run, "stderr.txt");
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the game starts.
  std::ofstream(script) << run.script;
  std::string cmd = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '" + gameBinary() + "' --headless --start " + run.scene +
                    " --world " + std::to_string(run.world) + " --level " + std::to_string(run.level) + " --script '" +
                    script + "' --data-dir '" + run.dataDir + "' --events '" + events + "'";
  if (run.untilMs >= 0) cmd += " --until " + std::to_string(run.untilMs);
  cmd += " 2>'" + errors + "'";
  BinaryResult r;
  const int rc = std::system(cmd.c_str());
  // A process ended by a signal has no exit status and counts as not clean.
  r.exitedCleanly = WIFEXITED(rc) && WEXITSTATUS(rc) == 0;
  r.errors = readFile(errors);
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) r.events.push_back(json::parse(line));
  return r;
}

std::string slotLayoutFile(int world, int slot) {
  char name[32];
  // Slot numbers are padded to two digits: an ordinary slot 3 gives level03.json, a bonus slot 3
  // course03.json.
  std::snprintf(name, sizeof name, pv::isBonusSlot(slot) ? "course%02d.json" : "level%02d.json", slot);
  return std::string(PV_SOURCE_DIR) + "/levels/data/world" + std::to_string(world) + "/" + name;
}

std::string slotScriptFile(int world, int slot) { return worldScript(world, slot); }

std::string worldThemeFile(int world) {
  return std::string(PV_SOURCE_DIR) + "/levels/data/world" + std::to_string(world) + "/theme.json";
}

bool slotPlayable(int world, int slot) { return fs::exists(slotLayoutFile(world, slot)) && fs::exists(slotScriptFile(world, slot)); }

long long lastScriptMs(const std::string& scriptText) {
  long long last = 0;
  // Takes the largest time rather than the last line's, so the order of lines does not matter; a
  // script without lines gives 0.
  for (const ScriptLine& l : scriptLines(scriptText)) last = std::max(last, l.ms);
  return last;
}

}  // namespace pvtest

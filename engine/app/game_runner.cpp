/*
 * Takes a game from its command line to its exit code. Options, script and folders are checked
 * before the engine is made, and a fault there returns 2. After start-up a loop queues the
 * script's touches for the coming frame, runs the frame, presents it if there is a window, and
 * then makes the shots and dumps that are due. ScriptPlayer carries the script's progress from
 * frame to frame.
 */
#include "engine/app/game_runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/display_dump.h"
#include "engine/app/script.h"
#include "engine/app/sdl_window.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_measurer.h"

namespace engine {

namespace {

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  // An empty file still counts as read: inserting no characters marks only ss as failed, and that
  // state is not looked at.
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

/// Whether a file can be written at `path`, found out without leaving anything behind.
bool canCreate(const std::string& path) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  if (std::filesystem::is_directory(path, ec)) return false;
  // Append mode creates a missing file but leaves an existing one's content alone, so only a file
  // made by this test has to be removed.
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return false;
  std::fclose(f);
  if (!existed) std::filesystem::remove(path, ec);
  return true;
}

/// Feeds the script to the engine frame by frame and carries out its shots and dumps.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptCommand> cmds, std::string file, int shotScale)
      : cmds_(std::move(cmds)), file_(std::move(file)), shotScale_(shotScale) {}

  /// Queues the touches due by the coming frame's time.
  void queueInput(Engine& e, double frameTime) {
    // Stops at the first command not yet due, as runOutputs does, so the commands must be in order
    // of time. The 1e-6 keeps a touch meant for exactly a frame's time in that frame despite
    // rounding.
    for (std::size_t i = nextInput_; i < cmds_.size() && cmds_[i].ms <= frameTime + 1e-6; ++i) {
      if (cmds_[i].kind == ScriptCommand::Kind::Touch && !done_[i]) {
        e.input.queue(cmds_[i].touch);
        done_[i] = true;
      }
    }
    while (nextInput_ < cmds_.size() && done_[nextInput_]) ++nextInput_;
  }

  /// Shots, dumps and quits due by now; returns false when the script says quit.
  bool runOutputs(Engine& e) {
    bool goOn = true;
    for (std::size_t i = 0; i < cmds_.size() && cmds_[i].ms <= e.now() + 1e-6; ++i) {
      if (done_[i]) continue;
      const ScriptCommand& c = cmds_[i];
      if (c.kind == ScriptCommand::Kind::Shot) {
        if (!saveScreenshot(*e.stage, e.assets, c.file, shotScale_, e.web->picture())) reportUnwritten(c, "screenshot");
      } else if (c.kind == ScriptCommand::Kind::Dump) {
        if (!writeDisplayDump(*e.scenes.view(), c.file)) reportUnwritten(c, "display dump");
      } else if (c.kind == ScriptCommand::Kind::Quit) {
        // The loop goes on after a quit, so other outputs due at the same time are still made.
        goOn = false;
      } else {
        // Leaves a touch unmarked for queueInput: before the first frame, one at 0 ms is already
        // due here but not yet queued.
        continue;
      }
      done_[i] = true;
    }
    return goOn;
  }

  // Must run before queueInput and runOutputs, which index done_ by command.
  void prepare() { done_.assign(cmds_.size(), false); }
  double lastMs() const { return cmds_.empty() ? 0 : cmds_.back().ms; }
  bool empty() const { return cmds_.empty(); }
  /// Whether a shot or dump could not be written.
  bool failed() const { return failed_; }

 private:
  void reportUnwritten(const ScriptCommand& c, const char* what) {
    std::fprintf(stderr, "pimlet-vossik: %s:%d: the %s \"%s\" was not written\n", file_.c_str(), c.line, what,
                 c.file.c_str());
    failed_ = true;
  }
  std::vector<ScriptCommand> cmds_;
  std::string file_;
  bool failed_ = false;
  std::vector<bool> done_;
  // Every command before this index is done. A shot still to come holds it back, so queueInput can
  // meet touches it has already queued and tests done_ for them.
  std::size_t nextInput_ = 0;
  int shotScale_;
};

}  // namespace

int runGame(int argc, char** argv, const GameHooks& hooks) {
  std::string error;
  const GameIdentity& game = hooks.identity;
  const char* name = game.program.c_str();
  auto parsed = parseCommandLine(argc, argv, error, game);
  if (!parsed) {
    std::fprintf(stderr, "%s: %s (see --help)\n", name, error.c_str());
    return 2;
  }
  RunOptions opt = *parsed;
  if (opt.version) {
    std::printf("%s\n", hooks.version.c_str());
    return 0;
  }
  if (opt.help) {
    std::fputs(usageText(game).c_str(), stdout);
    if (hooks.folderHelp) std::fputs(hooks.folderHelp(opt).c_str(), stdout);
    return 0;
  }
  // A game that lists no scene names gets no check here, and the name goes on as given.
  if (!opt.startScene.empty() && !hooks.sceneNames.empty() &&
      std::find(hooks.sceneNames.begin(), hooks.sceneNames.end(), opt.startScene) == hooks.sceneNames.end()) {
    std::string known;
    for (const auto& n : hooks.sceneNames) known += (known.empty() ? "" : ", ") + n;
    std::fprintf(stderr, "pimlet-vossik: option --start names no scene of the game: \"%s\" (scenes: %s) (see --help)\n",
                 opt.startScene.c_str(), known.c_str());
    return 2;
  }
  std::vector<ScriptCommand> commands;
  if (!opt.scriptFile.empty()) {
    std::string text;
    std::error_code ec;
    // Opening a folder for reading succeeds on some systems, so it is told apart before readFile
    // is tried.
    if (std::filesystem::is_directory(opt.scriptFile, ec)) {
      std::fprintf(stderr, "pimlet-vossik: the script \"%s\" is a folder, not a file\n", opt.scriptFile.c_str());
      return 2;
    }
    if (!readFile(opt.scriptFile, text)) {
      std::fprintf(stderr, "%s: cannot read the script \"%s\"\n", name, opt.scriptFile.c_str());
      return 2;
    }
    auto script = parseScript(text, opt.scriptFile, error);
    if (!script) {
      std::fprintf(stderr, "%s: %s\n", name, error.c_str());
      return 2;
    }
    commands = std::move(*script);
  }
  // The event log is checked before the engine makes the data folder: a bad option writes nothing.
  if (!opt.eventsFile.empty() && !canCreate(opt.eventsFile)) {
    std::fprintf(stderr, "%s: cannot write the event log \"%s\"\n", name, opt.eventsFile.c_str());
    return 2;
  }
  if (hooks.findFolders && !hooks.findFolders(opt, error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return 2;
  }
  if (opt.dataDir.empty()) opt.dataDir = defaultDataDir(game);

  // Without a scale option a window opens at 2 and a headless run uses 1, while the script's
  // screenshots use 1 in both.
  const int scale = opt.scale.value_or(opt.headless ? 1 : 2);
  ScriptPlayer player(std::move(commands), opt.scriptFile, opt.scale.value_or(1));
  player.prepare();
  std::optional<double> until = opt.untilMs;
  // A headless run needs an end of its own: 10000 ms without a script, otherwise one second after
  // the last command, so 2500 gives 3500. A windowed run without a limit goes on until something
  // else stops it.
  if (!until && opt.headless) until = player.empty() ? 10000.0 : player.lastMs() + 1000.0;

  installTextMeasurer();
  EngineConfig config;
  config.dataDir = opt.dataDir;
  config.assetsDir = opt.assetsDir;
  config.headless = opt.headless;
  Engine engine(config);
  if (!opt.eventsFile.empty() && !engine.log.open(opt.eventsFile)) {
    std::fprintf(stderr, "%s: cannot write the event log \"%s\"\n", name, opt.eventsFile.c_str());
    return 2;
  }
  if (opt.seed) engine.device.setSeedOverride(*opt.seed);

  // Declared after the engine, so it is destroyed before the engine it was opened on.
  std::unique_ptr<SdlWindow> window;
  if (!opt.headless) {
    window = SdlWindow::open(engine, scale, game);
    if (!window) return 1;
  } else {
    engine.assets.setContentScale(scale);
  }

  hooks.startUp(engine, opt);
  // Puts a scene queued by startUp in place now, so that a shot or dump at 0 ms finds it before
  // any frame has run.
  engine.scenes.applyPending();
  bool running = player.runOutputs(engine);

  while (running && !engine.device.quitRequested()) {
    // Tested before the frame, so the run ends with the first frame that reaches the limit: 10000
    // ms is frame 300.
    if (until && engine.now() + 1e-6 >= *until) break;
    if (window && !window->pollEvents()) break;
    // runFrame raises the frame number first, so the touches are chosen by the time the coming
    // frame will have.
    player.queueInput(engine, (engine.frame() + 1) * 1000.0 / 30.0);
    engine.runFrame();
    if (window) window->present();
    running = player.runOutputs(engine);
  }
  // An unwritten shot or dump does not stop the run, but it turns the exit code to 1.
  return player.failed() ? 1 : 0;
}

}  // namespace engine

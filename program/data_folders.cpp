#include "program/data_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/app/program_folder.h"

namespace pv {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

/// PREFIX/share/pimlet-vossik (and below) for a program in PREFIX/bin.
std::string besideTheProgram(const std::string& under) {
  const std::string program = engine::programFolder();
  if (program.empty()) return "";
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(program) / ".." / "share" / "pimlet-vossik", ec);
  if (ec) p = fs::path(program) / ".." / "share" / "pimlet-vossik";
  if (!under.empty()) p /= under;
  return p.string();
}

/// What makes a folder the one sought, and what the player is told when it is not.
struct FolderKind {
  std::string what;    // "levels"
  std::string option;  // "--data DIR"
  std::string inside;  // a sub-folder it must hold; "" for none
  std::string form;    // "data/ folder of level layouts"
  bool namedTakenAsIs;  // a folder the player names needs no sub-folder

  bool holds(const FolderChoice& c) const {
    if (inside.empty() || (c.named && namedTakenAsIs)) return isFolder(c.path);
    return isFolder(fs::path(c.path) / inside);
  }
};

const FolderKind kLevels{"levels", "--data DIR", "data", "data/ folder of level layouts", false};
// a folder of pictures named on the command line is taken as it is: each missing picture is
// then reported by name
const FolderKind kAssets{"pictures and sounds", "--assets DIR", "IMAGES", "IMAGES/ folder", true};

/// The first choice that holds what it must, or "" with `error` set.
std::string firstThatHolds(const std::vector<FolderChoice>& choices, const FolderKind& kind, std::string& error) {
  for (const FolderChoice& c : choices)
    if (kind.holds(c)) return c.path;
  if (choices.size() == 1 && choices[0].named) {
    error = choices[0].from + " names \"" + choices[0].path + "\", which " +
            (isFolder(choices[0].path) ? "holds no " + kind.form : std::string("is not a folder"));
    return "";
  }
  std::string looked;
  for (const FolderChoice& c : choices) looked += (looked.empty() ? "" : ", ") + c.path;
  error = "cannot find the game's " + kind.what + " (looked in " + looked + "); name them with " + kind.option;
  return "";
}

std::string helpSection(const std::string& title, const std::vector<FolderChoice>& choices, const FolderKind& kind) {
  std::string s = "\n" + title + ", the first of these that holds them:\n";
  bool found = false;
  for (const FolderChoice& c : choices) {
    const bool holds = kind.holds(c);
    s += "  " + c.path + "  (" + c.from + (holds && !found ? ", used now" : holds ? "" : ", not there") + ")\n";
    found = found || holds;
  }
  return s;
}

}  // namespace

std::vector<FolderChoice> levelFolderChoices(const engine::RunOptions& options) {
  if (!options.gameDataDir.empty()) return {{options.gameDataDir, "--data", true}};
  if (const char* env = std::getenv("PV_LEVELS_DIR"); env && *env) return {{env, "PV_LEVELS_DIR", true}};
  std::vector<FolderChoice> out;
  if (std::string p = besideTheProgram(""); !p.empty()) out.push_back({p, "beside the program"});
#ifdef PV_LEVELS_SOURCE_DIR
  // a copy installed elsewhere or packaged never asks its build's folders, gone there
  if (isFolder(PV_LEVELS_SOURCE_DIR)) out.push_back({PV_LEVELS_SOURCE_DIR, "the source tree of this build"});
#endif
  return out;
}

std::vector<FolderChoice> assetFolderChoices(const engine::RunOptions& options) {
  if (!options.assetsDir.empty()) return {{options.assetsDir, "--assets", true}};
  std::vector<FolderChoice> out;
  if (std::string p = besideTheProgram("assets"); !p.empty()) out.push_back({p, "beside the program"});
#ifdef PV_BUILD_ASSETS_DIR
  if (isFolder(PV_BUILD_ASSETS_DIR)) out.push_back({PV_BUILD_ASSETS_DIR, "the asset tree of this build"});
#endif
  return out;
}

bool findGameFolders(engine::RunOptions& options, std::string& error) {
  const std::string levels = firstThatHolds(levelFolderChoices(options), kLevels, error);
  if (levels.empty()) return false;
  const std::string assets = firstThatHolds(assetFolderChoices(options), kAssets, error);
  if (assets.empty()) return false;
  options.gameDataDir = levels;
  options.assetsDir = assets;
  return true;
}

std::string gameFolderHelp(const engine::RunOptions& options) {
  std::string s;
  s += helpSection("Levels and shape sets (--data DIR, else $PV_LEVELS_DIR)", levelFolderChoices(options), kLevels);
  s += helpSection("Pictures and sounds (--assets DIR)", assetFolderChoices(options), kAssets);
  const std::string progress = options.dataDir.empty() ? engine::defaultDataDir() : options.dataDir;
  s += "\nProgress (box \"scores\", the file scores.sqlite) and settings.json are kept in (--data-dir DIR):\n  " +
       progress + "\n";
  return s;
}

}  // namespace pv

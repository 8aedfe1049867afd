/*
 * Writes and runs the shell commands that install the build and start the game, and reads back
 * what they leave on disk. Each command goes through runShell, which captures its output in a file
 * for fileText to load. Paths pass through shellQuoted before they join a command line.
 */
#include "tests/install/installed_tree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pvtest {

namespace fs = std::filesystem;

std::string shellQuoted(const std::string& s) {
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes the string, adds an escaped
  // quote and reopens it: it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

int runShell(const std::string& command, const std::string& outFile) {
  // The braces make the redirection cover the whole command; without them "cd / && game" would
  // redirect only its last part.
  const std::string cmd = "{ " + command + " ; } >" + shellQuoted(outFile) + " 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string installBuildInto(const std::string& prefix) {
  const std::string log = prefix + ".install-log";
  const int rc = runShell(shellQuoted(PV_CMAKE_COMMAND) + " --install " + shellQuoted(buildFolder()) + " --prefix " +
                              shellQuoted(prefix),
                          log);
  return rc == 0 ? "" : "cmake --install failed: " + fileText(log);
}

std::pair<int, int> pngSize(const std::string& path) {
  const std::string bytes = fileText(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    int v = 0;
    // PNG stores numbers with the high byte first: bytes 0 0 1 0 give 256. The cast keeps bytes
    // above 127 from counting as negative where char is signed.
    for (std::size_t i = at; i < at + 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[i]);
    return v;
  };
  return {word(16), word(20)};
}

std::string gameEnvironment(const std::string& scratch) {
  std::string env = "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy";
  if (const char* lsan = std::getenv("LSAN_OPTIONS"); lsan && *lsan) {
    std::string options = lsan;
    const std::string key = "suppressions=";
    if (const auto at = options.find(key); at != std::string::npos) {
      const auto from = at + key.size();
      const auto to = options.find(':', from);
      // Only the path up to the next colon is replaced; options before and after it stay.
      const std::string file = options.substr(from, to == std::string::npos ? std::string::npos : to - from);
      const std::string copy = scratch + "/lsan.supp";
      std::error_code ec;
      fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
      options.replace(from, file.size(), copy);
    }
    env += " LSAN_OPTIONS=" + shellQuoted(options);
  }
  return env;
}

std::string buildFolder() { return PV_BUILD_DIR; }
std::string sourceFolder() { return PV_SOURCE_DIR; }

}  // namespace pvtest

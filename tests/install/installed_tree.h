#pragma once

// Helpers for the tests that install the game and run it from where it was installed.

#include <string>
#include <utility>

namespace pvtest {

/// `s` quoted for the shell.
std::string shellQuoted(const std::string& s);

/// Runs a shell command with its output and errors in `outFile`; returns its exit status
/// (-1 when it did not exit).
int runShell(const std::string& command, const std::string& outFile);
std::string fileText(const std::string& path);

/// `cmake --install` of this build into `prefix`; "" on success, else what it said.
std::string installBuildInto(const std::string& prefix);

/// The width and height of a PNG file (0, 0 when it is none).
std::pair<int, int> pngSize(const std::string& path);

/// The environment a game run needs (no audio device, no window), plus the sanitizers'
/// options with any suppression file copied into `scratch`, so that the run needs nothing
/// from the source folder. A prefix for a shell command line.
std::string gameEnvironment(const std::string& scratch);

/// The folders of this build and of its sources: the build compiles them into the program,
/// and an installed copy must not need them.
std::string buildFolder();
std::string sourceFolder();

}  // namespace pvtest

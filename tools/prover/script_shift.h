#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pv::prover {

/// One input of a script as a player makes it: a tap, or one finger's lines from its down
/// to its up, with the frame in which it begins.
struct ScriptInput {
  long long frame = 0;
  std::vector<std::size_t> lines;  // indexes into the script's command lines
};

/// The inputs of a script in the order they begin; comments and blank lines are left out.
std::vector<ScriptInput> inputsOf(const std::string& script);

/// The script with one input, and every input that begins after it, moved by whole frames,
/// as a player who is off once plays on from what they then see.
std::string shiftFrom(const std::string& script, std::size_t input, int frames);

/// The frame in which a line `at MS` acts: the first frame whose end is at or after MS.
long long frameOfMs(long long ms);

}  // namespace pv::prover

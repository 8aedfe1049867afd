/*
 * Steps a 64-bit state and scrambles it into each result; ranges and fractions both draw from that
 * one sequence.
 */
#include "engine/core/random.h"

namespace engine {

void Random::seed(std::uint64_t s) { state_ = s * 0x9e3779b97f4a7c15ull + 0x2545f4914f6cdd1dull; }

std::uint64_t Random::next() {
  // splitmix64: small, fast and the same everywhere
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(next() % span);
}

// The top 53 bits, as many as a double holds exactly, divided by 2^53.
double Random::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

}  // namespace engine

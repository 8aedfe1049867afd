#pragma once

#include <cstdint>

namespace engine {

/// The game's one random generator. Seeded from the clock (or --seed); the same seed gives
/// the same numbers on every machine, so recorded runs replay exactly.
class Random {
 public:
  void seed(std::uint64_t s);
  /// A whole number from lo to hi, both included.
  int range(int lo, int hi);
  /// A number in [0, 1).
  double unit();

 private:
  std::uint64_t next();
  std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace engine

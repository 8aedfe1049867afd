#pragma once

#include <cstdint>

namespace synth {

/// White noise from a fixed seed: the same seed gives the same hiss on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  /// The next sample, uniform in [-1, 1).
  float next();

 private:
  std::uint32_t state_;
};

}  // namespace synth

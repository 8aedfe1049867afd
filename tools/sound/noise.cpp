/*
 * Steps a nonzero 32-bit state and maps its top 24 bits to [-1, 1).
 */
#include "noise.h"

namespace synth {

float Noise::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(double(state_ >> 8) / double(1u << 23) - 1.0);
}

}  // namespace synth

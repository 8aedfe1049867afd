#pragma once

#include <string>
#include <vector>

namespace pv::levels {

/// The kinds of vossik, by the number a layout's `vossikType` gives. A kind's motion while
/// it is current is told by its traits below; a new kind is a new row of the table in
/// vossik_kind.cpp and, where it moves its own way, one new motion step.
enum class VossikKind : int {
  Sweep = 0,      ///< SweepVossik: the aim sweeps evenly through rotateTo +45, 0, -45, 0
  Step = 1,       ///< StepVossik: the same targets, each reached in half a period
  SideSlide = 2,  ///< SideSlideVossik: aim fixed, slides sideways and back
  Lift = 3,       ///< LiftVossik: aim fixed, slides up and back down
  Drift = 4,      ///< DriftVossik: drifts left and right at Velocity all level long
  Spinning = 5,   ///< SpinningVossik: turns at Velocity degrees per second while current
  Ratchet = 6,    ///< RatchetVossik: turns 45 degrees further every period
  Fixed = 9,      ///< FixedVossik
  FixedToo = 10,  ///< FixedVossik, as 9
};

/// How the aim of a current vossik moves at each aim step.
enum class AimMotion { None, Sweep, Step, Ratchet };
/// How a current vossik slides at each slide step.
enum class SlideMotion { None, Sideways, Lift };

struct VossikKindTraits {
  VossikKind kind;
  const char* name;
  AimMotion aim;
  SlideMotion slide;
  bool drifts;  ///< moves by its body's velocity, current or not
  bool spins;   ///< spins at its Velocity from its catch until the shot
};

/// The traits of a kind; nullptr for a number that is no kind.
const VossikKindTraits* kindTraits(int vossikType);
/// The traits of a kind known to exist.
const VossikKindTraits& traitsOf(VossikKind kind);
/// "SweepVossik" ..., or "no kind" for a number that is none.
std::string kindName(int vossikType);

}  // namespace pv::levels

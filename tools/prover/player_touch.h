#pragma once

#include <string>
#include <vector>

namespace pv::levels {
class VossikLevel;
}

namespace pv::prover {

/// A touch the player makes on a level's furniture while the pimlet waits in its vossik:
/// turning a "Rotate" log (one tap for each 45 degrees), dragging a "SlideSide" or
/// "SlideUp" log by a distance, or popping a balloon. Worlds 2 and 3 add their own kinds.
struct PlayerTouch {
  enum class Kind { Turn, Slide, Pop };
  Kind kind = Kind::Turn;
  int object = 0;       // the log's index, or the balloon's myID
  long long frame = 0;  // the frame in which the first finger goes down
  int turns = 1;        // Turn: taps
  double by = 0;        // Slide: points along x ("SlideSide") or y ("SlideUp")
};

/// Frames a touch takes, from its first finger down to its last finger up.
int touchFrames(const PlayerTouch& t);

/// The script lines of a touch, aimed at where its object shows on the screen now. Returns
/// nothing when the object cannot be touched there (off the screen, under the fire button
/// or the score bar).
std::string touchLines(const pv::levels::VossikLevel& level, const PlayerTouch& t);

/// The touches worth trying before the shot from the current vossik, starting in frame
/// `from`: every turn of each "Rotate" log on the screen and a few drags of each slider.
std::vector<PlayerTouch> touchesWithin(const pv::levels::VossikLevel& level, long long from);

/// "turn Log3 x2", "slide Log5 by -60", "pop Baloon1".
std::string describe(const PlayerTouch& t);

}  // namespace pv::prover

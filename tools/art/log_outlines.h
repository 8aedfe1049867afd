#pragma once

// The solid parts of the four log structures of world 1, in points at the picture's drawn
// size, origin at the picture's centre, y down, each plank listed clockwise as seen on
// screen: the fixtures of levels/shapes/game1physics.json. The pictures draw exactly these
// planks, so the bodies cover what the player sees; a test holds the two together.

#include <initializer_list>
#include <vector>

namespace art {

struct OutlinePoint {
  double x, y;
};
using Plank = std::vector<OutlinePoint>;

namespace outline {

// "level9logs", 250 x 90: a frame of three planks.
inline const std::vector<Plank> level9Logs = {
    {{-51, -45}, {121, -45}, {121, -31}, {-51, -31}},  // top bar
    {{109, -31}, {121, -31}, {121, 34}, {109, 34}},    // post under its right end
    {{-51, -45}, {-42, -33}, {-98, 20}, {-108, 12}},   // brace slanting to the lower left
};

// "level10logs", 250 x 100: a canopy over the banana and a little floor plank under it.
inline const std::vector<Plank> level10Logs = {
    {{-37, 27}, {43, 27}, {43, 43}, {-37, 43}},       // floor
    {{-69, -40}, {-57, -29}, {-112, 25}, {-124, 17}},  // left leg, slanting down and out
    {{68, -40}, {124, 16}, {112, 24}, {56, -29}},      // right leg
    {{-69, -40}, {68, -40}, {68, -28}, {-69, -28}},   // top beam
};

// "logcross", 200 x 200: a plus of arms 14 points wide; the right arm tapers to a point.
inline const std::vector<Plank> logCross = {
    {{-7, -7}, {7, -7}, {7, 80}, {0, 86}, {-7, 80}},  // lower arm with the centre
    {{-81, -7}, {-7, -7}, {-7, 7}, {-81, 7}},         // left arm
    {{7, -7}, {50, -7}, {50, 7}, {7, 7}},             // right arm
    {{50, -7}, {92, 0}, {50, 7}},                     // right arm's pointed tip
    {{-7, -88}, {7, -88}, {7, -7}, {-7, -7}},         // upper arm
};

// "level19log", 120 x 90: an arch, a top bar on two posts.
inline const std::vector<Plank> level19Log = {
    {{-59, -45}, {58, -45}, {58, -31}, {-59, -31}},  // top bar
    {{-59, -31}, {-46, -31}, {-46, 35}, {-59, 35}},  // left post
    {{43, -31}, {58, -31}, {58, 35}, {43, 35}},      // right post
};

// How "logcross" looks: one upright log and one crossing log over it, covering exactly the
// arms above.
inline const std::vector<Plank> logCrossDrawn = {
    {{-7, -88}, {7, -88}, {7, 80}, {0, 86}, {-7, 80}},
    {{-81, -7}, {50, -7}, {92, 0}, {50, 7}, {-81, 7}},
};

}  // namespace outline

}  // namespace art

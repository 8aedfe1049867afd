#pragma once

// The solid parts of the shaped objects of worlds 2 and 3: the fixtures of
// levels/shapes/game2physics.json and game3physics.json. Unlike world 1's (log_outlines.h)
// these are given at twice the picture's drawn size, origin at the picture's centre, y
// down, each piece clockwise as seen on screen: the levels load them at half their scale.
// The pictures draw exactly these pieces (halved), so a body covers what the player sees;
// tests/tools/art/world_art_test.cpp holds the two together.

#include <vector>

#include "log_outlines.h"

namespace art::outline {

// "ufo", 125 x 35: the flying saucer, 246 x 57 at twice its size.
inline const std::vector<Plank> ufo = {
    {{-124, 5}, {-59, -6}, {-59, 16}},                                          // left wing tip
    {{-67, -6}, {-20, -28}, {6, -28}, {26, -18}, {26, 29}, {-36, 29}, {-67, 12}},  // hull
    {{57, -6}, {122, 5}, {57, 17}},                                             // right wing tip
    {{24, -18}, {57, -6}, {57, 17}, {24, 29}},                                  // right side of the hull
    {{-30, -18}, {-16, -28}, {6, -18}},                                         // cap on top of the hull
};

// "logu", 120 x 90: a trough, a U open at the top.
inline const std::vector<Plank> logU = {
    {{-117, -70}, {-86, -70}, {-86, 87}, {-117, 87}},  // left upright
    {{86, -72}, {115, -72}, {115, 87}, {86, 87}},      // right upright
    {{-116, 57}, {114, 57}, {114, 87}, {-116, 87}},    // base
};

// "logcrossb", 200 x 200: a plus of bars about 30 thick.
inline const std::vector<Plank> logCrossB = {
    {{-16, -188}, {15, -188}, {15, 190}, {-16, 190}},  // upright bar through the centre
    {{-189, -14}, {-16, -14}, {-16, 16}, {-189, 16}},  // left arm
    {{15, -14}, {190, -14}, {190, 16}, {15, 16}},      // right arm
};

// No picture: a bar with both ends bent down, kept in the set for levels to come.
inline const std::vector<Plank> log600 = {
    {{-139, -37}, {-139, -7}, {-268, 32}, {-293, 12}},  // left end
    {{140, -7}, {140, -37}, {294, 10}, {269, 30}},      // right end
    {{-147, -37}, {146, -37}, {146, -7}, {-147, -7}},   // flat middle
};

// "logl", 300 x 135: a hook in the top half of the picture.
inline const std::vector<Plank> logL = {
    {{142, -127}, {244, -12}, {224, 0}, {128, -100}},      // arm slanting down to the right
    {{-283, -127}, {142, -127}, {142, -96}, {-283, -96}},  // bar along the top
};

// "icelog", 175 x 225: four bars of ice, 341 x 421 at twice its size.
inline const std::vector<Plank> iceLog = {
    {{-128, -160}, {62, -212}, {70, -184}, {-120, -132}},  // short top bar rising to the right
    {{47, -190}, {72, -207}, {167, -66}, {142, -49}},      // arm falling toward the right edge
    {{-130, -155}, {-100, -150}, {-144, 209}, {-174, 204}},  // long leg to the bottom left corner
    {{-20, -30}, {10, -34}, {42, 205}, {12, 209}},         // strut from the middle to the bottom
};

}  // namespace art::outline

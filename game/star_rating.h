#pragma once

#include <string>

namespace pv {

/// Stars for a level score: 1 below 6000, 2 from 6000 to 8699, 3 from 8700. The level
/// grid and every win screen rate with it.
int StarRating(long long score);

/// The picture of a row of `stars` lit stars: "IMAGES/star1.png" to "IMAGES/star3.png".
std::string starPicture(int stars);

}  // namespace pv

/*
 * Rates a score from one to three stars, testing the higher threshold first, and builds the
 * matching picture path.
 */
#include "game/star_rating.h"

namespace pv {

namespace {
constexpr long long kTwoStars = 6000;
constexpr long long kThreeStars = 8700;
}  // namespace

int StarRating(long long score) {
  if (score >= kThreeStars) return 3;
  if (score >= kTwoStars) return 2;
  return 1;
}

std::string starPicture(int stars) { return "IMAGES/star" + std::to_string(stars) + ".png"; }

}  // namespace pv

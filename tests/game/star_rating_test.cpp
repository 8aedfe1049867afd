// The star count of a score, shared by the level grid and every win screen.
#include <gtest/gtest.h>

#include "game/star_rating.h"

TEST(StarRating, CountsStarsAtTheirThresholds) {
  struct Case {
    long long score;
    int stars;
  };
  for (const Case c : {Case{0, 1}, Case{5999, 1}, Case{6000, 2}, Case{8699, 2}, Case{8700, 3}, Case{10000, 3}}) {
    EXPECT_EQ(pv::StarRating(c.score), c.stars) << c.score;
    EXPECT_EQ(pv::starPicture(pv::StarRating(c.score)), "IMAGES/star" + std::to_string(c.stars) + ".png");
  }
}

#include "search/evaluation.h"

#include <algorithm>

#include "search/board.h"
#include "search/distance.h"

namespace {

constexpr int MOBILITY_WEIGHT = 88;
constexpr int REACH_WEIGHT = 20;

// While the heads compete for cells, each cell counts for the head that gets there first.
int territory_count(const DistanceMap& dp, const DistanceMap& dq) {
  int count = 0;
  for_each_cell([&](Cell cell) { count += (dp[cell] < dq[cell]) - (dq[cell] < dp[cell]); });
  return count;
}

// Once they are cut off from each other, the roomier and larger region lasts longer.
int separation_score(const DistanceMap& dp, const DistanceMap& dq) {
  return MOBILITY_WEIGHT * (mobility(dp) - mobility(dq)) +
         REACH_WEIGHT * (unreached(dq) - unreached(dp));
}

}  // namespace

int val(Cell p, Cell q) {
  const DistanceMap dp = bfs(p);
  const DistanceMap dq = bfs(q);
  const bool shared_region = std::ranges::any_of(near(p), [&](Cell cell) { return dq[cell] < OO; });
  return shared_region ? territory_count(dp, dq) : separation_score(dp, dq);
}

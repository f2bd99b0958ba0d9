#pragma once

#include <limits>

#include "common/grid.h"

// Infinity: the distance of a cell out of reach, and in the search an open bound or a sure win.
inline constexpr double OO = std::numeric_limits<double>::infinity();

using DistanceMap = Grid<double>;

// The number of steps from `start` to every cell, through the free cells of `a`.
// `start` must be inside the grid and may be blocked. Not re-entrant: all calls share one queue.
DistanceMap bfs(Cell start);

// The number of cells out of reach, the blocked ones included.
int unreached(const DistanceMap& distance);

// Room to move: the number of free neighbours in `a`, summed over the cells within reach.
int mobility(const DistanceMap& distance);

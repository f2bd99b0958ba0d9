#pragma once

#include "common/grid.h"
#include "search/distance.h"
#include "search/move_list.h"

// Both searches work on `a` and leave it as they found it.

// The value of the position for the head at `p`, which moves next, looking `depth` plies ahead.
// Returns the first move value that reaches `beta`; failing that, the best one or `alpha`,
// whichever is greater. At depth 0 both heads must be inside the grid.
double vornask(Cell p, Cell q, int depth, double alpha, double beta);

// The equally best moves of `me`, in the order of `near`, looking SEARCH_DEPTH plies beyond each
// move and reply. Moves that score below `best` are left out. Prints "hope for" and the best score.
// Either head may be outside the grid.
MoveList alphabeta(Cell me, Cell you, double best = -OO);

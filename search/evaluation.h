#pragma once

#include "common/grid.h"

// The value of the position on `a` for the head at `p` against the head at `q`: the higher, the
// better. Both heads must be inside the grid.
int val(Cell p, Cell q);

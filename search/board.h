#pragma once

#include "common/grid.h"
#include "search/move_list.h"

// The board that the search works on. The caller sets it before a search, which blocks the cells
// of the line it is exploring and frees them again on the way back.
extern Board a;

// The neighbours of `cell` that are free in `a`, in the order up, down, left, right.
// `cell` itself may be blocked or anywhere outside the grid.
MoveList near(Cell cell);

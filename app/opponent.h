#pragma once

#include "common/grid.h"

// A frame does not say where the opponent is, but its head is newly blocked. Scans row by row for
// cells other than `me` that are blocked in `board` and were free in `previous`, and returns the
// first. Throws StopIteration if there is none.
Cell newcells(const Board& board, const Board& previous, Cell me);

#include "search/tree.h"

#include "common/print.h"
#include "search/board.h"
#include "search/evaluation.h"

namespace {

// The value of stepping onto `move` for the head that does so. The head at `other` answers, with
// `depth` plies left; it sees the window and the value from the opposite side.
double move_value(Cell move, Cell other, int depth, double alpha, double beta) {
  a[move] = true;
  const double value = -vornask(other, move, depth, -beta, -alpha);
  a[move] = false;
  return value;
}

}  // namespace

double vornask(Cell p, Cell q, int depth, double alpha, double beta) {
  if (depth == 0) return val(p, q);

  for (const Cell move : near(p)) {
    const double value = move_value(move, q, depth - 1, alpha, beta);
    if (value >= beta) return value;
    if (value > alpha) alpha = value;
  }
  return alpha;
}

MoveList alphabeta(Cell me, Cell you, double best) {
  constexpr int DEPTH_WITH_REPLY = 1 + SEARCH_DEPTH;

  MoveList moves;
  for (const Cell move : near(me)) {
    // A move is given up at the first reply that holds it to `alpha`. Scores are whole numbers, so
    // one below the best still tells a tie from a worse move. Nothing is one below a sure win.
    const double alpha = best == OO ? -OO : best - 1;
    const double score = move_value(move, you, DEPTH_WITH_REPLY, alpha, OO);
    if (score > best) {
      best = score;
      moves.clear();
    }
    if (score == best) moves.push_back(move);
  }
  // Each ply negates a leaf's 0, so an odd number of plies prints it as -0.0.
  print("hope for", best);
  return moves;
}

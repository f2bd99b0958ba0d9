#pragma once

#include "client/quarn_client.h"

// Seeds the choice among equally good moves from the wall clock.
void seed_random();

// Answers every frame that the started client receives, printing the lines of each turn, until
// the game has ended. Throws StopIteration for a frame in which the opponent has not moved.
void play(QuarnClient& quarn);

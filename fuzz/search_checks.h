// Invariants of the maze's two analyses, for the fuzz target: the fewest obstacles to clear
// (FindPrekazky) and the way past the scouts (FindBezpecnaCesta), each checked on its own and
// against FindCesta. A broken invariant prints what broke and aborts.
#pragma once

#include "maze/Blud.h"

// Runs FindCesta, FindPrekazky and FindBezpecnaCesta on B; its content does not change. To keep
// every input fast, a maze whose cells times its patrols' common period exceed 1.5 million states
// has the way past the scouts checked on a copy without its last scouts, until the bound holds.
void CheckAnalysis(orvela::TBludiste& B);

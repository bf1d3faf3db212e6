// Checks shared by the fuzz targets of the maze file: the model's invariants after a read, the
// reader's result, the comparison of two mazes' content and the path's invariants. A broken
// invariant prints what broke and aborts; memory faults are the sanitizers' to report.
#pragma once

#include <string_view>

#include "maze/Blud.h"

namespace fuzz {

// Model number Slot (0..3), reset to a new model's content. The models are kept for the whole
// run: a fresh 17 kB allocation per input would touch new pages each time, as the address
// sanitizer holds freed memory back.
orvela::TBludiste& NovyModel(int Slot);

// Aborts with Co when Podminka does not hold.
void Over(bool Podminka, const char* Co);

// The size, scout count and patrol invariants every model keeps after a read.
void OverModel(const orvela::TBludiste& B);

constexpr int ChybaHlavicky = -1;  // what Nacti gives for a header without width or height

// Reads Bajty into B: the load's result (0, 2 or 3), or ChybaHlavicky; checks OverModel.
int Nacti(orvela::TBludiste& B, std::string_view Bajty);

bool StejnyZved(const orvela::TZved& A, const orvela::TZved& B);
// The maze's content as the round trip keeps it: size, cells inside, figures, scouts.
bool StejnyObsah(const orvela::TBludiste& A, const orvela::TBludiste& B);
// Whether P is a free cell inside B.
bool Volna(const orvela::TBludiste& B, orvela::TPoint P);
// FindCesta's result C on B against an independent breadth-first search.
void OverCestu(const orvela::TBludiste& B, const orvela::TCesta& C);

}  // namespace fuzz

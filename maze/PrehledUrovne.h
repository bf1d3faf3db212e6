// Everything the level's panel shows, in one call: the level's figures (maze/Ukazatele.h) and
// the check of its stored solution (maze/Reseni.h) against the same content.
#pragma once

#include <optional>
#include <string>

#include "maze/Blud.h"
#include "maze/Reseni.h"
#include "maze/Ukazatele.h"

namespace orvela {

struct TPrehledUrovne {
  TUkazatele Ukazatele;
  // The stored solution's check; Selhani Chybi (with Nejmene) when there is none.
  TKontrolaReseni Reseni;
};

// MeasureUkazatele of D and the check of Reseni (the level's stored solution, nullopt when it
// has none) on D, the fewest safe steps found once for both. Reads only its arguments and keeps
// its working storage thread_local, so it runs on any thread.
TPrehledUrovne MeasurePrehled(const TBludisteData& D, const std::optional<std::string>& Reseni);

}  // namespace orvela

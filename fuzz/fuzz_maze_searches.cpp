// The searches on small mazes read from arbitrary bytes: the shortest path against an
// independent search, the fewest obstacles to clear and the way past the scouts against their
// invariants and against the path (search_checks.h). Bytes in memory only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "maze/Blud.h"
#include "maze_checks.h"
#include "search_checks.h"

namespace {

// Larger mazes take the searches' time without finding new paths through the code.
constexpr int MaxMaleho = 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bajty(reinterpret_cast<const char*>(Data), Size);
  orvela::TBludiste* const B = &fuzz::NovyModel(0);
  fuzz::Nacti(*B, Bajty);
  if (B->Sirka > MaxMaleho || B->Vyska > MaxMaleho) {
    return 0;
  }
  CheckAnalysis(*B);
  fuzz::OverCestu(*B, B->FindCesta());
  fuzz::OverModel(*B);
  return 0;
}

/*
 * Stores and replays a level's solution as a string of moves, kept in the maze's Dodatek under
 * "Reseni". Ulozit takes the won game's moves or, when there is no win, the moves of the safe way,
 * and records them as an undo step. Prehrat reads them back, replays them in a THra to build a
 * timeline, checks them and starts playing.
 */
#include "ui/UlozeneReseni.h"

#include <QLabel>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "maze/Hra.h"
#include "maze/Reseni.h"
#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "ui/Hra.h"
#include "ui/Main.h"
#include "ui/PanelUrovne.h"
#include "ui/PrikazyKroku.h"

namespace orvela {

namespace {

void Varuj(const QString& Text) {
  platform::ApplicationMessageBox(Text, TF_Main::tr("Varovani"), platform::MB_ICONWARNING);
}

// Her cells as Tahy lead her from step 0, up to the step where the replay ends (a move that
// cannot be made is not made).
TBezpecnaCesta CestaTahu(const TBludisteData& D, const std::string& Tahy) {
  THra Hra(D);
  for (const char Tah : Tahy) {
    // Each byte is widened as unsigned, so bytes above 127 do not turn negative; the first move
    // that is not made ends the replay.
    if (Hra.Tahni(static_cast<char16_t>(static_cast<unsigned char>(Tah))) != TTahHry::Proveden) {
      break;
    }
  }
  TBezpecnaCesta Cesta;
  Cesta.Body = Hra.Cesta();
  // Kroku counts the steps between cells: five cells visited give four steps.
  Cesta.Kroku = static_cast<std::int32_t>(Cesta.Body.size()) - 1;
  return Cesta;
}

}  // namespace

void TUlozeneReseni::Ulozit() {
  TBludiste& B = Okno_.Dokument.Maze();
  std::optional<std::string> Tahy = Okno_.RizeniHry->VyhraneTahy();
  if (!Tahy) {
    const TBezpecnaCesta Cesta = B.FindBezpecnaCesta();
    if (Cesta.Kroku == -1) {
      Varuj(TF_Main::tr(ZpravaNenalezeno(THledani::Bezpecne)));
      return;
    }
    Tahy = TahyCesty(Cesta);
  }
  Okno_.Dokument.SetDodatek(TF_Main::tr("Ulozit reseni", "krok zpet"),
                            WritePolozka(B.Dodatek, "Reseni", *Tahy));
}

void TUlozeneReseni::Prehrat() {
  const std::optional<std::string> Tahy = ReseniUrovne(Okno_.Dokument.Maze());
  if (!Tahy) {
    Varuj(TF_Main::tr("Uroven nema ulozene reseni."));
    return;
  }
  Okno_.NovyPohled();  // a timeline ends a game
  const TBludisteData& Data = Okno_.Pohled->Zobrazeni().Data;
  TBezpecnaCesta Cesta = CestaTahu(Data, *Tahy);
  const TKontrolaReseni Kontrola = CheckTahy(Data, *Tahy);
  Okno_.PrikazyKroku.SetOsa(std::make_shared<TOsaBezpecne>(std::move(Cesta)));
  // Kontrola is captured by value, so its text can be made whenever the result is shown.
  Okno_.ShowVysledek([Kontrola] { return TextReseni(Kontrola); });
  Okno_.PrikazyKroku.Prehrat();
}

}  // namespace orvela

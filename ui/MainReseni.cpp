// The level's stored solution in the main window: "Analyza" > "Ulozit reseni" and
// "Analyza" > "Prehrat reseni".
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

namespace orvela {

namespace {

void Varuj(const QString& Text) {
  platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
}

// Her cells as Tahy lead her from step 0, up to the step where the replay ends (a move that
// cannot be made is not made).
TBezpecnaCesta CestaTahu(const TBludisteData& D, const std::string& Tahy) {
  THra Hra(D);
  for (const char Tah : Tahy) {
    if (Hra.Tahni(static_cast<char16_t>(static_cast<unsigned char>(Tah))) != TTahHry::Proveden) {
      break;
    }
  }
  TBezpecnaCesta Cesta;
  Cesta.Body = Hra.Cesta();
  Cesta.Kroku = static_cast<std::int32_t>(Cesta.Body.size()) - 1;
  return Cesta;
}

}  // namespace

void TF_Main::MI_UlozitReseniClick() {
  TBludiste& B = Dokument.Maze();
  std::optional<std::string> Tahy = RizeniHry->VyhraneTahy();
  if (!Tahy) {
    const TBezpecnaCesta Cesta = B.FindBezpecnaCesta();
    if (Cesta.Kroku == -1) {
      Varuj(QString::fromLatin1(ZpravaNenalezeno(THledani::Bezpecne)));
      return;
    }
    Tahy = TahyCesty(Cesta);
  }
  Dokument.SetDodatek(QStringLiteral("Ulozit reseni"), WritePolozka(B.Dodatek, "Reseni", *Tahy));
}

void TF_Main::MI_PrehratReseniClick() {
  const std::optional<std::string> Tahy = ReseniUrovne(Dokument.Maze());
  if (!Tahy) {
    Varuj(QStringLiteral("Uroven nema ulozene reseni."));
    return;
  }
  NovyPohled();  // a timeline ends a game
  const TBludisteData& Data = Pohled->Zobrazeni().Data;
  TBezpecnaCesta Cesta = CestaTahu(Data, *Tahy);
  const TKontrolaReseni Kontrola = CheckTahy(Data, *Tahy);
  SetOsa(std::make_shared<TOsaBezpecne>(std::move(Cesta)));
  ShowVysledek(QString::fromStdString(PopisReseni(Kontrola)));
  B_PrehratClick();
}

}  // namespace orvela

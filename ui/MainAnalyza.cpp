// The main window's searches: "Nalezt cestu k televizi" and the searches of "Analyza", each
// result the current timeline with its figure in the length label, the danger map, and the
// game's two commands.
#include <QLabel>
#include <memory>
#include <utility>

#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "render/MapaNebezpeci.h"
#include "render/OsyNavrhu.h"
#include "ui/Hra.h"
#include "ui/Main.h"

namespace orvela {

namespace {

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
}

}  // namespace

bool TF_Main::Najdi(THledani Hledani, std::shared_ptr<const TCasovaOsa>& Osa) {
  bool Nalezeno = false;
  Osa = NajdiOsu(Dokument.Maze(), Hledani, &Nalezeno);
  if (!Nalezeno || Osa == nullptr) {
    Warn(QString::fromLatin1(ZpravaNenalezeno(Hledani)));
    return false;
  }
  NovyPohled();  // a search result ends a game
  return true;
}

void TF_Main::MI_FindPrekazkyClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Prekazky, Osa)) {
    return;
  }
  const auto& Prekazky = static_cast<const TOsaPrekazek&>(*Osa).Prekazky();
  ShowVysledek(QStringLiteral("Prekazek k odstraneni: ") + QString::number(Prekazky.Pocet));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindBezpecnaCestaClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Bezpecne, Osa)) {
    return;
  }
  const std::int32_t Kroku = static_cast<const TOsaBezpecne&>(*Osa).Cesta().Kroku;
  ShowVysledek(QStringLiteral("Kroku mimo zvedy: ") + QString::number(Kroku));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindSireniClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Sireni, Osa)) {
    return;
  }
  const std::int32_t Delka = Osa->PosledniKrok(Pohled->Zobrazeni().Data) + 1;
  ShowVysledek(QStringLiteral("Delka cesty: ") + QString::number(Delka));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindDosahClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Dosah, Osa)) {
    return;
  }
  const TDosah& Dosah = static_cast<const TOsaDosahu&>(*Osa).Dosah();
  const QString Popis = Dosah.Kroku >= 0
                            ? QStringLiteral("Kroku mimo zvedy: ") + QString::number(Dosah.Kroku)
                            : QStringLiteral("Perioda hlidek: ") + QString::number(Dosah.Perioda);
  ShowVysledek(Popis);
  SetOsa(std::move(Osa));
}

void TF_Main::MI_ShowNebezpeciClick() {
  NovyPohled();  // a search result ends a game
  TNebezpeci Nebezpeci = CountNebezpeci(Pohled->Zobrazeni().Data);
  ShowVysledek(QStringLiteral("Perioda hlidek: ") + QString::number(Nebezpeci.Perioda));
  Pohled->ShowNebezpeci(std::move(Nebezpeci));
}

void TF_Main::MI_HratClick() {
  if (MI_Hrat->isChecked()) {
    RizeniHry->Start();
  } else {
    RizeniHry->End();
  }
}

void TF_Main::MI_NapovedaClick() {
  RizeniHry->Napoveda();
}

void TF_Main::MI_FindCestaClick() {
  RizeniHry->End();
  RizeniKroku.Stop();
  // The result of another search stays no longer in the view: the path is drawn over a fresh
  // picture of the maze.
  const bool JinyVysledek = RizeniKroku.Druh() != TRizeniKroku::TDruh::Hledani;
  RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
  Pohled->SetCesta(Dokument.Maze().FindCesta());
  if (JinyVysledek) {
    Pohled->Obnov();
  } else {
    Pohled->ObnovOsuHledani();  // over the snapshot of the latest redraw
  }
  if (Pohled->Zobrazeni().Cesta.Delka == -1) {
    // The view keeps the maze as it is shown; a step or a result shown goes with the timeline.
    if (Pohled->Rezim() != TPohled::TRezim::Bludiste) {
      Pohled->Prekresli();
    }
    Warn(QString::fromLatin1(ZpravaNenalezeno(THledani::Cesta)));
    return;
  }
  ShowVysledek(QStringLiteral("Delka cesty: ") + QString::number(Pohled->Zobrazeni().Cesta.Delka));
  Pohled->SetRezim(TPohled::TRezim::Celek);
}

void TF_Main::B_FindCestaClick() {
  MI_FindCestaClick();
}

}  // namespace orvela

#include "ui/VysledkyHledani.h"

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
#include "ui/PrikazyKroku.h"

namespace orvela {

namespace {

// A label keeps its top-left corner and takes the size of its new text.
void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  Label->adjustSize();
}

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
}

}  // namespace

bool TVysledkyHledani::Najdi(THledani Hledani, std::shared_ptr<const TCasovaOsa>& Osa) {
  bool Nalezeno = false;
  Osa = NajdiOsu(Okno_.Dokument.Maze(), Hledani, &Nalezeno);
  if (!Nalezeno || Osa == nullptr) {
    Warn(QString::fromLatin1(ZpravaNenalezeno(Hledani)));
    return false;
  }
  Okno_.NovyPohled();  // a search result ends a game
  return true;
}

void TVysledkyHledani::FindPrekazky() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Prekazky, Osa)) {
    return;
  }
  const auto& Prekazky = static_cast<const TOsaPrekazek&>(*Osa).Prekazky();
  SetCaption(Okno_.L_DelkaCesty,
             QStringLiteral("Prekazek k odstraneni: ") + QString::number(Prekazky.Pocet));
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindBezpecnaCesta() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Bezpecne, Osa)) {
    return;
  }
  const std::int32_t Kroku = static_cast<const TOsaBezpecne&>(*Osa).Cesta().Kroku;
  SetCaption(Okno_.L_DelkaCesty, QStringLiteral("Kroku mimo zvedy: ") + QString::number(Kroku));
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindSireni() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Sireni, Osa)) {
    return;
  }
  const std::int32_t Delka = Osa->PosledniKrok(Okno_.Pohled->Zobrazeni().Data) + 1;
  SetCaption(Okno_.L_DelkaCesty, QStringLiteral("Delka cesty: ") + QString::number(Delka));
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindDosah() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Dosah, Osa)) {
    return;
  }
  const TDosah& Dosah = static_cast<const TOsaDosahu&>(*Osa).Dosah();
  const QString Popis = Dosah.Kroku >= 0
                            ? QStringLiteral("Kroku mimo zvedy: ") + QString::number(Dosah.Kroku)
                            : QStringLiteral("Perioda hlidek: ") + QString::number(Dosah.Perioda);
  SetCaption(Okno_.L_DelkaCesty, Popis);
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::ShowNebezpeci() {
  Okno_.NovyPohled();  // a search result ends a game
  TNebezpeci Nebezpeci = CountNebezpeci(Okno_.Pohled->Zobrazeni().Data);
  SetCaption(Okno_.L_DelkaCesty,
             QStringLiteral("Perioda hlidek: ") + QString::number(Nebezpeci.Perioda));
  Okno_.Pohled->ShowNebezpeci(std::move(Nebezpeci));
}

void TVysledkyHledani::FindCesta() {
  TPohled& Pohled = *Okno_.Pohled;
  TRizeniKroku& RizeniKroku = Okno_.RizeniKroku;
  Okno_.RizeniHry->End();
  RizeniKroku.Stop();
  // The result of another search stays no longer in the view: the path is drawn over a fresh
  // picture of the maze.
  const bool JinyVysledek = RizeniKroku.Druh() != TRizeniKroku::TDruh::Hledani;
  RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
  Pohled.SetCesta(Okno_.Dokument.Maze().FindCesta());
  if (JinyVysledek) {
    Pohled.Obnov();
  } else {
    Pohled.ObnovOsuHledani();  // over the snapshot of the latest redraw
  }
  if (Pohled.Zobrazeni().Cesta.Delka == -1) {
    // The view keeps the maze as it is shown; a step or a result shown goes with the timeline.
    if (Pohled.Rezim() != TPohled::TRezim::Bludiste) {
      Pohled.Prekresli();
    }
    Warn(QString::fromLatin1(ZpravaNenalezeno(THledani::Cesta)));
    return;
  }
  SetCaption(Okno_.L_DelkaCesty,
             QStringLiteral("Delka cesty: ") + QString::number(Pohled.Zobrazeni().Cesta.Delka));
  Pohled.SetRezim(TPohled::TRezim::Celek);
}

}  // namespace orvela

#include "ui/VysledkyHledani.h"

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

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, TF_Main::tr("Varovani"), platform::MB_ICONWARNING);
}

// The warnings of a search that found nothing, as ZpravaNenalezeno words them (render/ has no
// Qt), for the translation.
[[maybe_unused]] constexpr const char* ZpravyNenalezeno[] = {
    QT_TRANSLATE_NOOP("orvela::TF_Main", "Cesta nenalezena!"),
    QT_TRANSLATE_NOOP("orvela::TF_Main", "Bezpecna cesta nenalezena!"),
};

}  // namespace

bool TVysledkyHledani::Najdi(THledani Hledani, std::shared_ptr<const TCasovaOsa>& Osa) {
  bool Nalezeno = false;
  Osa = NajdiOsu(Okno_.Dokument.Maze(), Hledani, &Nalezeno);
  if (!Nalezeno || Osa == nullptr) {
    Warn(TF_Main::tr(ZpravaNenalezeno(Hledani)));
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
  Okno_.ShowVysledek(
      [Pocet = Prekazky.Pocet] { return TF_Main::tr("Prekazek k odstraneni: %1").arg(Pocet); });
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindBezpecnaCesta() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Bezpecne, Osa)) {
    return;
  }
  const std::int32_t Kroku = static_cast<const TOsaBezpecne&>(*Osa).Cesta().Kroku;
  Okno_.ShowVysledek([Kroku] { return TF_Main::tr("Kroku mimo zvedy: %1").arg(Kroku); });
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindSireni() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Sireni, Osa)) {
    return;
  }
  const std::int32_t Delka = Osa->PosledniKrok(Okno_.Pohled->Zobrazeni().Data) + 1;
  Okno_.ShowVysledek([Delka] { return TF_Main::tr("Delka cesty: %1").arg(Delka); });
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::FindDosah() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Dosah, Osa)) {
    return;
  }
  const TDosah& Dosah = static_cast<const TOsaDosahu&>(*Osa).Dosah();
  Okno_.ShowVysledek([Kroku = Dosah.Kroku, Perioda = Dosah.Perioda] {
    return Kroku >= 0 ? TF_Main::tr("Kroku mimo zvedy: %1").arg(Kroku)
                      : TF_Main::tr("Perioda hlidek: %1").arg(Perioda);
  });
  Okno_.PrikazyKroku.SetOsa(std::move(Osa));
}

void TVysledkyHledani::ShowNebezpeci() {
  Okno_.NovyPohled();  // a search result ends a game
  TNebezpeci Nebezpeci = CountNebezpeci(Okno_.Pohled->Zobrazeni().Data);
  Okno_.ShowVysledek(
      [Perioda = Nebezpeci.Perioda] { return TF_Main::tr("Perioda hlidek: %1").arg(Perioda); });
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
    Warn(TF_Main::tr(ZpravaNenalezeno(THledani::Cesta)));
    return;
  }
  Okno_.ShowVysledek([Delka = Pohled.Zobrazeni().Cesta.Delka] {
    return TF_Main::tr("Delka cesty: %1").arg(Delka);
  });
  Pohled.SetRezim(TPohled::TRezim::Celek);
}

}  // namespace orvela

// The panel "Uroven": the figures of the maze being edited and the check of its stored solution,
// kept up to date after every change of the document without a command. Each change takes a
// snapshot of the content; the figures are computed from the latest snapshot off the
// user-interface thread, one computation at a time, and a result whose snapshot is no longer
// the latest is dropped. While the figures shown are not the latest snapshot's, they are shown
// disabled (greyed) and the state line says "Pocitam...".
#pragma once

#include <QDockWidget>
#include <QFutureWatcher>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "maze/PrehledUrovne.h"

class QAction;
class QEvent;
class QFormLayout;
class QLabel;

namespace orvela {

class TDokument;

// A snapshot of what the figures are computed from: the content and the stored solution.
struct TSnimekUrovne {
  TBludisteData Data;
  std::optional<std::string> Reseni;
};

// The text of a figure as the panel shows it: "-" for -1 (the figure does not exist).
QString TextUkazatele(std::int32_t Hodnota);
// The count of fewest-step safe ways: the number, or "≥ 1 000 000" from MaxBezpecnychCest on.
QString TextBezpecnychCest(std::int32_t Pocet);
// The check of the stored solution, and the shorter safe way when one exists (else empty), in
// the language of the moment; in Czech PopisReseni's and PopisKratsi's texts.
QString TextReseni(const TKontrolaReseni& K);
QString TextKratsi(const TKontrolaReseni& K);

// What the window's title shows after "Orvela" for the level: empty without a Nazev line,
// otherwise " - " and the file's name (when it has one) and " - " and the level's title.
QString TitulekUrovne(const TDokument& Dokument);
// The window's title once a file is open: "labyrint.txt[*] — Orvela", with the level's title
// between when it has one ("labyrint.txt[*] — Nazev — Orvela"); [*] shows the unsaved state.
QString TitulekSouboru(const TDokument& Dokument);

class TPanelUrovne : public QDockWidget {
  Q_OBJECT
 public:
  // The computation of a snapshot's figures; MeasurePrehled unless a test sets another.
  using TVypocet = std::function<TPrehledUrovne(const TSnimekUrovne&)>;

  // Docked on the right of Okno, hidden unless the settings remember it shown; its place
  // (side, or floating and where) comes from the settings too.
  TPanelUrovne(TDokument& Dokument, QMainWindow& Okno);
  // Waits for a computation still running.
  ~TPanelUrovne() override;

  // "Zobrazeni" > "Panel urovne": checkable, checked while the panel is shown.
  QAction* Akce() const { return Akce_; }
  // The figures shown are those of the document's content as it is now.
  bool Aktualni() const { return ZobrazenaVerze_ == Verze_ && Zobrazeno_.has_value(); }
  // The figures shown; nullopt before the first result.
  const std::optional<TPrehledUrovne>& Zobrazeno() const { return Zobrazeno_; }
  // Whether a computation runs.
  bool Pocita() const { return Watcher_.isRunning(); }
  // The legend of the danger colours under the figures, while the view shows the danger map.
  void ShowLegenda(bool Zobrazit);
  void SetVypocet(TVypocet Vypocet) { Vypocet_ = std::move(Vypocet); }

 signals:
  // New figures are shown (those of the latest snapshot).
  void Obnoveno();

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  // Floating, where it is and its size are remembered as they change.
  void moveEvent(QMoveEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  // A change of language sets the texts again (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  // A change of the document: Co its TDokument::TCo bits.
  void Zmeneno(unsigned Co);
  // Takes the snapshot of the document's content as it is now.
  void Snimek();
  // Starts the computation of the latest snapshot, unless one runs or it is shown already.
  void Spust();
  void Hotovo();
  void Zobraz(const TPrehledUrovne& P);
  void UlozMisto() const;
  void ObnovMisto(QMainWindow& Okno);
  // The panel's texts and the figures shown in the language of the moment.
  void RetranslateUi();

  TDokument& Dokument_;
  QAction* Akce_ = nullptr;
  TVypocet Vypocet_;
  std::shared_ptr<const TSnimekUrovne> Snimek_;
  bool Obnovuje_ = false;            // the place is being restored from the settings
  std::uint64_t Verze_ = 0;          // the latest snapshot's
  std::uint64_t PocitanaVerze_ = 0;  // the running computation's
  std::uint64_t ZobrazenaVerze_ = 0;
  std::optional<TPrehledUrovne> Zobrazeno_;
  QFutureWatcher<TPrehledUrovne> Watcher_;
  QLabel* L_Stav = nullptr;
  QLabel* L_Reseni = nullptr;
  QLabel* L_Kratsi = nullptr;
  QWidget* W_Legenda = nullptr;
  std::vector<QLabel*> Hodnoty_;
  QFormLayout* Figury_ = nullptr;  // the figures' values, in their rows' order
};

}  // namespace orvela

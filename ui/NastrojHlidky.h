// "Upravit hlidku": a scout's patrol edited on the map.
//
// A press on a cell where a scout starts selects that scout (the first of the table that starts
// there, unless the selected one does); a press on a cell where none starts and that does not
// end the selected scout's route clears the selection. A drag that starts on the selected
// scout's start or on its route's last cell walks the route's end with the pointer: each side
// neighbour of the end the pointer enters is appended as a move (up to 8, never one that leaves
// the maze), and entering the cell before the end takes the last move back. The patrol as it
// will be saved is previewed while dragging; the release records it as one step "Upravit
// hlidku". The right button on the route's last cell takes its last move back as one step. A
// double click on a scout's start opens the scout's dialog with its moves in the edit; the moves
// confirmed there become one step as well.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "maze/Blud.h"
#include "ui/Nastroje.h"

namespace orvela {

class TNastrojHlidky final : public TNastroj {
 public:
  using TNastroj::TNastroj;
  const char* Jmeno() const override { return "PM_UpravitHlidku"; }
  const char* Zdroj() const override;
  // A route with its arrow, in the selected route's colour.
  QIcon Ikona() const override;
  int Klavesa() const override { return Qt::Key_U; }
  // The name and the cell, then the selected scout's name in brackets ("zved 3").
  QString Stav(TPoint Bunka) const override;
  void Press(const TUdalost& U) override;
  void Move(const TUdalost& U) override;
  void Release(const TUdalost& U) override;
  void Cancel() override;
  bool Drzi() const override { return Nahled_.has_value(); }
  bool BerePrave() const override { return true; }
  // Opens the scout's dialog for the scout starting at U's cell (selecting it).
  void DoubleClick(const TUdalost& U) override;

  // The selected scout's index in the table, -1 for none.
  std::int32_t Vybrany() const;
  // The selected scout as the view shows it: its preview while dragging, else the maze's;
  // nothing without a selection.
  std::optional<TZved> Zobrazeny() const;
  // The selected scout's name as the cell label shows it ("zved 3"); empty for none.
  QString PopisVyberu() const;
  void ClearVyber();

 private:
  // The scout that starts at Bunka: the selected one when it does, else the first of the table.
  std::int32_t ZvedNa(TPoint Bunka) const;
  // The pointer entered Bunka while dragging.
  void Enter(TPoint Bunka);
  std::int32_t Vybrany_ = -1;
  std::optional<TZved> Nahled_;  // the patrol being dragged
  TPoint Ukazatel_;              // the pointer's latest cell while dragging
};

}  // namespace orvela

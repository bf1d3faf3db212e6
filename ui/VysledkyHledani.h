// The window's searches and their figure in the length label: "Nalezt cestu k televizi" and the
// searches of "Analyza", each result the current timeline, and the danger map.
#pragma once

#include <memory>

#include "render/Hledani.h"

namespace orvela {

class TF_Main;
class TCasovaOsa;

class TVysledkyHledani {
 public:
  explicit TVysledkyHledani(TF_Main& Okno) : Okno_(Okno) {}

  // The find-path command: the path over a fresh picture of the maze, its length in the label.
  void FindCesta();
  void FindPrekazky();
  void FindBezpecnaCesta();
  // The path search's spread from the television, and the reach in time past the scouts, as
  // the current timeline.
  void FindSireni();
  void FindDosah();
  // Redraws the maze with each cell a scout stands on coloured by how often it does.
  void ShowNebezpeci();

 private:
  // The search of Hledani on the maze: true with its timeline, after a game it ends; false after
  // the warning that it found nothing.
  bool Najdi(THledani Hledani, std::shared_ptr<const TCasovaOsa>& Osa);

  TF_Main& Okno_;
};

}  // namespace orvela

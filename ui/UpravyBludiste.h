// The window's edits of the maze beyond the tools: the selection's commands with the clipboard,
// the resize and the history window.
#pragma once

#include "maze/Upravy.h"

namespace orvela {

class TF_Main;

class TUpravyBludiste {
 public:
  explicit TUpravyBludiste(TF_Main& Okno) : Okno_(Okno) {}

  void Vyjmout();
  void Kopirovat();
  // The clipboard's block starts at the cursor, or at the selection's corner, and follows the
  // pointer.
  void Vlozit();
  void Smazat();
  void Flip(bool Vodorovne);
  void RotateDoprava();
  // "Zmenit velikost bludiste": the resize dialog, then one undo step.
  void Velikost();
  // The undo history, a window of its own made at its first showing.
  void Historie();

 private:
  // A refused selection command's warning.
  static void WarnStav(TStavUpravy Stav);

  TF_Main& Okno_;
};

}  // namespace orvela

// The document: the state that the main window's commands and the position dialog share. It
// owns the one maze object from FormCreate to FormClose.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "maze/Blud.h"

namespace orvela {

class TDokument {
 public:
  QString FileName;                     // the current maze file; empty until one is chosen
  std::int32_t AktualniKrok = -1;       // the step shown; -1 the whole path or patrol
  TBludisteData Data;                   // snapshot of the maze taken at the latest redraw
  TCesta Cesta;                         // result of the latest search
  std::unique_ptr<TBludiste> Bludiste;  // the one maze; none before Create and after Close

  // A new maze object (all zeros), no file name, the whole path shown.
  void Create();
  // Frees the maze object; every later Maze() fails.
  void Close();
  // The maze object; std::logic_error (with a message for the user) when there is none, so that
  // a command reaching it after the window closed ends in the error box.
  TBludiste& Maze();
  // Copies the maze's content into Data.
  void TakeSnapshot();
};

}  // namespace orvela

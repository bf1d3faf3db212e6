// The document: the maze, the steps that can be undone, the file name and whether work is
// unsaved. It owns the one maze object from Create to Close. What the view shows (the snapshot,
// the search results, the step) is not the document's.
#pragma once

#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "maze/Blud.h"
#include "maze/Zmena.h"

namespace orvela {

class TDokument {
 public:
  TDokument();
  // The stack's steps go without telling anyone.
  ~TDokument() { ++Meni_; }
  TDokument(const TDokument&) = delete;
  TDokument& operator=(const TDokument&) = delete;

  QString FileName;  // the current maze file; empty until one is chosen
  // Whether the maze is the content of FileName (opened from it or saved to it), rather than
  // a new maze that "Ulozit" must not write over the file that was open.
  bool Pojmenovany = false;
  std::unique_ptr<TBludiste> Bludiste;  // the one maze; none before Create and after Close
  // The changes that can be undone and redone, each holding what changed (maze/Zmena.h).
  QUndoStack Kroky;

  // A new maze object (all zeros), no file name, nothing to undo.
  void Create();
  // Frees the maze object, with the steps and the unsaved work; every later Maze() fails.
  void Close();
  // The maze object; std::logic_error (with a message for the user) when there is none, so that
  // a command reaching it after the window closed ends in the error box.
  TBludiste& Maze();
  // Runs Zmena on the maze and returns its result code. When the code is 0 and the content
  // changed, the change becomes one step named Popis that can be undone, and *Zmeneno (when
  // given) tells so. A change with ZNastroje (made with an editing tool) counts as unsaved work;
  // one made through the position dialog does not.
  std::uint8_t Proved(const QString& Popis, bool ZNastroje,
                      const std::function<std::uint8_t(TBludiste&)>& Zmena,
                      bool* Zmeneno = nullptr);
  // Records a change that is already in the maze (a stroke painted as the mouse moved): one
  // step from the content Pred to the content now, unsaved work. Nothing when they are equal.
  void Zaznamenej(const QString& Popis, const TBludisteData& Pred);
  // Records a change that is already in the maze as Zmena: one step named Popis, unsaved work
  // (with ZNastroje). Nothing when Zmena is empty; true when a step was recorded.
  bool Zaznamenej(const QString& Popis, TZmenaObsahu Zmena, bool ZNastroje = true);
  // The bytes step Index of the undo stack occupies (its change and its command), 0 for an
  // index outside the stack.
  std::size_t PametKroku(int Index) const;
  // Undoes or redoes one step, if any. The maze then holds unsaved work, unless the step led
  // back to the content last saved.
  void Undo();
  void Redo();

  // True while the maze holds changes from the editing tools, or from undo and redo, that were
  // not saved.
  bool Neulozeno() const { return Neulozeno_; }
  // True while the document itself pushes, undoes or redoes a step; a change of the stack's
  // index at another time came from elsewhere (the history window), and Skoceno follows it.
  bool Meni() const { return Meni_ > 0; }
  // After the stack went to another step from elsewhere: unsaved unless that is the saved state.
  void Skoceno() { Neulozeno_ = !Kroky.isClean(); }
  // The maze was saved: its content is now the saved state.
  void Ulozeno();
  // A new or a freshly opened maze: nothing to undo or redo, nothing unsaved.
  void ZacniZnovu();
  // A new maze made in the window ("Novy", "Generovat bludiste..."): as ZacniZnovu, and the
  // content is not FileName's.
  void NovyObsah();
  // Work brought back after a crash: unsaved, nothing to undo.
  void Obnoveno();

 private:
  bool Neulozeno_ = false;
  int Meni_ = 0;
  friend struct TMeni;
};

// True when A and B hold the same content: every cell of the grid (inside the maze or not),
// the sizes, the positions and the whole scout table.
bool StejnyObsah(const TBludisteData& A, const TBludisteData& B);

// A file name as the file system spells it (its own encoding), for the model's file functions.
std::filesystem::path ToPath(const QString& Name);

}  // namespace orvela

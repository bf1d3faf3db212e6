// The document: the maze, the steps that can be undone, the file name and whether work is
// unsaved. It owns the one maze object from Create to Close, and every change of the maze goes
// through it: it announces each one with Zmeneno, saying what changed. What the view shows (the
// snapshot, the search results, the step) is not the document's.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "maze/Blud.h"
#include "maze/Zmena.h"

namespace orvela {

class TDokument : public QObject {
  Q_OBJECT
 public:
  // What a change touched, as Zmeneno's argument: a combination of these bits.
  enum TCo : unsigned {
    Bunky = 1,     // cells of the grid
    Figury = 2,    // the heroine, the television or the scouts
    Velikost = 4,  // the maze's size
    Jmeno = 8,     // the file name, or whether the content is that file's
    Stav = 16,     // the undo stack or the saved state (and so perhaps Neulozeno())
    Dodatek = 32,  // the lines after the rows (the level's title and stored solution)
    Obsah = Bunky | Figury | Velikost,
    Vse = Obsah | Jmeno | Stav | Dodatek,
  };

  explicit TDokument(QObject* Parent = nullptr);
  // The stack's steps go without telling anyone.
  ~TDokument() override;
  TDokument(const TDokument&) = delete;
  TDokument& operator=(const TDokument&) = delete;

  // The current maze file; empty until one is chosen. Read here, set with SetJmeno.
  QString FileName;
  // Whether the maze is the content of FileName (opened from it or saved to it), rather than
  // a new maze that "Ulozit" must not write over the file that was open.
  bool Pojmenovany = false;
  std::unique_ptr<TBludiste> Bludiste;  // the one maze; none before Create and after Close
  // The changes that can be undone and redone, each holding what changed (maze/Zmena.h). At
  // most PocetKroku steps are kept.
  QUndoStack Kroky;
  static constexpr int PocetKroku = 500;

  // A new maze object (all zeros), no file name, nothing to undo.
  void Create();
  // Frees the maze object, with the steps and the unsaved work; every later Maze() fails.
  void Close();
  // The maze object; std::logic_error (with a message for the user) when there is none, so that
  // a command reaching it after the window closed ends in the error box.
  TBludiste& Maze();

  // Runs Zmena on the maze and returns its result code. When the code is 0 and the content
  // changed, the change becomes one step named Popis that can be undone, and *Zmeneno (when
  // given) tells so.
  std::uint8_t Proved(const QString& Popis, const std::function<std::uint8_t(TBludiste&)>& Zmena,
                      bool* Zmeneno = nullptr);
  // Replaces the maze's lines after its rows (TBludiste::Dodatek) with Novy: one step named
  // Popis that can be undone, announced as Dodatek. Nothing when they already are Novy; true
  // when a step was recorded.
  bool SetDodatek(const QString& Popis, std::string Novy);
  // Records a change that is already in the maze as Zmena: one step named Popis. Nothing when
  // Zmena is empty; true when a step was recorded. With Oznameno the change was announced by
  // Upraveno as it was made (a stroke), and only the new step is announced now.
  bool Zaznamenej(const QString& Popis, TZmenaObsahu Zmena, bool Oznameno = false);
  // The maze was changed in place (a stroke being painted, not yet a step): announces Co.
  void Upraveno(unsigned Co);
  // The bytes step Index of the undo stack occupies (its change and its command), 0 for an
  // index outside the stack.
  std::size_t PametKroku(int Index) const;
  // Undoes or redoes one step, if any.
  void Undo();
  void Redo();

  // A new empty maze of the size given ("Novy"): 0, or the model's result code with nothing
  // changed. Nothing to undo, nothing unsaved, and the content is not FileName's.
  std::uint8_t Novy(TPoint Rozmery);
  // The content read from the file Jmeno (its lines after the rows too) replaces the maze:
  // that file's, nothing to undo, nothing unsaved.
  void Nahrad(const TBludiste& Obsah, const QString& Jmeno);
  // The file name, and whether the content is that file's.
  void SetJmeno(const QString& Jmeno, bool JehoObsah);

  // True while the maze holds work not saved: the undo stack is not at the step last saved, or
  // the content was never saved (a generated maze, work brought back after a crash).
  bool Neulozeno() const;
  // True while the document itself pushes, undoes or redoes a step; a change of the stack's
  // index at another time came from elsewhere (the history window), and is announced as a
  // change of the whole content.
  bool Meni() const { return Meni_ > 0; }
  // Counts the announced changes; a command compares it to tell whether it changed anything.
  std::uint64_t Revize() const { return Revize_; }
  // The maze was saved to FileName: its content is now the saved state, and that file's.
  void Ulozeno();
  // The content as it is counts as saved: nothing to undo or redo, nothing unsaved.
  void ZacniZnovu();
  // The maze was replaced by one made in the window ("Generovat bludiste..."): nothing to undo,
  // unsaved from the start, and the content is not FileName's.
  void NovyObsah();
  // Work brought back after a crash replaces the maze: Obsah (its lines after the rows too)
  // with the file name Jmeno (its content when JehoObsah), unsaved, nothing to undo.
  void Obnoveno(const TBludiste& Obsah, const QString& Jmeno, bool JehoObsah);

 signals:
  // The maze, its name or its saved state changed; Co holds the TCo bits of what did.
  void Zmeneno(unsigned Co);

 private:
  void Oznam(unsigned Co);
  bool Nove_ = false;  // the content was never saved
  int Meni_ = 0;
  std::uint64_t Revize_ = 0;
  friend struct TMeni;
};

// True when A and B hold the same content: every cell of the grid (inside the maze or not),
// the sizes, the positions and the whole scout table.
bool StejnyObsah(const TBludisteData& A, const TBludisteData& B);

// The TDokument::TCo bits of what Zmena changes.
unsigned CoZmenilo(const TZmenaObsahu& Zmena);

// A file name as the file system spells it (its own encoding), for the model's file functions.
std::filesystem::path ToPath(const QString& Name);

}  // namespace orvela

// What the main window tells those who do not see the maze: every control's accessible name,
// the view's name ("Bludiste") and its description of the maze, and the announcements of the
// keyboard cursor's cell, of each step shown and of each result. It listens to the window's
// objects (the document, the step controller, the game, the view's keys) and changes nothing
// that is seen.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "maze/Blud.h"

class QWidget;

namespace orvela {

class TF_Main;

// What cell P of D holds, as announced: the figures standing on it ("Orvela", "televizor",
// "zved 2", joined by ", "), else the cell itself ("volno", "zed", "prekazka", "prazdne").
QString PopisObsahu(const TBludisteData& D, TPoint P);
// The cell's announcement: "12, 4: zed".
QString OznameniBunky(const TBludisteData& D, TPoint P);
// The view's description: "Bludiste 40 x 30, Orvela na 1, 1, televizor na 38, 28, 3 zvedove".
QString PopisBludiste(const TBludisteData& D);
// Gives the controls under Koren (Koren too) that Qt cannot name well from their text or label
// their Czech names and descriptions from the window's table; a combo box's list takes the combo
// box's name. A name or description already set stays.
void PojmenujOvladace(QWidget* Koren);

class TPristupnost : public QObject {
  Q_OBJECT
 public:
  // Names the window's controls, describes the maze in the view and starts listening; the
  // window's dialogs are named as each is first shown.
  explicit TPristupnost(TF_Main& Okno);

  // The latest announcement; empty before the first.
  const QString& Posledni() const { return Posledni_; }

 protected:
  // A dialog of the window polished (at its first showing): its controls are named.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Tells Text through the view: a value change of the view's accessible object.
  void Oznam(const QString& Text);
  void UpdatePopis();
  void OznamKrok(std::int32_t Krok);
  void OznamKrokHry();
  // The result label after a command: announced when its text changed.
  void OznamVysledek();

  TF_Main& Okno_;
  QString Posledni_;
  QString Vysledek_;
  std::int64_t KrokHry_ = -1;
  TPoint BunkaHry_{-1, -1};
};

}  // namespace orvela

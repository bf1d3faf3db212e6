// The game on the main window's maze ("Analyza" > "Hrat"): the keys move the heroine or let her
// wait while the scouts walk their patrols, the view shows each step as the way past the scouts'
// timeline shows one, Backspace takes steps back and "Napoveda" shows the next cell of a
// fewest-steps safe way. The maze itself is not changed; the game plays on a copy of it.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "maze/Hra.h"
#include "platform/graphics/Surface.h"

class QAction;

namespace orvela {

class TF_Main;
class TRenderer;

class TRizeniHry : public QObject {
  Q_OBJECT
 public:
  explicit TRizeniHry(TF_Main& Okno);
  ~TRizeniHry() override;

  bool Bezi() const { return Hra_ != nullptr; }
  // The game being played; null when none is.
  const THra* Hra() const { return Hra_.get(); }

  // A new game on the window's maze at step 0, shown; ends at once with its message when she is
  // caught at step 0 or stands on the television.
  void Start();
  // Ends the game, if one runs: "Hrat" unchecked, the maze redrawn without the game.
  void End();
  // A key while the game runs: the arrows move, Space waits, Backspace takes the latest step
  // back, Escape ends the game. true when the key was one of them (it is then used up). The
  // keys reach it as the window's actions, enabled while the game runs, wherever the focus is.
  bool Klavesa(int Key);
  // Shows the game's latest step again, without the hint (the view redrawn while the game runs).
  void Prekresli() { Draw(); }
  // The scene of the game's latest step, as the way past the scouts' timeline shows a step, drawn
  // afresh into Surface; with Stopa the earlier steps in lighter tints.
  void DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
                 bool Stopa) const;
  // Shows the next cell of a fewest-steps safe way from the current state in aqua, or warns
  // that there is none; when that next step is a wait, the step label says "Pockej".
  void Napoveda();
  // The moves of the latest game that reached the television (one character a step, '.' a
  // wait), kept after the game ends until a new game starts or the maze's content changes;
  // nullopt when there is none.
  const std::optional<std::string>& VyhraneTahy() const { return VyhraneTahy_; }

 signals:
  // A game began (true) or ended (false).
  void BehZmenen(bool Bezi);
  // The view shows step Krok of the game.
  void KrokZobrazen(qint64 Krok);
  // The game is over by its latest step: she was caught or reached the television; Zprava says
  // which.
  void KonecHry(const QString& Zprava);

 private:
  // The view at the game's latest step, Navic (the hint) over it in aqua, as the view's overlay.
  void Draw(std::optional<TPoint> Navic = std::nullopt);
  // The message of a game that has ended by its latest step.
  void OznamKonec();

  TF_Main& Okno_;
  std::unique_ptr<THra> Hra_;
  std::vector<QAction*> Klavesy_;  // the game's keys as actions of the window
  std::optional<std::string> VyhraneTahy_;
};

}  // namespace orvela

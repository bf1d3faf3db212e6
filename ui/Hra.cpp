/*
 * Runs a game on the window's maze. The constructor makes one disabled window action for each of
 * seven keys, and each action reaches Klavesa. Start builds a THra from the document's maze and
 * enables those actions; End drops the game and disables them. Klavesa turns arrows and Space into
 * move characters for THra::Tahni, Backspace into Zpet and Escape into End. Every visible change
 * goes through Draw, which sets the view's hint, redraws and reports the step. When the game's
 * state leaves Hraje, OznamKonec announces it and keeps a won game's moves until a new game starts
 * or the document's content changes.
 */
#include "ui/Hra.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <algorithm>
#include <limits>

#include "maze/Reseni.h"
#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "ui/Main.h"
#include "ui/Pohled.h"

namespace orvela {

TRizeniHry::TRizeniHry(TF_Main& Okno) : QObject(&Okno), Okno_(Okno) {
  const int Keys[] = {Qt::Key_Left,  Qt::Key_Right,     Qt::Key_Up,    Qt::Key_Down,
                      Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Escape};
  for (const int Key : Keys) {
    auto* Action = new QAction(this);
    Action->setObjectName(QStringLiteral("MI_HraKlavesa%1").arg(Key));
    Action->setShortcut(QKeySequence(Key));
    // Window context, with the action added to the window, makes the key work wherever the focus
    // is inside it. The action stays disabled until Start, so the key is not taken while no game
    // runs.
    Action->setShortcutContext(Qt::WindowShortcut);
    Action->setEnabled(false);
    // Key is captured by value, so each action passes its own key code to Klavesa.
    connect(Action, &QAction::triggered, this, [this, Key] { Klavesa(Key); });
    Okno_.addAction(Action);
    Klavesy_.push_back(Action);
  }
  // A won game's moves belong to the content it was played on.
  connect(&Okno_.Dokument, &TDokument::Zmeneno, this, [this](unsigned Co) {
    if ((Co & TDokument::Obsah) != 0) {
      VyhraneTahy_.reset();
    }
  });
}

TRizeniHry::~TRizeniHry() = default;

void TRizeniHry::Start() {
  // End resets Hra_ first, so Prekreslit takes its non-game branch: it stops the timeline, drops
  // its axis and sets step -1 before the new game takes over the view.
  End();
  Okno_.Prekreslit(false);
  Hra_ = std::make_unique<THra>(Okno_.Dokument.Maze());
  VyhraneTahy_.reset();
  for (QAction* Action : Klavesy_) {
    Action->setEnabled(true);
  }
  // BehZmenen comes before the first Draw, so HraBezi has disabled the timeline's step commands by
  // the time the game's step is shown.
  emit BehZmenen(true);
  Draw();
  // The game can already be over at step 0, caught at once or standing on the television, so it is
  // announced straight away.
  if (Hra_->Stav() != TStavHry::Hraje) {
    OznamKonec();
  }
}

void TRizeniHry::End() {
  // Even with no game, listeners are told false, so MI_Hrat's check and the step commands match a
  // stopped game.
  if (!Bezi()) {
    emit BehZmenen(false);
    return;
  }
  // Hra_ is reset before Prekreslit, because Prekreslit draws the game for as long as Bezi is
  // true.
  Hra_.reset();
  for (QAction* Action : Klavesy_) {
    Action->setEnabled(false);
  }
  emit BehZmenen(false);
  Okno_.Prekreslit(false);
}

bool TRizeniHry::Klavesa(int Key) {
  if (!Bezi()) {
    return false;
  }
  char16_t Tah = 0;
  switch (Key) {
    case Qt::Key_Left:
      Tah = u'<';
      break;
    case Qt::Key_Right:
      Tah = u'>';
      break;
    case Qt::Key_Up:
      Tah = u'^';
      break;
    case Qt::Key_Down:
      Tah = u'v';
      break;
    case Qt::Key_Space:
      Tah = u'.';
      break;
    case Qt::Key_Backspace:
      // Zpet reports whether a step was taken back. At step 0 nothing changes and the view is left
      // as it is, but the key still counts as used.
      if (Hra_->Zpet()) {
        Draw();
      }
      return true;
    case Qt::Key_Escape:
      End();
      return true;
    default:
      return false;
  }
  // A move that Tahni does not report as Proveden leaves the view untouched. The key is still used
  // up.
  if (Hra_->Tahni(Tah) == TTahHry::Proveden) {
    Draw();
    if (Hra_->Stav() != TStavHry::Hraje) {
      OznamKonec();
    }
  }
  return true;
}

void TRizeniHry::Napoveda() {
  if (!Bezi()) {
    return;
  }
  const std::optional<TPoint> Dalsi = Hra_->Napoveda();
  if (!Dalsi) {
    platform::ApplicationMessageBox(tr("Odsud se k televizi bezpecne dostat nelze."),
                                    tr("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  Draw(Dalsi);
  // A hint on her own cell means the fewest-steps way begins with a wait.
  if (*Dalsi == Hra_->Bunka()) {
    Okno_.L_AktualniKrok->setText(tr("Pockej"));
    Okno_.L_AktualniKrok->adjustSize();
  }
}

void TRizeniHry::Draw(std::optional<TPoint> Navic) {
  Okno_.Pohled->SetNapoveda(Navic);
  Okno_.Pohled->Prekresli();
  emit KrokZobrazen(Hra_->Krok());
}

void TRizeniHry::DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface,
                           bool Stopa) const {
  // The step is capped one below the int32 maximum, so that Krok + 1 and the int32 casts stay in
  // range. The first Krok + 1 points are taken as the way: for Krok 3 they are points 0 to 3.
  // Hra_->Cesta() must hold that many.
  const std::int64_t Krok =
      std::min<std::int64_t>(Hra_->Krok(), std::numeric_limits<std::int32_t>::max() - 1);
  TBezpecnaCesta Cesta;
  Cesta.Kroku = static_cast<std::int32_t>(Krok);
  Cesta.Body.assign(Hra_->Cesta().begin(), Hra_->Cesta().begin() + Krok + 1);
  const TOsaBezpecne Osa(std::move(Cesta));
  orvela::DrawScena(Renderer, Surface, Hra_->Data(), &Osa, static_cast<std::int32_t>(Krok), Stopa);
}

void TRizeniHry::OznamKonec() {
  const bool Chycena = Hra_->Stav() == TStavHry::Chycena;
  const QString Text =
      Chycena
          ? tr("Chycena v kroku %1 na %2,%3.")
                .arg(Hra_->Krok())
                .arg(Hra_->Bunka().X)
                .arg(Hra_->Bunka().Y)
          : tr("Dosazeno za %1 kroku (nejmene %2).").arg(Hra_->Krok()).arg(Hra_->NejmeneKroku());
  // Only a win keeps its moves. TahyCesty turns the Krok-step way into one character per step.
  if (!Chycena) {
    TBezpecnaCesta Cesta;
    Cesta.Kroku = static_cast<std::int32_t>(Hra_->Krok());
    Cesta.Body = Hra_->Cesta();
    VyhraneTahy_ = TahyCesty(Cesta);
  }
  emit KonecHry(Text);
}

}  // namespace orvela

#include "ui/Hra.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "platform/widgets/Dialogs.h"
#include "render/CasoveOsy.h"
#include "ui/Main.h"

namespace orvela {

TRizeniHry::TRizeniHry(TF_Main& Okno) : QObject(&Okno), Okno_(Okno) {}

TRizeniHry::~TRizeniHry() {
  if (Bezi()) {
    qApp->removeEventFilter(this);
  }
}

void TRizeniHry::Start() {
  End();
  Okno_.Prekreslit(false);
  Hra_ = std::make_unique<THra>(Okno_.Dokument.Maze());
  qApp->installEventFilter(this);
  Okno_.MI_Hrat->setChecked(true);
  Okno_.MI_Napoveda->setEnabled(true);
  Draw();
  if (Hra_->Stav() != TStavHry::Hraje) {
    OznamKonec();
  }
}

void TRizeniHry::End() {
  if (!Bezi()) {
    Okno_.MI_Hrat->setChecked(false);
    return;
  }
  qApp->removeEventFilter(this);
  Hra_.reset();
  Okno_.MI_Hrat->setChecked(false);
  Okno_.MI_Napoveda->setEnabled(false);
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
    platform::ApplicationMessageBox(QStringLiteral("Odsud se k televizi bezpecne dostat nelze."),
                                    QStringLiteral("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  Draw(Dalsi);
}

bool TRizeniHry::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress && Bezi()) {
    auto* Widget = qobject_cast<QWidget*>(Watched);
    const auto* Klic = static_cast<QKeyEvent*>(Event);
    if (Widget != nullptr && Widget->window() == &Okno_ &&
        (Klic->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      return Klavesa(Klic->key());
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void TRizeniHry::Draw(std::optional<TPoint> Navic) {
  const std::int64_t Krok =
      std::min<std::int64_t>(Hra_->Krok(), std::numeric_limits<std::int32_t>::max() - 1);
  TBezpecnaCesta Cesta;
  Cesta.Kroku = static_cast<std::int32_t>(Krok);
  Cesta.Body.assign(Hra_->Cesta().begin(), Hra_->Cesta().begin() + Krok + 1);
  const TOsaBezpecne Osa(std::move(Cesta));
  platform::TDirectDrawSurface& Surface = Okno_.DXD_Main->Surface();
  DrawScena(Okno_.Renderer, Surface, Hra_->Data(), &Osa, static_cast<std::int32_t>(Krok),
            Okno_.MI_Stopa->isChecked());
  if (Navic) {
    Okno_.Renderer.DrawBunky(Surface.Canvas(), &*Navic, 1, BarvaCesty);
    Okno_.Renderer.DrawFigures(Surface.Canvas(), Hra_->Data());
  }
  Okno_.L_AktualniKrok->setText(QString::number(Hra_->Krok()));
  Okno_.L_AktualniKrok->adjustSize();
  Surface.Canvas().Release();
  Okno_.DXD_Main->Present();
}

void TRizeniHry::OznamKonec() {
  const QString Text = Hra_->Stav() == TStavHry::Chycena
                           ? QStringLiteral("Chycena v kroku %1.").arg(Hra_->Krok())
                           : QStringLiteral("Dosazeno za %1 kroku (nejmene %2).")
                                 .arg(Hra_->Krok())
                                 .arg(Hra_->NejmeneKroku());
  platform::ApplicationMessageBox(Text, QStringLiteral("Konec hry"), platform::MB_OK);
}

}  // namespace orvela

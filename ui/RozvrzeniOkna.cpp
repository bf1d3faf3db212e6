#include "ui/RozvrzeniOkna.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <algorithm>

#include "render/Renderer.h"
#include "ui/Main.h"
#include "ui/PametOkna.h"
#include "ui/RadaOvladacu.h"
#include "ui/Vysledek.h"

namespace orvela {

namespace {

// The view's margins in the client area.
constexpr int ViewLeft = 8;
constexpr int ViewTop = 56;
constexpr int ViewRightMargin = TRozvrzeniOkna::ClientWidth - ViewLeft - VelikostPlochy;
constexpr int ViewBottomMargin = TRozvrzeniOkna::ClientHeight - ViewTop - VelikostPlochy;

}  // namespace

void TRozvrzeniOkna::UvodniVelikost() {
  // The window opens at the size that gives the client area its start-up size; it can be
  // resized, and the view follows.
  Okno_.resize(ClientWidth, ClientHeight + Okno_.MM_Main->sizeHint().height());
  Okno_.move(0, 0);
  FitToScreen();
}

void TRozvrzeniOkna::ClientResized() {
  if (Okno_.DXD_Main == nullptr) {
    return;
  }
  const QSize Client = Okno_.centralWidget()->size();
  Okno_.DXD_Main->setGeometry(ViewLeft, ViewTop,
                              std::max(1, Client.width() - ViewLeft - ViewRightMargin),
                              std::max(1, Client.height() - ViewTop - ViewBottomMargin));
  RozmistitOvladace(Client.width());
}

void TRozvrzeniOkna::RozmistitOvladace(int Sirka) {
  QSlider* const TB_Krok = Okno_.TB_Krok;
  QLabel* const L_Bunka = Okno_.L_Bunka;
  // The slider spans the width the view does; the buttons that do not fit go under "»".
  TB_Krok->setGeometry(TB_Krok->x(), TB_Krok->y(), std::max(1, Sirka - ViewLeft - ViewRightMargin),
                       TB_Krok->height());
  if (Okno_.RadaOvladacu != nullptr) {
    Okno_.RadaOvladacu->Rozmistit(Sirka);
  }
  if (L_Bunka != nullptr && !L_Bunka->text().isEmpty()) {
    ShowBunku(*L_Bunka, L_Bunka->text(), std::max(1, Sirka - MezeraVysledku - L_Bunka->x()));
  }
}

void TRozvrzeniOkna::ShowStav() {
  QStatusBar* const SB_Stav = Okno_.SB_Stav;
  if (SB_Stav == nullptr || Okno_.MM_Main == nullptr) {
    return;
  }
  // Shown only where the client area keeps at least its start-up height with it.
  const int Vyska =
      ClientHeight + Okno_.MM_Main->sizeHint().height() + SB_Stav->sizeHint().height();
  const bool Zobrazit = Okno_.height() >= Vyska;
  if (SB_Stav->isHidden() == Zobrazit) {
    SB_Stav->setVisible(Zobrazit);
  }
}

void TRozvrzeniOkna::FitToScreen() {
  const QScreen* Obrazovka = Okno_.screen();
  if (Obrazovka == nullptr) {
    return;
  }
  // The frame that the window system adds, known once the window is shown.
  const QRect Ramecek = Okno_.frameGeometry();
  const QRect Okno = Okno_.geometry();
  const QMargins Okraje(Okno.left() - Ramecek.left(), Okno.top() - Ramecek.top(),
                        Ramecek.right() - Okno.right(), Ramecek.bottom() - Okno.bottom());
  const QRect Misto = UmisteniOkna(Obrazovka->availableGeometry(), Okraje, Okno);
  if (Misto == Okno) {
    return;
  }
  // The client area's own geometry, its frame around it as UmisteniOkna placed it.
  Okno_.setGeometry(Misto);
}

void TRozvrzeniOkna::Event(QEvent::Type Druh) {
  // The window system tells the frame after the first showing; the window then fits again.
  if (Prizpusobeno_ && !RamecekZnam_ &&
      (Druh == QEvent::Move || Druh == QEvent::Resize || Druh == QEvent::WindowActivate) &&
      Okno_.frameGeometry() != Okno_.geometry()) {
    RamecekZnam_ = true;
    FitToScreen();
  }
}

bool TRozvrzeniOkna::PrvniZobrazeni() {
  if (Prizpusobeno_) {
    return false;
  }
  Prizpusobeno_ = true;
  return true;
}

void TRozvrzeniOkna::Umistit() {
  RamecekZnam_ = Okno_.frameGeometry() != Okno_.geometry();
  FitToScreen();
}

}  // namespace orvela

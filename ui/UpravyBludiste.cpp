/*
 * Carries out the main window's edits of the maze that work through the select tool, the
 * clipboard, the resize dialog and the undo history. Most commands first cancel the tool's ongoing
 * action, then ask the select tool for the edit, and turn a refused status into a warning through
 * WarnStav. A copied or cut block goes to the clipboard as text and as a picture, and pasting
 * parses the clipboard's text back into a block. The resize and the history window both go through
 * the document's undo steps.
 */
#include "ui/UpravyBludiste.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStringList>
#include <QUndoView>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <utility>

#include "maze/Cesta.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/QtObraz.h"
#include "render/Renderer.h"
#include "ui/Main.h"
#include "ui/Velikost.h"

namespace orvela {

namespace {

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, TF_Main::tr("Varovani"), platform::MB_ICONWARNING);
}

QString ToQString(const std::u16string& Text) {
  // The UTF-16 units are taken as QChars and copied into the QString.
  return QString(reinterpret_cast<const QChar*>(Text.data()), static_cast<qsizetype>(Text.size()));
}

// The block's picture as the view draws cells: white squares in black grid lines, walls red,
// other obstacles grey, the figures and the scouts' starts as black dots.
QImage ObrazekBloku(const TBlok& Blok) {
  // One extra pixel across and down closes the grid on the right and bottom: a 3 by 2 block is 3 *
  // VelikostBunky + 1 by 2 * VelikostBunky + 1 pixels.
  QImage Obraz(VelikostBunky * Blok.Sirka + 1, VelikostBunky * Blok.Vyska + 1,
               QImage::Format_RGB32);
  // The black fill is what shows between the cell squares as grid lines.
  Obraz.fill(Qt::black);
  QPainter P(&Obraz);
  for (int Y = 0; Y < Blok.Vyska; ++Y) {
    for (int X = 0; X < Blok.Sirka; ++X) {
      const char16_t C = Blok.Bunka(X, Y);
      const QColor Barva = C == u'.'   ? QColor(Qt::white)
                           : C == u'X' ? platform::QColorOf(BarvaZdi)
                                       : QColor(Qt::gray);
      P.fillRect(platform::QRectOf(CtverecBunky({X, Y})), Barva);
    }
  }
  const auto Tecka = [&P](TPoint C) {
    // A dot is the cell's square shrunk by 2 pixels on each side.
    P.fillRect(platform::QRectOf(CtverecBunky(C)).adjusted(2, 2, -2, -2), Qt::black);
  };
  if (Blok.SOrvelou) {
    Tecka(Blok.Orvela);
  }
  if (Blok.STelevizorem) {
    Tecka(Blok.Televizor);
  }
  for (const TZved& Z : Blok.Zvedove) {
    Tecka(Z.Pos);
  }
  return Obraz;
}

void PutOnClipboard(const TBlok& Blok) {
  // The clipboard takes ownership of the MIME data; offering text and picture together lets both
  // text and image programs accept the block.
  auto* Data = new QMimeData;
  Data->setText(ToQString(BlokToText(Blok)));
  Data->setImageData(ObrazekBloku(Blok));
  QGuiApplication::clipboard()->setMimeData(Data);
}

}  // namespace

void TUpravyBludiste::WarnStav(TStavUpravy Stav) {
  switch (Stav) {
    // A successful edit is silent, so callers may pass any status.
    case TStavUpravy::Hotovo:
      return;
    case TStavUpravy::Nevejde:
    // A block that is too big and a place outside the maze share one message; every other refusal
    // gets the generic one.
    case TStavUpravy::MimoBludiste:
      Warn(TF_Main::tr("Blok se sem nevejde!"));
      return;
    case TStavUpravy::ZvedNelzeUmistit:
      Warn(TF_Main::tr("Sem nelze zveda umistit!"));
      return;
    default:
      Warn(TF_Main::tr("Sem nelze objekt umistit!"));
      return;
  }
}

void TUpravyBludiste::Kopirovat() {
  TBlok Blok;
  // The clipboard changes only when Copy produced a block.
  if (Okno_.Nastroje->Vybrat()->Copy(Blok)) {
    PutOnClipboard(Blok);
  }
}

void TUpravyBludiste::Vyjmout() {
  TNastrojVybrat* Vybrat = Okno_.Nastroje->Vybrat();
  // The tool's ongoing action ends before the selection is read; without a selection nothing
  // happens.
  Okno_.Nastroje->Cancel();
  TBlok Blok;
  if (!Vybrat->Vyber()) {
    return;
  }
  const TStavUpravy Stav = Vybrat->Cut(Blok);
  // The clipboard is filled only after a successful cut, and WarnStav stays silent in that case.
  if (Stav == TStavUpravy::Hotovo) {
    PutOnClipboard(Blok);
  }
  WarnStav(Stav);
}

void TUpravyBludiste::Vlozit() {
  TNastrojVybrat* Vybrat = Okno_.Nastroje->Vybrat();
  TSpravceNastroju* Nastroje = Okno_.Nastroje;
  Nastroje->Cancel();
  const QString Text = QGuiApplication::clipboard()->text();
  TBlok Blok;
  // The QString's UTF-16 units become the rows that ParseBlok reads.
  const std::u16string Rows(reinterpret_cast<const char16_t*>(Text.utf16()),
                            static_cast<std::size_t>(Text.size()));
  if (ParseBlok(Rows, Blok) != TStavUpravy::Hotovo) {
    Warn(TF_Main::tr("Schranka neobsahuje blok bludiste."));
    return;
  }
  // The select tool becomes active, since it carries the block while it is placed.
  Okno_.PM_Vybrat->setChecked(true);
  // The block starts at the cursor, or at the selection's corner, and follows the pointer.
  TPoint Kde = Nastroje->Kurzor;
  // Without an active cursor the selection's corner is used; with neither, the cursor's stored
  // position stands.
  if (!Nastroje->KurzorAktivni && Vybrat->Vyber()) {
    Kde = {Vybrat->Vyber()->X, Vybrat->Vyber()->Y};
  }
  Vybrat->StartVkladani(std::move(Blok), Kde);
}

void TUpravyBludiste::Smazat() {
  Okno_.Nastroje->Cancel();
  WarnStav(Okno_.Nastroje->Vybrat()->Clear());
}

void TUpravyBludiste::Flip(bool Vodorovne) {
  Okno_.Nastroje->Cancel();
  WarnStav(Okno_.Nastroje->Vybrat()->Flip(Vodorovne));
}

void TUpravyBludiste::RotateDoprava() {
  Okno_.Nastroje->Cancel();
  const TStavUpravy Stav = Okno_.Nastroje->Vybrat()->Rotate();
  // A rotated selection that no longer fits gets its own message, and every other status goes to
  // WarnStav.
  if (Stav == TStavUpravy::Nevejde) {
    Warn(TF_Main::tr("Otoceny vyber se do bludiste nevejde!"));
    return;
  }
  WarnStav(Stav);
}

void TUpravyBludiste::Velikost() {
  Okno_.Nastroje->Cancel();
  TBludiste& B = Okno_.Dokument.Maze();
  // The dialog opens on the current size with the top-left anchor.
  TPoint Velikost{B.Sirka, B.Vyska};
  TKotva Kotva = TKotva::VlevoNahore;
  if (!Okno_.F_Velikost->ShowVelikost(Velikost, Kotva)) {
    return;
  }
  TZmenaObsahu Zmena;
  TVypadle Vypadle;
  switch (ResizeBludiste(B, Velikost, Kotva, &Zmena, &Vypadle)) {
    case TStavUpravy::Hotovo:
      break;
    case TStavUpravy::Vypadne: {
      QStringList Co;
      if (Vypadle.Orvela) {
        Co << QStringLiteral("Orvela");
      }
      if (Vypadle.Televizor) {
        Co << TF_Main::tr("televizor");
      }
      // Scouts are numbered from 1, so indices 0 and 2 give "zved 1, zved 3".
      for (const std::int32_t Z : Vypadle.Zvedove) {
        Co << TF_Main::tr("zved %1").arg(Z + 1);
      }
      Warn(TF_Main::tr("Mimo bludiste by zustal: %1").arg(Co.join(QStringLiteral(", "))));
      return;
    }
    default:
      Warn(TF_Main::tr("Neplatne rozmery!"));
      return;
  }
  // Only after a successful resize is the selection cleared and Zmena recorded as one undo step.
  Okno_.Nastroje->Vybrat()->SetVyber(std::nullopt);
  Okno_.Dokument.Zaznamenej(TF_Main::tr("Zmenit velikost bludiste"), std::move(Zmena));
}

void TUpravyBludiste::Historie() {
  QDialog*& F_Historie = Okno_.F_Historie;
  // The dialog is made once and kept in the window's F_Historie, with the window as parent; later
  // calls only show and raise it.
  if (F_Historie == nullptr) {
    F_Historie = new QDialog(&Okno_);
    F_Historie->setObjectName(QStringLiteral("F_Historie"));
    F_Historie->setWindowTitle(TF_Main::tr("Historie"));
    F_Historie->setModal(false);
    // The view lists the steps of Kroky, and clicking one moves the undo stack to that step; the
    // empty label names the state before any step.
    auto* View = new QUndoView(&Okno_.Dokument.Kroky, F_Historie);
    View->setObjectName(QStringLiteral("LV_Historie"));
    View->setEmptyLabel(TF_Main::tr("Puvodni stav"));
    auto* Layout = new QVBoxLayout(F_Historie);
    Layout->addWidget(View);
    F_Historie->resize(260, 320);
  }
  F_Historie->show();
  F_Historie->raise();
}

}  // namespace orvela

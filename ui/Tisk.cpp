/*
 * Turns a maze view into printable and exportable pictures and runs the print preview.
 * PodkladTisku gathers a page's content: the title, the scene's shapes, the patrol arrows and,
 * when asked for, the solution from ReseniKTisku. KresliStranu paints one page of it through
 * KresliTvary and KresliSipku, and Tiskni puts the scene's page and the solution's page on a
 * printer. TTisk owns the menu command and the "Vcetne reseni" option, and its preview asks the
 * window's Podklad callback for fresh content each time it repaints. VektorovyObrazek sends the
 * same shapes to SVG or PDF bytes instead of a printer.
 */
#include "ui/Tisk.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "maze/Krokovani.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Vektor.h"
#include "render/Renderer.h"

namespace orvela {

namespace {

// Only the red, green and blue parts are taken, so the colour is always opaque.
QColor Barva(platform::TBarva B) {
  return QColor(B.R, B.G, B.B);
}

// The shapes painted in the painter's frame, one pixel of the picture one unit.
void KresliTvary(QPainter& Painter, const platform::TObrazTvaru& Obraz) {
  // The background covers the whole picture first, so every shape lands on it.
  Painter.fillRect(QRectF(0, 0, Obraz.Sirka, Obraz.Vyska), Barva(Obraz.Pozadi));
  for (const platform::TTvar& Tvar : Obraz.Tvary) {
    QPainterPath Cesta;
    if (Tvar.Druh == platform::TTvar::TDruh::Plocha) {
      // All rectangles of one area shape go into a single path, which is filled with one call.
      for (const platform::TObdelnik& O : Tvar.Obdelniky) {
        Cesta.addRect(O.X, O.Y, O.Sirka, O.Vyska);
      }
      Painter.fillPath(Cesta, Barva(Tvar.Barva));
    } else {
      for (const platform::TCara& C : Tvar.Cary) {
        // Lines run along the middle of a pixel row or column: a line at Poloha 4 goes through
        // 4.5, so the one-unit pen covers exactly pixel 4, and the flat caps stop it at Od and Do
        // instead of half a unit past them.
        const double Stred = C.Poloha + 0.5;
        Cesta.moveTo(C.Svisla ? QPointF(Stred, C.Od) : QPointF(C.Od, Stred));
        Cesta.lineTo(C.Svisla ? QPointF(Stred, C.Do) : QPointF(C.Do, Stred));
      }
      QPen Pero(Barva(Tvar.Barva), 1.0, Qt::SolidLine, Qt::FlatCap);
      Painter.strokePath(Cesta, Pero);
    }
  }
}

// An arrow from the centre of cell Od towards the centre of cell Do, its head short of it.
void KresliSipku(QPainter& Painter, TPoint Od, TPoint Do) {
  const QPointF A(VelikostBunky * Od.X + 5.5, VelikostBunky * Od.Y + 5.5);
  const QPointF B(VelikostBunky * Do.X + 5.5, VelikostBunky * Do.Y + 5.5);
  const QLineF Cara(A, B);
  // A zero-length line, with Od equal to Do, has no direction, and Smer below would divide by its
  // zero length.
  if (Cara.length() <= 0) {
    return;
  }
  const QPointF Smer = (B - A) / Cara.length();
  const QPointF Napric(-Smer.y(), Smer.x());
  // The tip stops two units before B, and the head is a triangle reaching 2.5 units back and 1.5
  // to each side; for a rightward arrow Smer is (1, 0) and Napric (0, 1), so the back corners lie
  // at Hrot plus (-2.5, 1.5) and (-2.5, -1.5).
  const QPointF Hrot = B - 2 * Smer;
  Painter.drawLine(QLineF(A, Hrot));
  const QPointF Hlava[] = {Hrot, Hrot - 2.5 * Smer + 1.5 * Napric,
                           Hrot - 2.5 * Smer - 1.5 * Napric};
  Painter.drawPolygon(Hlava, 3);
}

}  // namespace

std::vector<std::pair<TPoint, TPoint>> SipkyTras(const TBludisteData& Data) {
  std::vector<std::pair<TPoint, TPoint>> Sipky;
  // Counts are clamped to the arrays' bounds, so a negative count reads nothing and an overlarge
  // one stops at MaxZvedu scouts or MaxTrasa moves.
  for (int S = 0; S < std::clamp(Data.PocetZvedu, 0, MaxZvedu); ++S) {
    const TZved& Zved = Data.Zvedove[S];
    TPoint Predchozi = Zved.Pos;
    for (int K = 0; K < std::clamp(Zved.DelkaTrasy, 0, MaxTrasa); ++K) {
      // A move that stays in place gives no arrow but still becomes the previous cell: from Pos
      // (1,1) along (1,1), (2,1), (2,1), (2,2) come the arrows (1,1) to (2,1) and (2,1) to (2,2).
      if (!(Zved.Trasa[K] == Predchozi)) {
        Sipky.emplace_back(Predchozi, Zved.Trasa[K]);
      }
      Predchozi = Zved.Trasa[K];
    }
  }
  return Sipky;
}

std::optional<platform::TObrazTvaru> ReseniKTisku(const TBludiste& B) {
  // The shared_ptr keeps the timeline alive until PopisSnimku has read it; a -1 from either search
  // means no way was found and leaves it null.
  std::shared_ptr<const TCasovaOsa> Osa;
  if (JsouHlidky(B)) {
    if (TBezpecnaCesta Cesta = B.FindBezpecnaCesta(); Cesta.Kroku != -1) {
      Osa = std::make_shared<TOsaBezpecne>(std::move(Cesta));
    }
  } else if (const TCesta Cesta = B.FindCesta(); Cesta.Delka != -1) {
    Osa = std::make_shared<TOsaCesty>(Cesta);
  }
  if (Osa == nullptr) {
    return std::nullopt;
  }
  TSnimky Snimky;
  Snimky.Orez = true;
  return PopisSnimku(B, Osa.get(), -1, Snimky);
}

TTiskovyPodklad PodkladTisku(const QString& FileName, const TBludisteData& Data,
                             const TCasovaOsa* Osa, std::int32_t Krok, bool Stopa,
                             const TBludiste* Reseni, bool Trasy) {
  TTiskovyPodklad Podklad;
  Podklad.Titulek = TitulekKTisku(FileName);
  TSnimky Snimky;
  Snimky.Orez = true;
  Snimky.Stopa = Stopa;
  Podklad.Scena = PopisSnimku(Data, Osa, Krok, Snimky);
  // Arrows come with Trasy, or whenever the timeline is the patrols' own, which is recognised by
  // its dynamic type.
  if (Trasy || dynamic_cast<const TOsaHlidek*>(Osa) != nullptr) {
    Podklad.Sipky = SipkyTras(Data);
  }
  // Without a maze for the solution, Reseni stays empty and Tiskni prints a single page.
  if (Reseni != nullptr) {
    Podklad.Reseni = ReseniKTisku(*Reseni);
  }
  return Podklad;
}

QString TitulekKTisku(const QString& FileName) {
  // Only the last path component is kept, so the title is the file's name with its extension and
  // without its folder.
  return FileName.isEmpty() ? TTisk::tr("Nove bludiste") : QFileInfo(FileName).fileName();
}

void KresliStranu(QPainter& Painter, const QRectF& Plocha, const QString& Titulek,
                  const platform::TObrazTvaru& Obraz,
                  const std::vector<std::pair<TPoint, TPoint>>& Sipky) {
  // Everything set below (font, transform, clip, pen, brush, antialiasing) is undone by restore,
  // so a second page starts from the same painter state.
  Painter.save();
  QFont Pismo = Painter.font();
  Pismo.setPointSizeF(14);
  Painter.setFont(Pismo);
  // The line height is measured on the painter's device, so on a high-resolution printer it is in
  // that printer's pixels, like Plocha.
  const double Radek = QFontMetricsF(Pismo, Painter.device()).height();
  const QRectF Nadpis(Plocha.left(), Plocha.top(), Plocha.width(), Radek);
  Painter.drawText(Nadpis, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, Titulek);
  // The picture begins a line and a half below the top, leaving half a line between the title and
  // the picture.
  const QRectF Obrazek = Plocha.adjusted(0, 1.5 * Radek, 0, 0);
  // An empty picture, or a page with no room left under the title, gets the title only.
  if (Obraz.Sirka > 0 && Obraz.Vyska > 0 && Obrazek.height() > 0) {
    // One scale across and down, so the cells stay square.
    const double Meritko = std::min(Obrazek.width() / Obraz.Sirka, Obrazek.height() / Obraz.Vyska);
    // Centred across and aligned to the top: with 1000 by 900 units free and a 100 by 100 picture,
    // the scale is min(10, 9) = 9, so the picture is 900 wide and shifted 50 to the right.
    Painter.translate(Obrazek.left() + (Obrazek.width() - Meritko * Obraz.Sirka) / 2,
                      Obrazek.top());
    Painter.scale(Meritko, Meritko);
    KresliTvary(Painter, Obraz);
    const QColor Namornicka(0, 0, 128);
    // Antialiasing is turned on only after the shapes are painted, so their grid stays sharp and
    // only the arrows are smoothed.
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Namornicka, 1.0, Qt::SolidLine, Qt::FlatCap));
    Painter.setBrush(Namornicka);
    // The clip is in picture units after the scale, so it keeps the arrows inside the picture.
    Painter.setClipRect(QRectF(0, 0, Obraz.Sirka, Obraz.Vyska));
    for (const auto& [Od, Do] : Sipky) {
      KresliSipku(Painter, Od, Do);
    }
  }
  Painter.restore();
}

int Tiskni(QPrinter& Printer, const TTiskovyPodklad& Podklad) {
  QPainter Painter;
  if (!Painter.begin(&Printer)) {
    return 0;
  }
  // On a printer the painter's origin is the paintable rectangle's corner, so that rectangle is
  // moved to start at 0, 0; its size is in device pixels at the printer's resolution.
  const QRectF Plocha =
      Printer.pageLayout()
          .paintRectPixels(Printer.resolution())
          .translated(-Printer.pageLayout().paintRectPixels(Printer.resolution()).topLeft());
  KresliStranu(Painter, Plocha, Podklad.Titulek, Podklad.Scena, Podklad.Sipky);
  int Stran = 1;
  if (Podklad.Reseni) {
    // The solution's page repeats the title with a suffix and draws no arrows.
    Printer.newPage();
    KresliStranu(Painter, Plocha, TTisk::tr("%1: reseni").arg(Podklad.Titulek), *Podklad.Reseni);
    ++Stran;
  }
  Painter.end();
  // One page, or two with a solution.
  return Stran;
}

std::optional<TVektorovyObrazek> VektorovyObrazek(const QString& FileName,
                                                  const TBludisteData& Data, const TCasovaOsa* Osa,
                                                  std::int32_t Krok, const TSnimky& Snimky) {
  // The extension is compared in lower case, so upper or mixed case counts too; any other
  // extension returns nothing before anything is drawn.
  const QString Pripona = QFileInfo(FileName).suffix().toLower();
  const bool Svg = Pripona == QLatin1String("svg");
  if (!Svg && Pripona != QLatin1String("pdf")) {
    return std::nullopt;
  }
  const platform::TObrazTvaru Tvary = PopisSnimku(Data, Osa, Krok, Snimky);
  TVektorovyObrazek Obrazek;
  Obrazek.Bytes =
      Svg ? platform::EncodeSvg(Tvary, Snimky.Meritko) : platform::EncodePdf(Tvary, Snimky.Meritko);
  // Empty bytes mean the encoder failed, and the reason names the format in capitals, as SVG or
  // PDF.
  if (Obrazek.Bytes.empty()) {
    Obrazek.Chyba = TTisk::tr("obraz nelze zakodovat do %1").arg(Pripona.toUpper());
  }
  return Obrazek;
}

TTisk::TTisk(QWidget& Okno, QMenu& Menu, std::function<TTiskovyPodklad(bool)> Podklad)
    : QObject(&Okno), Okno_(Okno), Podklad_(std::move(Podklad)) {
  setObjectName(QStringLiteral("Tisk"));
  Menu.addSeparator()->setObjectName(QStringLiteral("N_Tisk"));
  MI_Tisk = Menu.addAction(QString());
  MI_Tisk->setObjectName(QStringLiteral("MI_Tisk"));
  MI_Tisk->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Because the action is also added to the window, Ctrl+P works while the menu is closed.
  Okno.addAction(MI_Tisk);
  connect(MI_Tisk, &QAction::triggered, this, &TTisk::MI_TiskClick);
  // The solution option belongs to this object and to no menu, so it appears only in the preview's
  // toolbar and keeps its check between dialogs.
  MI_TiskReseni = new QAction(this);
  MI_TiskReseni->setObjectName(QStringLiteral("MI_TiskReseni"));
  MI_TiskReseni->setCheckable(true);
  // The menu item is created without text; the captions come from RetranslateUi.
  RetranslateUi();
}

void TTisk::RetranslateUi() {
  MI_Tisk->setText(tr("Tisk..."));
  MI_TiskReseni->setText(tr("Vcetne reseni"));
}

int TTisk::Tiskni(QPrinter& Printer) const {
  // Podklad_ is called each time the pages are drawn, so they show the view and the option as they
  // are at that moment.
  return orvela::Tiskni(Printer, Podklad_(MI_TiskReseni->isChecked()));
}

void TTisk::MI_TiskClick() {
  QPrinter Printer(QPrinter::HighResolution);
  // The document name needs only the title, so the content is asked for without the solution.
  Printer.setDocName(Podklad_(false).Titulek);
  QPrintPreviewDialog Dialog(&Printer, &Okno_);
  Dialog.setObjectName(QStringLiteral("PD_Tisk"));
  Dialog.setWindowTitle(tr("Tisk"));
  // The preview draws through this signal, and so does its print button, so every refresh and
  // every print builds the pages anew.
  connect(&Dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* Cil) { Tiskni(*Cil); });
  // The option in the preview's own toolbar; the preview follows it at once.
  if (auto* Lista = Dialog.findChild<QToolBar*>()) {
    Lista->addSeparator();
    Lista->addAction(MI_TiskReseni);
  }
  auto* Nahled = Dialog.findChild<QPrintPreviewWidget*>();
  // Toggling the option refreshes the preview, which emits paintRequested and so draws with or
  // without the solution's page.
  const QMetaObject::Connection Zmena =
      connect(MI_TiskReseni, &QAction::toggled, &Dialog, [Nahled] {
        if (Nahled != nullptr) {
          Nahled->updatePreview();
        }
      });
  Dialog.exec();
  // MI_TiskReseni outlives the dialog, so its connection to this dialog's preview is removed once
  // the dialog closes.
  disconnect(Zmena);
}

}  // namespace orvela

// "Soubor" > "Tisk..." (Ctrl+P): the maze printed through Qt's print preview, one page of the
// picture the view shows (the current result at its step, the scouts' patrols when they are
// shown), scaled to the page with its cells square, its file name above; with "Vcetne reseni"
// the solution on a second page. The pages draw the scene's shapes (render/Tvary.h), so they
// print without steps at any size. Printing to a PDF file goes through the same dialog. And the
// same shapes as the vector files that "Exportovat obrazek..." writes.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Tvary.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"

class QAction;
class QImage;
class QMenu;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace orvela {

// What the pages show: the title above each, the scene, and the solution when it is asked for
// and there is one.
struct TTiskovyPodklad {
  QString Titulek;
  platform::TObrazTvaru Scena;
  // The scouts' routes over the scene when it shows their patrols: an arrow from each cell of a
  // route to the next.
  std::vector<std::pair<TPoint, TPoint>> Sipky;
  std::optional<platform::TObrazTvaru> Reseni;
};

// The arrows of the scouts' routes of Data: for each scout, from its start along its moves, one
// from each cell to the next different one.
std::vector<std::pair<TPoint, TPoint>> SipkyTras(const TBludisteData& Data);

// The solution of B as shapes over its maze, cut to its drawn area: the way past the scouts when
// the maze has scouts, the shortest path otherwise; none when the search finds none.
std::optional<platform::TObrazTvaru> ReseniKTisku(const TBludiste& B);

// The pages of the view's picture: Data with Osa (null: none) at step Krok, with the trail when
// Stopa; titled after FileName; with Reseni (null: none asked for) its solution. The scouts'
// routes have arrows while the patrols are shown, or always with Trasy ("Trasy zvedu").
TTiskovyPodklad PodkladTisku(const QString& FileName, const TBludisteData& Data,
                             const TCasovaOsa* Osa, std::int32_t Krok, bool Stopa,
                             const TBludiste* Reseni, bool Trasy = false);

// The title of the maze of FileName: its file name, "Nove bludiste" for a maze without a file.
QString TitulekKTisku(const QString& FileName);

// Draws Obraz in Plocha: Titulek on a line at the top, under it the picture as large as fits,
// its pixels square, centred across, and over it Sipky in navy blue.
void KresliStranu(QPainter& Painter, const QRectF& Plocha, const QString& Titulek,
                  const platform::TObrazTvaru& Obraz,
                  const std::vector<std::pair<TPoint, TPoint>>& Sipky = {});

// Prints Podklad on Printer: the scene's page, then the solution's when there is one. The
// number of pages printed; 0 when the printer could not start.
int Tiskni(QPrinter& Printer, const TTiskovyPodklad& Podklad);

// The view's picture (Data with Osa at step Krok, drawn as Snimky says) as the vector file that
// FileName's extension names, .svg or .pdf in any case: its bytes, or, when they could not be
// encoded, empty bytes and the reason. Nothing for any other name. The shapes are orvela-cli
// render's (--crop, --scale, --routes).
struct TVektorovyObrazek {
  std::string Bytes;
  QString Chyba;
};
std::optional<TVektorovyObrazek> VektorovyObrazek(const QString& FileName,
                                                  const TBludisteData& Data, const TCasovaOsa* Osa,
                                                  std::int32_t Krok, const TSnimky& Snimky);

// The print command of a window: its menu items and its preview dialog.
class TTisk : public QObject {
  Q_OBJECT
 public:
  // Adds "Tisk..." (Ctrl+P) to Menu, after its items. Podklad gives the pages' content when they
  // are drawn, with the solution when its argument is true.
  TTisk(QWidget& Okno, QMenu& Menu, std::function<TTiskovyPodklad(bool)> Podklad);

  QAction* MI_Tisk = nullptr;
  // "Vcetne reseni", in the preview's toolbar: the solution on a second page. Kept between
  // dialogs.
  QAction* MI_TiskReseni = nullptr;

  // Shows the print preview, modally; its own buttons print or close it.
  void MI_TiskClick();
  // The pages as the preview shows them, printed on Printer.
  int Tiskni(QPrinter& Printer) const;
  // The captions again, in the language of the moment (the window calls it at a change).
  void RetranslateUi();

 private:
  QWidget& Okno_;
  std::function<TTiskovyPodklad(bool)> Podklad_;
};

}  // namespace orvela

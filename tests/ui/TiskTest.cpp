// Printing and the vector pictures of the window: "Exportovat obrazek..." writes SVG and PDF by
// the chosen name's extension, the SVG rasterised by librsvg giving the view's pixels;
// "Soubor" > "Tisk..." shows the print preview with its "Vcetne reseni" option, and prints one
// page, or two with the solution, to a PDF file; a page shows the maze with its cells square.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>

#include "platform/graphics/Tvary.h"
#include "render/Tvary.h"
#include "tests/ui/MainFixture.h"
#include "ui/Tisk.h"

namespace ui_test {
namespace {

class TiskTest : public MainWindowTest {
 protected:
  QByteArray Read(const QString& Name) {
    QFile F(Dir.filePath(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  }
  // The pages of a PDF file that Qt wrote.
  int Stran(const QString& Name) {
    const QString Text = QString::fromLatin1(Read(Name));
    return static_cast<int>(Text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
  }
  QTemporaryDir Dir;
};

// The pixel (X, Y) of Obraz lies on an edge: its 3 x 3 neighbourhood holds more than one colour.
bool NaHrane(const QImage& Obraz, int X, int Y) {
  for (int DY = -1; DY <= 1; ++DY) {
    for (int DX = -1; DX <= 1; ++DX) {
      const QPoint P(X + DX, Y + DY);
      if (Obraz.rect().contains(P) && Obraz.pixel(P) != Obraz.pixel(X, Y)) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(TiskTest, ExportWritesSvgAndPdfByTheExtensionTheSvgGivingTheViewsPixels) {
  MakeCorridor();
  Click(Main.B_FindCesta);
  Main.MI_StepForward->trigger();
  Main.MI_StepForward->trigger();
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("krok.SVG")));
  Main.MI_Export->trigger();
  const QByteArray Svg = Read(QStringLiteral("krok.SVG"));
  ASSERT_TRUE(Svg.startsWith("<?xml")) << Svg.left(60).toStdString();
  EXPECT_TRUE(Svg.contains("width=\"820px\" height=\"820px\""));

  const QString Png = Dir.filePath(QStringLiteral("ze_svg.png"));
  const std::string Prikaz = std::string(ORVELA_RSVG) + " --background-color=white -o '" +
                             Png.toStdString() + "' '" +
                             Dir.filePath(QStringLiteral("krok.SVG")).toStdString() + "'";
  ASSERT_EQ(std::system(Prikaz.c_str()), 0);
  const QImage Nakresleny = QImage(Png).convertToFormat(QImage::Format_RGB32);
  const QImage& Pohled = Back();
  ASSERT_EQ(Nakresleny.size(), Pohled.size());
  int Jinde = 0;
  for (int Y = 0; Y < Pohled.height(); ++Y) {
    for (int X = 0; X < Pohled.width(); ++X) {
      if ((Nakresleny.pixel(X, Y) & 0xFFFFFF) != (Pohled.pixel(X, Y) & 0xFFFFFF) &&
          !NaHrane(Pohled, X, Y)) {
        ++Jinde;
      }
    }
  }
  EXPECT_EQ(Jinde, 0);
  // The step's cell is in the picture: aqua at step 1's cell.
  EXPECT_EQ(Nakresleny.pixel(Centre(CorridorStep(1))) & 0xFFFFFF, AquaPx);

  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("krok.pdf")));
  Main.MI_Export->trigger();
  const QByteArray Pdf = Read(QStringLiteral("krok.pdf"));
  EXPECT_TRUE(Pdf.startsWith("%PDF-"));
  EXPECT_TRUE(Pdf.contains("/MediaBox [ 0 0 615 615 ]")) << "820 pixels, 3/4 of a point each";
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(TiskTest, PrintsToAPdfFileOnePageOrTwoWithTheSolution) {
  MakeCorridor();
  Click(Main.B_FindCesta);
  struct TPripad {
    const char* Soubor;
    bool Reseni;
    int Stran;
  };
  for (const TPripad& P : {TPripad{"bez.pdf", false, 1}, TPripad{"s_resenim.pdf", true, 2}}) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Dir.filePath(QString::fromLatin1(P.Soubor)));
    Main.Tisk->MI_TiskReseni->setChecked(P.Reseni);
    EXPECT_EQ(Main.Tisk->Tiskni(Printer), P.Stran) << P.Soubor;
    EXPECT_TRUE(Read(QString::fromLatin1(P.Soubor)).startsWith("%PDF-"));
    EXPECT_EQ(Stran(QString::fromLatin1(P.Soubor)), P.Stran) << P.Soubor;
  }

  // A maze without a way to the television has no solution to print: one page.
  MakeMaze({"&X#"});
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Dir.filePath(QStringLiteral("bez_cesty.pdf")));
  Main.Tisk->MI_TiskReseni->setChecked(true);
  EXPECT_EQ(Main.Tisk->Tiskni(Printer), 1);
  EXPECT_EQ(Stran(QStringLiteral("bez_cesty.pdf")), 1);
}

TEST_F(TiskTest, PrintItemShowsThePreviewWithTheSolutionOption) {
  EXPECT_EQ(Main.Tisk->MI_Tisk->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(Main.Soubor1->actions().back(), Main.Tisk->MI_Tisk);
  bool Videno = false;
  bool MaVolbu = false;
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (Dialog == nullptr) {
      return;
    }
    Videno = true;
    const QToolBar* Lista = Dialog->findChild<QToolBar*>();
    MaVolbu = Lista != nullptr && Lista->actions().contains(Main.Tisk->MI_TiskReseni);
    Main.Tisk->MI_TiskReseni->setChecked(true);  // the preview follows without closing
    Dialog->reject();
  });
  // A fail-safe: a dialog that did not close is closed, so the test ends.
  QTimer::singleShot(5000, [] {
    if (QWidget* W = QApplication::activeModalWidget()) {
      W->close();
    }
  });
  Main.Tisk->MI_Tisk->trigger();
  EXPECT_TRUE(Videno);
  EXPECT_TRUE(MaVolbu);
  EXPECT_TRUE(Main.Tisk->MI_TiskReseni->isChecked()) << "kept for the next print";
}

TEST_F(TiskTest, PageShowsTheMazeScaledWithSquareCellsUnderItsTitle) {
  // 5 x 3 cells: 51 x 31 pixels, walls at each corner of the picture but the figures'.
  MakeMaze({"&XXXX", "XXXXX", "XXXX#"});
  const platform::TObrazTvaru Scena = [&] {
    platform::TObrazTvaru S = orvela::PopisScenu(Maze(), nullptr, -1, false);
    platform::Orizni(S, 51, 31);
    return S;
  }();
  QImage Stranka(1000, 900, QImage::Format_RGB32);
  Stranka.fill(Qt::white);
  QPainter Painter(&Stranka);
  orvela::KresliStranu(Painter, QRectF(0, 0, 1000, 900), QStringLiteral("chodba.bludiste"), Scena);
  Painter.end();
  // The picture's rows are those mostly drawn; the title's pixels lie above the first of them.
  QRect Obrazek;
  QRect Nadpis;
  for (int Y = 0; Y < Stranka.height(); ++Y) {
    QRect Radek;
    for (int X = 0; X < Stranka.width(); ++X) {
      if ((Stranka.pixel(X, Y) & 0xFFFFFF) != WhitePx) {
        Radek |= QRect(X, Y, 1, 1);
      }
    }
    if (Radek.width() > Stranka.width() / 2) {
      Obrazek |= Radek;
    } else if (Obrazek.isNull()) {
      Nadpis |= Radek;
    }
  }
  ASSERT_FALSE(Nadpis.isNull()) << "the title is drawn";
  ASSERT_FALSE(Obrazek.isNull());
  EXPECT_LT(Nadpis.bottom(), Obrazek.top());
  // The page is wider than the picture's proportion: the whole width is taken, 1000 / 51 page
  // pixels a picture pixel, and the height in the same scale.
  const double Meritko = 1000.0 / 51;
  EXPECT_NEAR(Obrazek.width(), 51 * Meritko, 1.5);
  EXPECT_NEAR(Obrazek.height(), 31 * Meritko, 1.5);
  // A cell: its red square 9 picture pixels wide and high.
  int Cervenych = 0;
  for (int X = 0; X < Stranka.width(); ++X) {
    Cervenych += (Stranka.pixel(X, Obrazek.top() + qRound(15 * Meritko)) & 0xFFFFFF) == RedPx;
  }
  int CervenychDolu = 0;
  for (int Y = 0; Y < Stranka.height(); ++Y) {
    CervenychDolu += (Stranka.pixel(qRound(25 * Meritko), Y) & 0xFFFFFF) == RedPx;
  }
  EXPECT_NEAR(Cervenych, 5 * 9 * Meritko, 5 * 1.5) << "row 1: five walls";
  EXPECT_NEAR(CervenychDolu, 3 * 9 * Meritko, 3 * 1.5) << "column 2: three walls";
}

TEST_F(TiskTest, ShownPatrolsPrintWithArrowsAlongTheScoutsRoutes) {
  MakePatrol();
  using TSipky = std::vector<std::pair<orvela::TPoint, orvela::TPoint>>;
  // ">>v" from (1, 1); none for the scout without moves; ">^v" from (5, 0), out of the maze.
  EXPECT_EQ(orvela::SipkyTras(Maze()), (TSipky{{{1, 1}, {2, 1}},
                                               {{2, 1}, {3, 1}},
                                               {{3, 1}, {3, 2}},
                                               {{5, 0}, {6, 0}},
                                               {{6, 0}, {6, -1}},
                                               {{6, -1}, {6, 0}}}));
  const auto Podklad = [&] {
    return orvela::PodkladTisku(QString(), Main.Pohled->Zobrazeni().Data, Main.OsaPohledu(),
                                Main.RizeniKroku.Krok(), false, nullptr);
  };
  Click(Main.B_Paint);
  EXPECT_TRUE(Podklad().Sipky.empty()) << "no patrols shown";
  // With "Trasy zvedu" the routes have their arrows over the bare maze too, as the window's
  // print asks for them.
  Main.MI_TrasyZvedu->trigger();
  ASSERT_TRUE(Main.MI_TrasyZvedu->isChecked());
  EXPECT_EQ(orvela::PodkladTisku(QString(), Main.Pohled->Zobrazeni().Data, Main.OsaPohledu(),
                                 Main.RizeniKroku.Krok(), false, nullptr, true)
                .Sipky,
            orvela::SipkyTras(Main.Pohled->Zobrazeni().Data));
  Main.MI_TrasyZvedu->trigger();
  Click(Main.B_FindCesta);
  const orvela::TTiskovyPodklad Hlidky = Podklad();
  EXPECT_EQ(Hlidky.Sipky, orvela::SipkyTras(Main.Pohled->Zobrazeni().Data));

  // Drawn in navy blue over the page; none without arrows.
  const auto Namornickych = [&](const TSipky& Sipky) {
    QImage Stranka(800, 800, QImage::Format_RGB32);
    Stranka.fill(Qt::white);
    QPainter Painter(&Stranka);
    orvela::KresliStranu(Painter, QRectF(0, 0, 800, 800), Hlidky.Titulek, Hlidky.Scena, Sipky);
    Painter.end();
    int Pocet = 0;
    for (int Y = 0; Y < Stranka.height(); ++Y) {
      for (int X = 0; X < Stranka.width(); ++X) {
        const QRgb P = Stranka.pixel(X, Y);
        Pocet += qBlue(P) > 90 && qRed(P) < 40 && qGreen(P) < 40;
      }
    }
    return Pocet;
  };
  ASSERT_FALSE(Hlidky.Sipky.empty());
  EXPECT_GT(Namornickych(Hlidky.Sipky), 100);
  EXPECT_EQ(Namornickych({}), 0);
}

// "Vykreslit" leaves the maze alone in the view while the steps keep the path's timeline; the
// vector picture shows what the view shows.
TEST_F(TiskTest, AfterARedrawTheVectorPictureShowsTheMazeAloneAsTheViewDoes) {
  MakeCorridor();
  const QByteArray Azurova = "fill:rgb(0%,100%,100%)";
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.OsaPohledu(), Main.RizeniKroku.Osa());
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("cesta.svg")));
  Main.MI_Export->trigger();
  EXPECT_TRUE(Read(QStringLiteral("cesta.svg")).contains(Azurova));

  Click(Main.B_Paint);
  ASSERT_NE(Main.RizeniKroku.Osa(), nullptr);
  EXPECT_EQ(Main.OsaPohledu(), nullptr);
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("bludiste.svg")));
  Main.MI_Export->trigger();
  const QByteArray Svg = Read(QStringLiteral("bludiste.svg"));
  ASSERT_TRUE(Svg.startsWith("<?xml"));
  EXPECT_FALSE(Svg.contains(Azurova));
}

TEST_F(TiskTest, TitleIsTheFileNameOrANewMazesName) {
  EXPECT_EQ(orvela::TitulekKTisku(QStringLiteral("/tmp/a/chodba.bludiste")),
            QStringLiteral("chodba.bludiste"));
  EXPECT_EQ(orvela::TitulekKTisku(QString()), QStringLiteral("Nove bludiste"));
}

}  // namespace
}  // namespace ui_test

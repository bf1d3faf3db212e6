// Long random sequences of the window's commands, tools, steps, game moves, undo and redo. After
// each: the presented picture is the scene drawn afresh from the document and the view's mode,
// with the current tool's preview over it and nothing else; the snapshot is the document's maze;
// the step label tells the step controller's step; and the document is unsaved whenever the
// maze's file bytes differ from the bytes last saved, and otherwise only off the saved step.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <string>

#include "platform/graphics/Surface.h"
#include "platform/widgets/QtObraz.h"
#include "tests/ui/MainFixture.h"
#include "ui/Hra.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// The test parameter is the random seed; Los and Ulozene, the bytes of the last save, are shared
// between Krok and Souhlasi.
class NahodnyTest : public MainWindowTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Both ends are inclusive: Nahodne(0, 13) yields one of 14 values.
  int Nahodne(int Od, int Do) { return std::uniform_int_distribution<int>(Od, Do)(Los); }
  TPoint Bunka() {
    const orvela::TBludiste& B = Maze();
    // The range runs from -1 to Sirka and Vyska, one past each edge, so drags can start or end off
    // the maze.
    return {Nahodne(-1, B.Sirka), Nahodne(-1, B.Vyska)};
  }
  void Tah(TPoint A, TPoint B, Qt::MouseButton Tlacitko) {
    // Press, move and release at cell centres make one drag; for cell (-1, -1) the centre is (-5,
    // -5), outside the widget.
    QTest::mousePress(Main.DXD_Main, Tlacitko, Qt::NoModifier, Centre(A));
    QTest::mouseMove(Main.DXD_Main, Centre(B));
    QTest::mouseRelease(Main.DXD_Main, Tlacitko, Qt::NoModifier, Centre(B));
  }
  bool Hraje() const { return Main.RizeniHry->Bezi(); }

  // One random command; its name for the failure message.
  std::string Krok() {
    QAction* const Nastroje[] = {Main.PM_DrawZed,        Main.PM_DrawVolno,  Main.PM_PlaceOrvela,
                                 Main.PM_PlaceTelevizor, Main.PM_RemoveZved, Main.PM_DrawCara,
                                 Main.PM_DrawObdelnik,   Main.PM_Vyplnit,    Main.PM_Vybrat};
    QAction* const Hledani[] = {Main.MI_FindCesta,    Main.MI_FindBezpecnaCesta,
                                Main.MI_FindPrekazky, Main.MI_FindSireni,
                                Main.MI_FindDosah,    Main.MI_ShowNebezpeci};
    QAction* const Vyber[] = {Main.PM_Smazat, Main.PM_FlipVodorovne, Main.PM_FlipSvisle,
                              Main.PM_RotateDoprava};
    // Of 14 equally likely values, tools and searches each take two; value 13 goes to default,
    // which splits between painting and the whole timeline.
    switch (Nahodne(0, 13)) {
      case 0:
      case 1: {
        // std::size gives the count, so 9 tools yield indexes 0..8.
        QAction* N = Nastroje[Nahodne(0, std::size(Nastroje) - 1)];
        N->trigger();
        // The right button comes one time in four.
        const Qt::MouseButton Tlacitko = Nahodne(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
        Tah(Bunka(), Bunka(), Tlacitko);
        return "tool " + N->objectName().toStdString();
      }
      case 2:
      case 3: {
        QAction* H = Hledani[Nahodne(0, std::size(Hledani) - 1)];
        H->trigger();
        return H->objectName().toStdString();
      }
      case 4:
        Main.B_Vpred->click();
        return "Vpred";
      case 5:
        Main.B_Vzad->click();
        return "Vzad";
      case 6:
        if (Main.TB_Krok->isEnabled()) {
          // A disabled slider is left alone, but the command is still named in the history.
          Main.TB_Krok->setValue(Nahodne(Main.TB_Krok->minimum(), Main.TB_Krok->maximum()));
        }
        return "slider";
      case 7:
        Main.PM_Undo->trigger();
        return "Zpet";
      case 8:
        Main.PM_Redo->trigger();
        return "Znovu";
      case 9:
        Main.MI_Hrat->trigger();
        return "Hrat";
      case 10: {
        // Outside a game this case toggles the trail instead of sending keys.
        if (!Hraje()) {
          Main.MI_Stopa->trigger();
          return "Stopa";
        }
        const Qt::Key Klavesy[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                   Qt::Key_Down, Qt::Key_Space, Qt::Key_Backspace};
        // Sends 1 to 4 keys, each picked at random from the six.
        for (int I = Nahodne(1, 4); I > 0; --I) {
          QTest::keyClick(Main.DXD_Main, Klavesy[Nahodne(0, std::size(Klavesy) - 1)]);
        }
        return "game keys";
      }
      case 11: {
        QAction* V = Vyber[Nahodne(0, std::size(Vyber) - 1)];
        V->trigger();
        return V->objectName().toStdString();
      }
      case 12:
        Main.MI_Save->trigger();
        // The bytes are recorded right after saving, so later checks treat them as the saved
        // content.
        Ulozene = Maze().SaveToBytes();
        return "Ulozit";
      default:
        if (Nahodne(0, 1) == 0) {
          Main.B_Paint->click();
          return "Vykreslit";
        }
        Main.MI_WholeTimeline->trigger();
        return "Cely prubeh";
    }
  }

  ::testing::AssertionResult Souhlasi() {
    platform::TDirectDrawSurface Znovu(orvela::VelikostPlochy, orvela::VelikostPlochy);
    // The snapshot and step-label checks run only while no game is running.
    if (!Hraje()) {
      orvela::TBludisteData Dokument;
      Maze().GetData(Dokument);
      if (!orvela::StejnyObsah(Dokument, Main.Pohled->Zobrazeni().Data)) {
        return ::testing::AssertionFailure() << "the snapshot is not the document's maze";
      }
      if (Main.L_AktualniKrok->text() != QString::number(Main.RizeniKroku.Krok())) {
        return ::testing::AssertionFailure()
               << "step label " << Main.L_AktualniKrok->text().toStdString() << ", step "
               << Main.RizeniKroku.Krok();
      }
    }
    // The scene is redrawn from scratch on a fresh surface and released before its pixels are
    // copied; the tool preview goes over it only outside a game.
    Main.Pohled->DrawScena(Znovu);
    Znovu.Canvas().Release();
    QImage Ocekavany = platform::WrapImage(Znovu.Image()).copy();
    if (!Hraje()) {
      Main.Nastroje->DrawNahled(Ocekavany);
    }
    if (Main.DXD_Main->Surface().Canvas().Holding()) {
      return ::testing::AssertionFailure() << "the canvas is held";
    }
    // Wrapped without a copy, so it shows the window's surface as it is now.
    const QImage Ukazany = platform::WrapImage(Main.DXD_Main->Surface().Image());
    if (Ukazany != Ocekavany) {
      int Ruznych = 0;
      std::string Prvni;
      for (int Y = 0; Y < Ukazany.height(); ++Y) {
        for (int X = 0; X < Ukazany.width(); ++X) {
          // The post-increment is zero only for the first differing pixel, so Prvni keeps the
          // first in row order while Ruznych counts them all.
          if (Ukazany.pixel(X, Y) != Ocekavany.pixel(X, Y) && Ruznych++ == 0) {
            Prvni = std::to_string(X) + ", " + std::to_string(Y);
          }
        }
      }
      return ::testing::AssertionFailure()
             << "the presented picture is not the scene afresh: " << Ruznych
             << " pixels differ, the first at " << Prvni << "; mode "
             << static_cast<int>(Main.Pohled->Rezim()) << ", step " << Main.RizeniKroku.Krok();
    }
    // Compared with the fresh scene before the preview was added, so the exported scene must not
    // contain the tool preview.
    if (Main.Pohled->Scena() != Znovu.Image()) {
      return ::testing::AssertionFailure() << "the scene to export is not the scene afresh";
    }
    // Different bytes are always unsaved work; the same bytes are unsaved only when steps led
    // away from the saved step and back to its content (the undo stack off its clean index).
    const bool Ruzne = Maze().SaveToBytes() != Ulozene;
    const bool Neulozeno = Main.Dokument.Neulozeno();
    // Example: bytes equal to the saved ones but the undo stack off its clean index still requires
    // the document to be unsaved.
    if (Neulozeno != (Ruzne || !Main.Dokument.Kroky.isClean())) {
      return ::testing::AssertionFailure() << "unsaved " << Neulozeno << ", bytes differ " << Ruzne
                                           << ", clean " << Main.Dokument.Kroky.isClean();
    }
    // With a file the title names it and shows the unsaved state through its placeholder.
    const bool Titulek = (Main.Dokument.FileName.isEmpty() || !Main.Dokument.Pojmenovany)
                             ? (Main.windowTitle() == QStringLiteral("Orvela*")) == Neulozeno
                             : Main.windowTitle().endsWith(QStringLiteral("[*] \u2014 Orvela")) &&
                                   Main.isWindowModified() == Neulozeno;
    if (!Titulek) {
      return ::testing::AssertionFailure() << "title " << Main.windowTitle().toStdString()
                                           << ", modified " << Main.isWindowModified();
    }
    return ::testing::AssertionSuccess();
  }

  std::mt19937 Los;
  std::string Ulozene;
};

TEST_P(NahodnyTest, EveryPictureIsTheSceneAfreshAndUnsavedIsDifferentBytes) {
  // The seed is set before any random draw, so each parameter replays the same sequence of
  // commands.
  Los.seed(GetParam());
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  // Working on a copy of the example in a temporary folder keeps saves away from the example file.
  const QString Soubor = Slozka.filePath(QStringLiteral("a.txt"));
  {
    QFile Vzor(QStringLiteral(ORVELA_EXAMPLES "/scouts.txt"));
    ASSERT_TRUE(Vzor.open(QIODevice::ReadOnly));
    QFile Kopie(Soubor);
    ASSERT_TRUE(Kopie.open(QIODevice::WriteOnly));
    Kopie.write(Vzor.readAll());
  }
  // The open dialog takes the queued path; no message box may appear while the file loads.
  Dialogs.OpenAnswers.push_back(Soubor);
  Main.MI_Open->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  // The loaded maze's bytes become the baseline, so the document should start as saved.
  Ulozene = Maze().SaveToBytes();
  ASSERT_TRUE(Souhlasi());
  std::string Historie;
  for (int I = 0; I < 300; ++I) {
    // The history of command names goes into each failure message, so with the seed a failing run
    // can be replayed.
    Historie += Krok() + "; ";
    ASSERT_TRUE(Souhlasi()) << "after " << I + 1 << " commands: " << Historie;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, NahodnyTest, ::testing::Values(1u, 2u, 3u, 19u));

}  // namespace
}  // namespace ui_test

// The view's one owner of the picture: the overlays (a selection, the keyboard cursor, a tool's
// preview) show in the view and never reach an exported picture, which is pixel for pixel what
// orvela-cli render writes and byte for byte what animate writes for the same maze, timeline and
// step; and "Otevrit" of another maze leaves nothing of the previous maze's results in the labels.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "platform/widgets/QtObraz.h"
#include "tests/ui/CliProces.h"
#include "tests/ui/MainFixture.h"
#include "ui/MoznostiExportu.h"
#include "ui/Vysledek.h"

namespace ui_test {
namespace {

using orvela::TF_Main;
using orvela::TPoint;

// What shows over the scene when the picture is exported.
enum class TPrekryv { Vyber, Kurzor, Nahled, VyberAKurzor };

struct TExport {
  const char* Nazev;
  const char* Soubor;
  QStringList Volby;  // orvela-cli render's options for the same timeline and step
  QAction* TF_Main::*Hledani;
  int Vpred;  // "Vpred" presses after the search
  TPrekryv Prekryv;
};

void PrintTo(const TExport& E, std::ostream* Out) {
  *Out << E.Nazev;
}

std::vector<TExport> Exporty() {
  struct TObraz {
    const char* Nazev;
    const char* Soubor;
    QStringList Volby;
    QAction* TF_Main::*Hledani;
    int Vpred;
  };
  const TObraz Obrazy[] = {
      {"scouts_step3", "scouts.txt", {"--step", "3"}, &TF_Main::MI_FindCesta, 4},
      {"small_path", "small.txt", {"--path"}, &TF_Main::MI_FindCesta, 0},
      {"scouts_safe_step8",
       "scouts.txt",
       {"--safe", "--step", "8"},
       &TF_Main::MI_FindBezpecnaCesta,
       9},
  };
  const std::pair<const char*, TPrekryv> Prekryvy[] = {
      {"selection", TPrekryv::Vyber},
      {"cursor", TPrekryv::Kurzor},
      {"preview", TPrekryv::Nahled},
      {"selection_cursor", TPrekryv::VyberAKurzor},
  };
  static std::vector<std::string> Nazvy;
  std::vector<TExport> E;
  for (const TObraz& O : Obrazy) {
    for (const auto& [Jmeno, Prekryv] : Prekryvy) {
      Nazvy.push_back(std::string(O.Nazev) + "_" + Jmeno);
    }
  }
  std::size_t I = 0;
  for (const TObraz& O : Obrazy) {
    for (const auto& [Jmeno, Prekryv] : Prekryvy) {
      E.push_back({Nazvy[I++].c_str(), O.Soubor, O.Volby, O.Hledani, O.Vpred, Prekryv});
    }
  }
  return E;
}

class ExportTest : public MainWindowTest {
 protected:
  static QString Example(const char* Soubor) {
    return QStringLiteral(ORVELA_EXAMPLES "/") + QString::fromLatin1(Soubor);
  }
  void Open(const QString& Name) {
    Dialogs.OpenAnswers.push_back(Name);
    Main.MI_Open->trigger();
  }
  void FocusView() {
    Main.show();
    Main.activateWindow();
    Main.DXD_Main->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.DXD_Main->hasFocus(); }));
  }
  // The pixels in which two pictures of one size differ.
  static int Ruzne(const QImage& A, const QImage& B) { return DifferingPixels(A, B); }
  QTemporaryDir Slozka;
};

class ExportPrekryvTest : public ExportTest, public ::testing::WithParamInterface<TExport> {};

TEST_P(ExportPrekryvTest, TheExportedPictureIsTheToolsWithoutTheOverlays) {
  const TExport& E = GetParam();
  ASSERT_TRUE(Slozka.isValid());
  const QString Cesta = Slozka.filePath(QStringLiteral("cli.png"));
  ASSERT_EQ(
      RunCli(QStringList{QStringLiteral("render"), Example(E.Soubor), QStringLiteral("-o"), Cesta}
             << E.Volby),
      0);
  const QByteArray Nastroj = ReadBytes(Cesta);
  ASSERT_FALSE(Nastroj.isEmpty());

  Open(Example(E.Soubor));
  FocusView();
  if (E.Prekryv == TPrekryv::Vyber || E.Prekryv == TPrekryv::VyberAKurzor) {
    Main.PM_Vybrat->trigger();
    QTest::mousePress(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({1, 1}));
    QTest::mouseMove(Main.DXD_Main, Centre({6, 4}));
    QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({6, 4}));
    ASSERT_TRUE(Main.Nastroje->Vybrat()->Vyber());
  }
  if (E.Prekryv == TPrekryv::Kurzor || E.Prekryv == TPrekryv::VyberAKurzor) {
    QTest::keyClick(Main.DXD_Main, Qt::Key_Right);  // the cursor shows at (0, 0)
    QTest::keyClick(Main.DXD_Main, Qt::Key_Down);
  }
  const bool Drzi = E.Prekryv == TPrekryv::Nahled;
  if (Drzi) {  // a rectangle being dragged: its cells previewed, the maze unchanged
    Main.PM_DrawObdelnik->trigger();
    QTest::mousePress(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({2, 2}));
    QTest::mouseMove(Main.DXD_Main, Centre({9, 6}));
  }
  (Main.*E.Hledani)->trigger();
  for (int I = 0; I < E.Vpred; ++I) {
    Main.B_Vpred->click();
  }
  ASSERT_TRUE(Dialogs.Boxes.empty());

  const QString Export = Slozka.filePath(QStringLiteral("okno.png"));
  Dialogs.SaveAnswers.push_back(Export);
  Main.MI_Export->trigger();
  const QByteArray Okno = ReadBytes(Export);
  if (Drzi) {
    QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({9, 6}));
  }

  const QImage NastrojObraz = QImage::fromData(Nastroj, "PNG");
  EXPECT_GT(Ruzne(platform::WrapImage(Main.DXD_Main->Surface().Image()), NastrojObraz), 0)
      << "the overlay is shown";
  // Pixel for pixel the tool's picture (the files' resolution chunks follow the screen).
  EXPECT_EQ(Ruzne(QImage::fromData(Okno, "PNG"), NastrojObraz), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, ExportPrekryvTest, ::testing::ValuesIn(Exporty()),
                         [](const auto& Info) { return std::string(Info.param.Nazev); });

// The animation of the view's timeline is the tool's, with a selection and the cursor shown.
TEST_F(ExportTest, TheAnimationIsTheToolsWithoutTheOverlays) {
  ASSERT_TRUE(Slozka.isValid());
  const QString Cesta = Slozka.filePath(QStringLiteral("cli.gif"));
  ASSERT_EQ(RunCli({QStringLiteral("animate"), Example("scouts.txt"), QStringLiteral("-o"), Cesta,
                    QStringLiteral("--safe")}),
            0);
  Open(Example("scouts.txt"));
  FocusView();
  Main.PM_Vybrat->trigger();
  QTest::mousePress(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({0, 0}));
  QTest::mouseMove(Main.DXD_Main, Centre({3, 3}));
  QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({3, 3}));
  QTest::keyClick(Main.DXD_Main, Qt::Key_Right);
  Main.MI_FindBezpecnaCesta->trigger();
  Main.B_Vpred->click();
  const QString Export = Slozka.filePath(QStringLiteral("okno.gif"));
  Dialogs.SaveAnswers.push_back(Export);
  Main.MI_ExportAnimace->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(ReadBytes(Export), ReadBytes(Cesta));
}

// The export dialogs' options, "Jen bludiste" and the scale, set by the user in the dialog: the
// picture and the animation are byte for byte what orvela-cli render and animate write with
// --crop and --scale (a PNG pixel for pixel); the options stay for the next export, which writes
// the same bytes again.
struct TMoznosti {
  const char* Nazev;
  const char* Soubor;
  bool JenBludiste;
  int Meritko;
  const char* Pripona;  // png, svg or gif
};

void PrintTo(const TMoznosti& M, std::ostream* Out) {
  *Out << M.Nazev;
}

class ExportMoznostiTest : public ExportTest, public ::testing::WithParamInterface<TMoznosti> {
 protected:
  // What the user does in the dialog: "Jen bludiste" clicked to the wanted state, the scale
  // typed in.
  void NastavMoznosti(const TMoznosti& M) {
    Dialogs.OnMoznosti = [M](QWidget& Moznosti) {
      auto* Jen = Moznosti.findChild<QCheckBox*>(QStringLiteral("CB_JenBludiste"));
      auto* Meritko = Moznosti.findChild<QSpinBox*>(QStringLiteral("SE_Meritko"));
      ASSERT_NE(Jen, nullptr);
      ASSERT_NE(Meritko, nullptr);
      EXPECT_EQ(Jen->text(), QStringLiteral("Jen bludiste"));
      EXPECT_EQ(Meritko->minimum(), 1);
      EXPECT_EQ(Meritko->maximum(), M.Pripona == std::string("gif") ? 2 : 8);
      if (Jen->isChecked() != M.JenBludiste) {
        QTest::mouseClick(Jen, Qt::LeftButton);
      }
      Meritko->setFocus();
      QTest::keyClick(Meritko, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(Meritko, QString::number(M.Meritko));
      QTest::keyClick(Meritko, Qt::Key_Tab);
      EXPECT_EQ(Jen->isChecked(), M.JenBludiste);
      EXPECT_EQ(Meritko->value(), M.Meritko);
    };
  }
};

TEST_P(ExportMoznostiTest, TheOptionsGiveTheToolsPixels) {
  const TMoznosti& M = GetParam();
  ASSERT_TRUE(Slozka.isValid());
  const QString Pripona = QString::fromLatin1(M.Pripona);
  const bool Animace = Pripona == QLatin1String("gif");
  const QString Cesta = Slozka.filePath(QStringLiteral("cli.") + Pripona);
  QStringList Volby{Animace ? QStringLiteral("animate") : QStringLiteral("render"),
                    Example(M.Soubor),
                    QStringLiteral("-o"),
                    Cesta,
                    QStringLiteral("--scale"),
                    QString::number(M.Meritko)};
  if (M.JenBludiste) {
    Volby << QStringLiteral("--crop");
  }
  if (Animace) {
    Volby << QStringLiteral("--safe");
  }
  ASSERT_EQ(RunCli(Volby), 0);

  Open(Example(M.Soubor));
  if (Animace) {
    Main.MI_FindBezpecnaCesta->trigger();
  }
  NastavMoznosti(M);
  const QString Export = Slozka.filePath(QStringLiteral("okno.") + Pripona);
  Dialogs.SaveAnswers.push_back(Export);
  (Animace ? Main.MI_ExportAnimace : Main.MI_Export)->trigger();
  ASSERT_TRUE(Dialogs.Boxes.empty());
  ASSERT_EQ(Dialogs.SaveMoznosti.size(), 1u);
  EXPECT_EQ(Dialogs.SaveMoznosti[0], Animace ? static_cast<QWidget*>(Main.MoznostiAnimace)
                                             : static_cast<QWidget*>(Main.MoznostiObrazku));
  if (Pripona == QLatin1String("png")) {
    const QImage Okno = QImage::fromData(ReadBytes(Export), "PNG");
    const QImage Nastroj = QImage::fromData(ReadBytes(Cesta), "PNG");
    EXPECT_EQ(Okno.size(), Nastroj.size());
    EXPECT_EQ(Ruzne(Okno, Nastroj), 0);
  } else {
    EXPECT_EQ(ReadBytes(Export), ReadBytes(Cesta));
  }
  // The options stay as the user left them for the next export.
  Dialogs.OnMoznosti = nullptr;
  Dialogs.SaveAnswers.push_back(Slozka.filePath(QStringLiteral("znovu.") + Pripona));
  (Animace ? Main.MI_ExportAnimace : Main.MI_Export)->trigger();
  EXPECT_EQ(ReadBytes(Slozka.filePath(QStringLiteral("znovu.") + Pripona)), ReadBytes(Export));
}

INSTANTIATE_TEST_SUITE_P(
    Options, ExportMoznostiTest,
    ::testing::Values(TMoznosti{"small_crop_1", "small.txt", true, 1, "png"},
                      TMoznosti{"small_crop_3", "small.txt", true, 3, "png"},
                      TMoznosti{"scouts_whole_2", "scouts.txt", false, 2, "png"},
                      TMoznosti{"scouts_crop_8", "scouts.txt", true, 8, "png"},
                      TMoznosti{"small_whole_1_svg", "small.txt", false, 1, "svg"},
                      TMoznosti{"scouts_crop_3_svg", "scouts.txt", true, 3, "svg"},
                      TMoznosti{"scouts_crop_2_gif", "scouts.txt", true, 2, "gif"},
                      TMoznosti{"scouts_whole_2_gif", "scouts.txt", false, 2, "gif"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// After each search and a step, "Otevrit" of another maze shows nothing of the previous maze's
// results: the labels, the slider and the view are those of a maze just opened.
struct TVysledek {
  const char* Nazev;
  QAction* TF_Main::*Hledani;
  const char* Popis;  // the length label after the search
};

void PrintTo(const TVysledek& V, std::ostream* Out) {
  *Out << V.Nazev;
}

class ExportOtevritTest : public ExportTest, public ::testing::WithParamInterface<TVysledek> {};

TEST_P(ExportOtevritTest, OtevritStartsTheResultsAfresh) {
  const TVysledek& V = GetParam();
  Open(Example("small.txt"));
  const QImage Otevreno = Back();
  Open(Example("scouts.txt"));
  (Main.*V.Hledani)->trigger();
  Main.B_Vpred->click();
  ASSERT_EQ(orvela::CelyVysledek(*Main.L_DelkaCesty).left(QString::fromLatin1(V.Popis).size()),
            QString::fromLatin1(V.Popis));
  ASSERT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("0"));

  Open(Example("small.txt"));
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("L_DelkaCesty"));
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1"));
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_FALSE(Main.TB_Krok->isEnabled());
  EXPECT_EQ(Main.TB_Krok->maximum(), -1);
  EXPECT_EQ(Main.RizeniKroku.Druh(), orvela::TRizeniKroku::TDruh::Hledani);
  EXPECT_EQ(Ruzne(Back(), Otevreno), 0);
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Searches, ExportOtevritTest,
    ::testing::Values(TVysledek{"Cesta", &TF_Main::MI_FindCesta, "Delka cesty: "},
                      TVysledek{"Bezpecne", &TF_Main::MI_FindBezpecnaCesta, "Kroku mimo zvedy: "},
                      TVysledek{"Prekazky", &TF_Main::MI_FindPrekazky, "Prekazek k odstraneni: "},
                      TVysledek{"Sireni", &TF_Main::MI_FindSireni, "Delka cesty: "},
                      TVysledek{"Dosah", &TF_Main::MI_FindDosah, "Kroku mimo zvedy: "},
                      TVysledek{"Nebezpeci", &TF_Main::MI_ShowNebezpeci, "Perioda hlidek: "}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

}  // namespace
}  // namespace ui_test

// The window for those who do not see the maze, read through the accessible tree offscreen: the
// controls' names, the view's description, and the announcements of the cursor, the steps, the
// game and the results, captured by an update handler.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/OrvelaPos.h"
#include "ui/Podpora.h"
#include "ui/Pristupnost.h"
#include "ui/Velikost.h"
#include "ui/Zved.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// The events of the running test, as the update handler receives them.
struct TUdalost {
  QAccessible::Event Typ;
  QObject* Objekt;
  QString Hodnota;  // a value change's new value
};
std::vector<TUdalost>* Zachycene = nullptr;

void Zachyt(QAccessibleEvent* Event) {
  if (Zachycene == nullptr) {
    return;
  }
  QString Hodnota;
  if (Event->type() == QAccessible::ValueChanged) {
    Hodnota = static_cast<QAccessibleValueChangeEvent*>(Event)->value().toString();
  }
  Zachycene->push_back({Event->type(), Event->object(), Hodnota});
}

// The roles of the controls the user works with.
bool Interaktivni(QAccessible::Role Role) {
  switch (Role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

// The interactive objects under Rozhrani (it too) without a name: each as its role and the
// object's name, one a line; Pocet counts the interactive objects seen.
void Bezejmenne(QAccessibleInterface* Rozhrani, std::string& Vypis, int& Pocet, int Hloubka = 0) {
  if (Rozhrani == nullptr || Hloubka > 40) {
    return;
  }
  const QAccessible::Role Role = Rozhrani->role();
  const bool Oddelovac = Role == QAccessible::Separator ||
                         (Role == QAccessible::MenuItem && Rozhrani->object() != nullptr &&
                          qobject_cast<QAction*>(Rozhrani->object()) != nullptr &&
                          qobject_cast<QAction*>(Rozhrani->object())->isSeparator());
  Pocet += Interaktivni(Role) && !Oddelovac ? 1 : 0;
  if (Interaktivni(Role) && !Oddelovac && Rozhrani->text(QAccessible::Name).trimmed().isEmpty()) {
    QObject* O = Rozhrani->object();
    Vypis +=
        std::to_string(Role) + " " +
        (O != nullptr ? O->objectName().toStdString() + " (" + O->metaObject()->className() + ")"
                      : std::string("?")) +
        "\n";
  }
  for (int I = 0; I < Rozhrani->childCount(); ++I) {
    Bezejmenne(Rozhrani->child(I), Vypis, Pocet, Hloubka + 1);
  }
}

class PristupnostTest : public MainWindowTest {
 protected:
  PristupnostTest() {
    Zachycene = &Udalosti;
    Predchozi = QAccessible::installUpdateHandler(&Zachyt);
    // As a screen reader turns it on: the events reach the handler only while it is active.
    Platforma()->setActive(true);
  }
  ~PristupnostTest() override {
    Platforma()->setActive(false);
    QAccessible::installUpdateHandler(Predchozi);
    Zachycene = nullptr;
  }

  // The announcements since the last call, in order.
  std::vector<QString> Oznameni() {
    std::vector<QString> Texty;
    for (const TUdalost& U : Udalosti) {
      if (U.Typ == QAccessible::ValueChanged && U.Objekt == Main.DXD_Main) {
        Texty.push_back(U.Hodnota);
      }
    }
    Udalosti.clear();
    return Texty;
  }

  // The unnamed controls of Okno; at least Nejmene controls must be seen.
  std::string BezejmenneV(QWidget* Okno, int Nejmene) {
    std::string Vypis;
    int Pocet = 0;
    Bezejmenne(QAccessible::queryAccessibleInterface(Okno), Vypis, Pocet);
    if (Pocet < Nejmene) {
      Vypis += "only " + std::to_string(Pocet) + " controls seen\n";
    }
    return Vypis;
  }

  QString Jmeno(QObject* O) {
    return QAccessible::queryAccessibleInterface(O)->text(QAccessible::Name);
  }
  QString Popis(QObject* O) {
    return QAccessible::queryAccessibleInterface(O)->text(QAccessible::Description);
  }

  static QPlatformAccessibility* Platforma() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }

  void Key(Qt::Key K) { QTest::keyClick(Main.DXD_Main, K); }

  // The fixture builds the maze behind the document's back; this tells the document.
  void Announce() { Main.Dokument.Upraveno(orvela::TDokument::Obsah); }

  std::vector<TUdalost> Udalosti;
  QAccessible::UpdateHandler Predchozi = nullptr;
};

TEST_F(PristupnostTest, EveryControlOfTheWindowAndItsMenusHasAName) {
  EXPECT_EQ(BezejmenneV(&Main, 8), "") << "the buttons, the slider and the view at least";
  for (QAction* Menu : Main.MM_Main->actions()) {
    if (Menu->menu() != nullptr) {
      EXPECT_EQ(BezejmenneV(Menu->menu(), 1), "") << Menu->text().toStdString();
    }
  }
  EXPECT_EQ(Jmeno(Main.DXD_Main), QStringLiteral("Bludiste"));
  EXPECT_EQ(Jmeno(Main.TB_Krok), QStringLiteral("Krok"));
  EXPECT_EQ(Jmeno(Main.B_FindCesta), QStringLiteral("Nalezt cestu")) << "derived from its text";
}

TEST_F(PristupnostTest, EveryFieldOfTheDialogsHasAName) {
  orvela::TF_OrvelaPos Pozice{Main.Dokument, Main.Pohled->Zobrazeni().Data, &Main};
  orvela::TF_Document Dokumentace{&Main};
  Main.PM_Historie->trigger();
  Main.findChild<QAction*>(QStringLiteral("MI_Prirucka"))->trigger();
  QWidget* Okna[] = {&Pozice,
                     &Dokumentace,
                     Main.F_Zved,
                     Main.F_Velikost,
                     Main.F_Generovani,
                     Main.F_Historie,
                     Main.findChild<QDialog*>(QStringLiteral("F_Prubeh"))};
  for (QWidget* Okno : Okna) {
    ASSERT_NE(Okno, nullptr);
    Okno->show();
    EXPECT_EQ(BezejmenneV(Okno, 1), "") << Okno->objectName().toStdString();
    Okno->hide();
  }
  // The manual's text is read, not worked with: named, though not a control.
  QWidget* Prirucka = Main.findChild<QWidget*>(QStringLiteral("F_Prirucka"));
  ASSERT_NE(Prirucka, nullptr);
  EXPECT_EQ(BezejmenneV(Prirucka, 0), "");
  EXPECT_EQ(Jmeno(Prirucka->findChild<QWidget*>(QStringLiteral("M_Prirucka"))),
            QStringLiteral("Prirucka"));
  EXPECT_EQ(Jmeno(Pozice.E_X), QStringLiteral("X"));
  // The anchors have no text: each its own name, not the group's.
  EXPECT_EQ(Jmeno(Main.F_Velikost->findChild<QWidget*>(QStringLiteral("RB_Kotva4"))),
            QStringLiteral("Uprostred"));
  EXPECT_EQ(Jmeno(Main.F_Zved->E_Trasa), QStringLiteral("Tahy:")) << "its label's";
}

TEST_F(PristupnostTest, TheViewDescribesTheMazeAfterEveryChange) {
  MakeMaze(
      {
          "&....",
          ".X...",
          "....#",
      },
      {{{2, 0}, u"v"}, {{3, 1}, u""}, {{0, 2}, u">"}});
  Announce();
  EXPECT_EQ(Popis(Main.DXD_Main),
            QStringLiteral("Bludiste 5 x 3, Orvela na 0, 0, televizor na 4, 2, 3 zvedove"));
  const struct {
    int Zvedu;
    const char* Konec;
  } Pocty[] = {{0, "zadny zved"}, {1, "1 zved"}, {4, "4 zvedove"}, {5, "5 zvedu"}};
  for (const auto& P : Pocty) {
    std::vector<orvela::test::TZvedZadani> Zvedove;
    for (int I = 0; I < P.Zvedu; ++I) {
      Zvedove.push_back({{I % 4, 1}, u""});
    }
    MakeMaze({"&..#", "...."}, Zvedove);
    Announce();
    EXPECT_EQ(Popis(Main.DXD_Main),
              QStringLiteral("Bludiste 4 x 2, Orvela na 0, 0, televizor na 3, 0, ") +
                  QString::fromLatin1(P.Konec));
  }
  // An edit through the document, with the keys: the heroine moved.
  Main.DXD_Main->setFocus();
  Main.PM_PlaceOrvela->trigger();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Popis(Main.DXD_Main),
            QStringLiteral("Bludiste 4 x 2, Orvela na 1, 0, televizor na 3, 0, 5 zvedu"));
  bool Oznameno = false;
  for (const TUdalost& U : Udalosti) {
    Oznameno |= U.Typ == QAccessible::DescriptionChanged && U.Objekt == Main.DXD_Main;
  }
  EXPECT_TRUE(Oznameno) << "the change of the description is an event";
}

TEST_F(PristupnostTest, TheCursorAnnouncesEachCellItReaches) {
  MakeMaze(
      {
          ".XQ..",
          "&...#",
      },
      {{{3, 0}, u"v"}});
  Main.DXD_Main->setFocus();
  Oznameni();
  const struct {
    Qt::Key Klavesa;
    const char* Oznameni;
  } Kroky[] = {
      {Qt::Key_Right, "0, 0: volno"},  // the first key shows the cursor where it is
      {Qt::Key_Right, "1, 0: zed"},       {Qt::Key_Right, "2, 0: prekazka"},
      {Qt::Key_Right, "3, 0: zved 1"},    {Qt::Key_Down, "3, 1: volno"},
      {Qt::Key_Right, "4, 1: televizor"}, {Qt::Key_Right, "4, 1: televizor"},  // the edge
      {Qt::Key_Up, "4, 0: volno"},        {Qt::Key_Left, "3, 0: zved 1"},
  };
  for (const auto& K : Kroky) {
    Key(K.Klavesa);
    EXPECT_EQ(Oznameni(), std::vector<QString>{QString::fromLatin1(K.Oznameni)}) << K.Oznameni;
  }
  // The heroine's cell; then a wall drawn with Space is announced as the cell now holds it.
  Main.PM_DrawZed->trigger();
  for (int I = 0; I < 3; ++I) {
    Key(Qt::Key_Left);
  }
  Key(Qt::Key_Down);
  EXPECT_EQ(Oznameni().back(), QStringLiteral("0, 1: Orvela"));
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Oznameni(),
            (std::vector<QString>{QStringLiteral("1, 1: volno"), QStringLiteral("1, 1: zed")}));
  // A key that is not the cursor's announces nothing.
  Key(Qt::Key_A);
  EXPECT_TRUE(Oznameni().empty());
}

TEST_F(PristupnostTest, AGamePlayedWithTheKeysAnnouncesEveryStepAndItsEnd) {
  MakeMaze(
      {
          "&.....#",
          "XXX.XXX",
      },
      {{{3, 0}, u"v"}});
  Oznameni();
  Main.MI_Hrat->trigger();
  EXPECT_EQ(Oznameni(), std::vector<QString>{QStringLiteral("Krok 0: Orvela na 0, 0")});
  const struct {
    Qt::Key Klavesa;
    std::vector<const char*> Oznameni;
  } Tahy[] = {
      {Qt::Key_Right, {"Krok 1: Orvela na 1, 0"}},
      {Qt::Key_Right, {"Krok 2: Orvela na 2, 0"}},
      {Qt::Key_Up, {}},  // into the wall: no step
      {Qt::Key_Space, {"Krok 3: Orvela na 2, 0"}},
      {Qt::Key_Right, {"Krok 4: Orvela na 3, 0", "Chycena v kroku 4 na 3,0."}},
      {Qt::Key_Backspace, {"Krok 3: Orvela na 2, 0"}},
      {Qt::Key_Backspace, {"Krok 2: Orvela na 2, 0"}},
      {Qt::Key_Space, {"Krok 3: Orvela na 2, 0"}},
      {Qt::Key_Space, {"Krok 4: Orvela na 2, 0"}},
      {Qt::Key_Right, {"Krok 5: Orvela na 3, 0"}},
      {Qt::Key_Right, {"Krok 6: Orvela na 4, 0"}},
      {Qt::Key_Right, {"Krok 7: Orvela na 5, 0"}},
      {Qt::Key_Right, {"Krok 8: Orvela na 6, 0", "Dosazeno za 8 kroku (nejmene 6)."}},
  };
  for (const auto& T : Tahy) {
    Key(T.Klavesa);
    std::vector<QString> Ocekavane;
    for (const char* Text : T.Oznameni) {
      Ocekavane.push_back(QString::fromLatin1(Text));
    }
    EXPECT_EQ(Oznameni(), Ocekavane) << "after key " << T.Klavesa;
  }
  EXPECT_EQ(Dialogs.Boxes.size(), 2u) << "the ends shown as before";
}

TEST_F(PristupnostTest, ThePathsStepsAndLengthAreAnnounced) {
  MakeCorridor();
  Click(Main.B_Paint);
  Oznameni();
  Click(Main.B_FindCesta);
  EXPECT_EQ(Oznameni(), std::vector<QString>{QStringLiteral("Delka cesty: 7")});
  for (int K = 0; K < 7; ++K) {
    Click(Main.B_Vpred);
    const TPoint Bunka = CorridorStep(K);
    EXPECT_EQ(Oznameni(),
              std::vector<QString>{
                  QStringLiteral("Krok %1: Orvela na %2, %3").arg(K).arg(Bunka.X).arg(Bunka.Y)});
  }
  Click(Main.B_Vzad);
  EXPECT_EQ(Oznameni(), std::vector<QString>{QStringLiteral("Krok 5: Orvela na %1, %2")
                                                 .arg(CorridorStep(5).X)
                                                 .arg(CorridorStep(5).Y)});
}

}  // namespace
}  // namespace ui_test

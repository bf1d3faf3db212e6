// The table of the window's commands: every row's action in the window carries the row's
// object name, caption and shortcuts, sits in the row's menu in the rows' order, and runs its
// handler; the shortcut check finds a shortcut or a name taken twice.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <vector>

#include "tests/ui/MainFixture.h"
#include "ui/Prikazy.h"

namespace ui_test {
namespace {

using orvela::TF_Main;
using orvela::TMenuPrikazu;
using orvela::TPrikaz;

class PrikazyTest : public MainWindowTest {};

QWidget* MenuOf(TF_Main& Main, TMenuPrikazu Menu) {
  switch (Menu) {
    case TMenuPrikazu::Lista:
      return Main.MM_Main;
    case TMenuPrikazu::Soubor:
      return Main.Soubor1;
    case TMenuPrikazu::Editace:
      return Main.PM_Editace;
    case TMenuPrikazu::Analyza:
      return Main.MM_Analyza;
    case TMenuPrikazu::Zobrazeni:
      return Main.MM_Zobrazeni;
  }
  return nullptr;
}

TEST_F(PrikazyTest, EachRowsActionCarriesItsRowAndFollowsTheRowBeforeInItsMenu) {
  int Akci = 0;
  QAction* Predchozi = nullptr;
  TMenuPrikazu PredchoziMenu = TMenuPrikazu::Lista;
  for (const TPrikaz& P : TF_Main::TabulkaPrikazu()) {
    if (P.Akce == nullptr) {
      Predchozi = nullptr;  // another owner's items come between
      continue;
    }
    QAction* A = Main.*P.Akce;
    ASSERT_NE(A, nullptr) << P.Jmeno;
    ++Akci;
    EXPECT_EQ(A->objectName(), QString::fromLatin1(P.Jmeno));
    EXPECT_EQ(A->isSeparator(), P.Popis == nullptr) << P.Jmeno;
    if (P.Popis != nullptr) {
      EXPECT_EQ(A->text(), QString::fromLatin1(P.Popis)) << P.Jmeno;
    }
    EXPECT_EQ(A->shortcuts(), P.Klavesy) << P.Jmeno;
    EXPECT_EQ(A->isCheckable(), (P.Vlastnosti & TPrikaz::Zaskrtavaci) != 0) << P.Jmeno;
    EXPECT_EQ(A->shortcutContext(),
              (P.Vlastnosti & TPrikaz::VPohledu) != 0 ? Qt::WidgetShortcut : Qt::WindowShortcut)
        << P.Jmeno;
    const QList<QAction*> VMenu = MenuOf(Main, P.Menu)->actions();
    const qsizetype Misto = VMenu.indexOf(A);
    EXPECT_GE(Misto, 0) << P.Jmeno;
    if (Predchozi != nullptr && PredchoziMenu == P.Menu) {
      EXPECT_EQ(VMenu.indexOf(Predchozi) + 1, Misto) << P.Jmeno;
    }
    Predchozi = A;
    PredchoziMenu = P.Menu;
  }
  EXPECT_GE(Akci, 50);
}

TEST_F(PrikazyTest, ARowsHandlerRunsFromItsAction) {
  // "Nalezt cestu k televizi" from its row: the length label shows the corridor's path.
  MakeCorridor();
  for (const TPrikaz& P : TF_Main::TabulkaPrikazu()) {
    if (P.Jmeno != nullptr && QString::fromLatin1(P.Jmeno) == QLatin1String("MI_FindCesta")) {
      (Main.*P.Akce)->trigger();
    }
  }
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Delka cesty: 7"));
}

TEST(PrikazyKolize, TheWindowsTableHasNoneAndARepeatIsFound) {
  EXPECT_TRUE(orvela::KolizePrikazu(TF_Main::TabulkaPrikazu()).isEmpty());
  struct TCase {
    std::vector<TPrikaz> Radky;
    QList<QString> Kolize;
  };
  const TCase Cases[] = {
      {{{.Jmeno = "A", .Popis = "a", .Klavesy = {Qt::CTRL | Qt::Key_A}},
        {.Jmeno = "B", .Popis = "b", .Klavesy = {Qt::CTRL | Qt::Key_B}}},
       {}},
      {{{.Jmeno = "A", .Popis = "a", .Klavesy = {Qt::CTRL | Qt::Key_A}},
        {.Jmeno = "B", .Popis = "b", .Klavesy = {Qt::Key_B, Qt::CTRL | Qt::Key_A}}},
       {QStringLiteral("B")}},
      {{{.Jmeno = "A", .Popis = "a"}, {.Jmeno = "A", .Popis = "b"}}, {QStringLiteral("A")}},
      {{{.Jmeno = "A", .Popis = "a", .Klavesy = {QKeySequence()}}}, {QStringLiteral("A")}},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(orvela::KolizePrikazu(C.Radky), C.Kolize);
  }
}

}  // namespace
}  // namespace ui_test

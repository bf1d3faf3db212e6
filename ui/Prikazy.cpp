// The window's table of commands and what is built from it: the menus in the rows' order, the
// actions' names, captions and shortcuts, and their connections to the handlers.
#include "ui/Prikazy.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "platform/widgets/DXDraw.h"
#include "ui/Main.h"
#include "ui/PanelUrovne.h"
#include "ui/Prirucka.h"
#include "ui/Tisk.h"

namespace orvela {

namespace {

// Short aliases so that chords read as Ctrl | Qt::Key_N.
constexpr auto Ctrl = Qt::CTRL;
constexpr auto Shift = Qt::SHIFT;

using TP = TPrikaz;
using TM = TMenuPrikazu;

// The menus of the menu bar, in their order, each with the member that holds it.
struct TMenuListy {
  // Matched against each TPrikaz's Menu.
  TMenuPrikazu Menu;
  // The TF_Main member that receives the QMenu once it is created.
  QMenu* TF_Main::*Clen;
  // The QMenu's object name.
  const char* Jmeno;
  // The untranslated title; tr is applied when the menu is built and on each language change.
  const char* Popis;
};
// The menu bar's order comes from the command table, not from this list: each menu is added at its
// first row there. The bar thus reads Soubor, the action MI_FindCesta, Editace, Dokumentace1,
// Analyza, Zobrazeni. A row whose Menu matches no entry here gets a null menu.
constexpr TMenuListy MenuListy[] = {
    {TMenuPrikazu::Soubor, &TF_Main::Soubor1, "Soubor1",
     QT_TRANSLATE_NOOP("orvela::TF_Main", "Soubor")},
    {TMenuPrikazu::Editace, &TF_Main::PM_Editace, "PM_Editace",
     QT_TRANSLATE_NOOP("orvela::TF_Main", "Editace")},
    {TMenuPrikazu::Analyza, &TF_Main::MM_Analyza, "MM_Analyza",
     QT_TRANSLATE_NOOP("orvela::TF_Main", "Analyza")},
    {TMenuPrikazu::Zobrazeni, &TF_Main::MM_Zobrazeni, "MM_Zobrazeni",
     QT_TRANSLATE_NOOP("orvela::TF_Main", "Zobrazeni")},
};

}  // namespace

// The table is a function-local static, built once and never changed. ConnectPrikazy can therefore
// keep the address of a row's Obsluha for as long as the program runs. A row with Vloz lets that
// function add its own entries to the menu; a row without Popis becomes a separator.
const std::vector<TPrikaz>& TF_Main::TabulkaPrikazu() {
  static const std::vector<TPrikaz> Tabulka = {
      // "Soubor"
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_New,
       .Jmeno = "MI_New",
       .Popis = QT_TR_NOOP("Novy"),
       .Klavesy = {Ctrl | Qt::Key_N},
       .Obsluha = &TF_Main::MI_NewClick},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_Generate,
       .Jmeno = "MI_Generate",
       .Popis = QT_TR_NOOP("Generovat bludiste..."),
       .Obsluha = &TF_Main::MI_GenerateClick},
      {.Menu = TM::Soubor, .Akce = &TF_Main::N1, .Jmeno = "N1"},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_Open,
       .Jmeno = "MI_Open",
       .Popis = QT_TR_NOOP("Otevrit"),
       .Klavesy = {Ctrl | Qt::Key_O},
       .Obsluha = &TF_Main::MI_OpenClick},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_Save,
       .Jmeno = "MI_Save",
       .Popis = QT_TR_NOOP("Ulozit"),
       .Klavesy = {Ctrl | Qt::Key_S},
       .Obsluha = &TF_Main::MI_SaveClick},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_SaveAs,
       .Jmeno = "MI_SaveAs",
       .Popis = QT_TR_NOOP("Ulozit jako..."),
       .Klavesy = {Ctrl | Shift | Qt::Key_S},
       .Obsluha = &TF_Main::MI_SaveAsClick},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_Export,
       .Jmeno = "MI_Export",
       .Popis = QT_TR_NOOP("Exportovat obrazek..."),
       .Obsluha = &TF_Main::MI_ExportClick},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_ExportAnimace,
       .Jmeno = "MI_ExportAnimace",
       .Popis = QT_TR_NOOP("Exportovat animaci..."),
       .Obsluha = &TF_Main::MI_ExportAnimaceClick},
      {.Menu = TM::Soubor, .Vloz = &TF_Main::VlozPosledniSoubory},
      {.Menu = TM::Soubor, .Akce = &TF_Main::N2, .Jmeno = "N2"},
      {.Menu = TM::Soubor,
       .Akce = &TF_Main::MI_End,
       .Jmeno = "MI_End",
       .Popis = QT_TR_NOOP("Konec"),
       .Klavesy = {Ctrl | Qt::Key_Q},
       .Obsluha = &TF_Main::MI_EndClick},
      {.Menu = TM::Soubor, .Vloz = &TF_Main::VlozTisk},
      // The menu bar's own command
      {.Akce = &TF_Main::MI_FindCesta,
       .Jmeno = "MI_FindCesta",
       .Popis = QT_TR_NOOP("Nalezt cestu k televizi"),
       .Obsluha = &TF_Main::MI_FindCestaClick},
      // "Editace"
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_OrvelaChange,
       .Jmeno = "PM_OrvelaChange",
       .Popis = QT_TR_NOOP("Zmenit pozici Orvela"),
       .Obsluha = &TF_Main::PM_OrvelaChangeClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_TChange,
       .Jmeno = "PM_TChange",
       .Popis = QT_TR_NOOP("Zmenit pozici televizoru"),
       .Obsluha = &TF_Main::PM_TChangeClick},
      {.Menu = TM::Editace, .Akce = &TF_Main::N3, .Jmeno = "N3"},
      {.Menu = TM::Editace, .Vloz = &TF_Main::VlozNastroje},
      {.Menu = TM::Editace, .Akce = &TF_Main::N4, .Jmeno = "N4"},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Undo,
       .Jmeno = "PM_Undo",
       .Popis = QT_TR_NOOP("Zpet"),
       .Klavesy = {Ctrl | Qt::Key_Z},
       .Vlastnosti = TP::Vypnuty,
       .Obsluha = &TF_Main::PM_UndoClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Redo,
       .Jmeno = "PM_Redo",
       .Popis = QT_TR_NOOP("Znovu"),
       .Klavesy = {Ctrl | Shift | Qt::Key_Z, Ctrl | Qt::Key_Y},
       .Vlastnosti = TP::Vypnuty,
       .Obsluha = &TF_Main::PM_RedoClick},
      {.Menu = TM::Editace, .Akce = &TF_Main::N7, .Jmeno = "N7"},
      {.Menu = TM::Editace, .Vloz = &TF_Main::VlozDalsiNastroje},
      {.Menu = TM::Editace, .Akce = &TF_Main::N8, .Jmeno = "N8"},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Vyjmout,
       .Jmeno = "PM_Vyjmout",
       .Popis = QT_TR_NOOP("Vyjmout"),
       .Klavesy = {Ctrl | Qt::Key_X},
       .Obsluha = &TF_Main::PM_VyjmoutClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Kopirovat,
       .Jmeno = "PM_Kopirovat",
       .Popis = QT_TR_NOOP("Kopirovat"),
       .Klavesy = {Ctrl | Qt::Key_C},
       .Obsluha = &TF_Main::PM_KopirovatClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Vlozit,
       .Jmeno = "PM_Vlozit",
       .Popis = QT_TR_NOOP("Vlozit"),
       .Klavesy = {Ctrl | Qt::Key_V},
       .Obsluha = &TF_Main::PM_VlozitClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Smazat,
       .Jmeno = "PM_Smazat",
       .Popis = QT_TR_NOOP("Smazat"),
       .Klavesy = {QKeySequence(Qt::Key_Delete)},
       .Obsluha = &TF_Main::PM_SmazatClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_FlipVodorovne,
       .Jmeno = "PM_FlipVodorovne",
       .Popis = QT_TR_NOOP("Prevratit vodorovne"),
       .Klavesy = {QKeySequence(Qt::Key_X)},
       .Vlastnosti = TP::VPohledu,
       .Obsluha = [](TF_Main& M) { M.PM_FlipClick(true); }},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_FlipSvisle,
       .Jmeno = "PM_FlipSvisle",
       .Popis = QT_TR_NOOP("Prevratit svisle"),
       .Klavesy = {QKeySequence(Qt::Key_Y)},
       .Vlastnosti = TP::VPohledu,
       .Obsluha = [](TF_Main& M) { M.PM_FlipClick(false); }},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_RotateDoprava,
       .Jmeno = "PM_RotateDoprava",
       .Popis = QT_TR_NOOP("Otocit doprava"),
       .Klavesy = {QKeySequence(Qt::Key_Z)},
       .Vlastnosti = TP::VPohledu,
       .Obsluha = &TF_Main::PM_RotateDopravaClick},
      {.Menu = TM::Editace, .Akce = &TF_Main::N9, .Jmeno = "N9"},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Velikost,
       .Jmeno = "PM_Velikost",
       .Popis = QT_TR_NOOP("Zmenit velikost bludiste..."),
       .Obsluha = &TF_Main::PM_VelikostClick},
      {.Menu = TM::Editace,
       .Akce = &TF_Main::PM_Historie,
       .Jmeno = "PM_Historie",
       .Popis = QT_TR_NOOP("Historie..."),
       .Obsluha = &TF_Main::PM_HistorieClick},
      // The menu bar's own command
      {.Akce = &TF_Main::Dokumentace1,
       .Jmeno = "Dokumentace1",
       .Popis = QT_TR_NOOP("Dokumentace"),
       .Obsluha = &TF_Main::Dokumentace1Click},
      // "Analyza"
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_FindPrekazky,
       .Jmeno = "MI_FindPrekazky",
       .Popis = QT_TR_NOOP("Nejmene prekazek k odstraneni"),
       .Obsluha = &TF_Main::MI_FindPrekazkyClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_FindBezpecnaCesta,
       .Jmeno = "MI_FindBezpecnaCesta",
       .Popis = QT_TR_NOOP("Cesta mimo zvedy"),
       .Obsluha = &TF_Main::MI_FindBezpecnaCestaClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_FindSireni,
       .Jmeno = "MI_FindSireni",
       .Popis = QT_TR_NOOP("Prubeh hledani cesty"),
       .Obsluha = &TF_Main::MI_FindSireniClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_FindDosah,
       .Jmeno = "MI_FindDosah",
       .Popis = QT_TR_NOOP("Dosah v case"),
       .Obsluha = &TF_Main::MI_FindDosahClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_ShowNebezpeci,
       .Jmeno = "MI_ShowNebezpeci",
       .Popis = QT_TR_NOOP("Nebezpecna mista"),
       .Obsluha = &TF_Main::MI_ShowNebezpeciClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_Hrat,
       .Jmeno = "MI_Hrat",
       .Popis = QT_TR_NOOP("Hrat"),
       .Vlastnosti = TP::Zaskrtavaci,
       .Obsluha = &TF_Main::MI_HratClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_Napoveda,
       .Jmeno = "MI_Napoveda",
       .Popis = QT_TR_NOOP("Napoveda"),
       .Klavesy = {QKeySequence(Qt::Key_H)},
       .Vlastnosti = TP::Vypnuty | TP::VOkne,
       .Obsluha = &TF_Main::MI_NapovedaClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_UlozitReseni,
       .Jmeno = "MI_UlozitReseni",
       .Popis = QT_TR_NOOP("Ulozit reseni"),
       .Obsluha = &TF_Main::MI_UlozitReseniClick},
      {.Menu = TM::Analyza,
       .Akce = &TF_Main::MI_PrehratReseni,
       .Jmeno = "MI_PrehratReseni",
       .Popis = QT_TR_NOOP("Prehrat reseni"),
       .Obsluha = &TF_Main::MI_PrehratReseniClick},
      // "Zobrazeni": each of its shortcuts works wherever the focus is in the window.
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_ZoomIn,
       .Jmeno = "MI_ZoomIn",
       .Popis = QT_TR_NOOP("Priblizit"),
       .Klavesy = {Ctrl | Qt::Key_Plus, Ctrl | Qt::Key_Equal},
       .Obsluha = &TF_Main::MI_ZoomInClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_ZoomOut,
       .Jmeno = "MI_ZoomOut",
       .Popis = QT_TR_NOOP("Oddalit"),
       .Klavesy = {Ctrl | Qt::Key_Minus},
       .Obsluha = &TF_Main::MI_ZoomOutClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_ZoomActual,
       .Jmeno = "MI_ZoomActual",
       .Popis = QT_TR_NOOP("Skutecna velikost"),
       .Klavesy = {Ctrl | Qt::Key_0},
       .Obsluha = &TF_Main::MI_ZoomActualClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_ZoomFit,
       .Jmeno = "MI_ZoomFit",
       .Popis = QT_TR_NOOP("Prizpusobit oknu"),
       .Obsluha = &TF_Main::MI_ZoomFitClick},
      {.Menu = TM::Zobrazeni, .Akce = &TF_Main::N5, .Jmeno = "N5"},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_Play,
       .Jmeno = "MI_Play",
       .Popis = QT_TR_NOOP("Prehrat"),
       .Klavesy = {QKeySequence(Qt::Key_F5)},
       .Obsluha = &TF_Main::B_PrehratClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_StepForward,
       .Jmeno = "MI_StepForward",
       .Popis = QT_TR_NOOP("Krok vpred"),
       .Klavesy = {Ctrl | Qt::Key_Right},
       .Obsluha = [](TF_Main& M) { M.B_VpredClick(M.B_Vpred); }},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_StepBack,
       .Jmeno = "MI_StepBack",
       .Popis = QT_TR_NOOP("Krok vzad"),
       .Klavesy = {Ctrl | Qt::Key_Left},
       .Obsluha = [](TF_Main& M) { M.B_VpredClick(M.B_Vzad); }},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_FirstStep,
       .Jmeno = "MI_FirstStep",
       .Popis = QT_TR_NOOP("Prvni krok"),
       .Klavesy = {Ctrl | Qt::Key_Home},
       .Obsluha = &TF_Main::MI_FirstStepClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_WholeTimeline,
       .Jmeno = "MI_WholeTimeline",
       .Popis = QT_TR_NOOP("Cely prubeh"),
       .Klavesy = {Ctrl | Qt::Key_Up},
       .Obsluha = &TF_Main::MI_WholeTimelineClick},
      {.Menu = TM::Zobrazeni, .Akce = &TF_Main::N6, .Jmeno = "N6"},
      {.Menu = TM::Zobrazeni, .Vloz = &TF_Main::VlozRychlosti},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_Stopa,
       .Jmeno = "MI_Stopa",
       .Popis = QT_TR_NOOP("Stopa"),
       .Vlastnosti = TP::Zaskrtavaci,
       .Obsluha = &TF_Main::MI_StopaClick},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_Nastroje,
       .Jmeno = "MI_Nastroje",
       .Popis = QT_TR_NOOP("Nastroje"),
       .Vlastnosti = TP::Zaskrtavaci},
      {.Menu = TM::Zobrazeni, .Vloz = &TF_Main::VlozPanelUrovne},
      {.Menu = TM::Zobrazeni,
       .Akce = &TF_Main::MI_TrasyZvedu,
       .Jmeno = "MI_TrasyZvedu",
       .Popis = QT_TR_NOOP("Trasy zvedu"),
       .Vlastnosti = TP::Zaskrtavaci,
       .Obsluha = &TF_Main::MI_TrasyZveduClick},
      {.Menu = TM::Zobrazeni, .Vloz = &TF_Main::VlozJazyk},
  };
  return Tabulka;
}

void TF_Main::BuildMenu() {
  // Creates the window's menu bar if it has none yet.
  MM_Main = menuBar();
  MM_Main->setObjectName(QStringLiteral("MM_Main"));
  // Each menu goes on the menu bar at its first row.
  const auto MenuPrikazu = [this](TMenuPrikazu Kde) -> QMenu* {
    for (const TMenuListy& M : MenuListy) {
      if (M.Menu == Kde) {
        // A reference to the member itself, so the assignment below stores the new menu in
        // TF_Main.
        QMenu*& Clen = this->*M.Clen;
        if (Clen == nullptr) {
          Clen = MM_Main->addMenu(tr(M.Popis));
          Clen->setObjectName(QString::fromLatin1(M.Jmeno));
        }
        return Clen;
      }
    }
    return nullptr;
  };
  for (const TPrikaz& P : TabulkaPrikazu()) {
    QMenu* Cil = MenuPrikazu(P.Menu);
    // Vloz rows have no action of their own, and *Cil is dereferenced here, so such a row needs a
    // menu listed in MenuListy.
    if (P.Vloz) {
      P.Vloz(*this, *Cil);
      continue;
    }
    QAction* Akce = nullptr;
    // A separator is added to Cil too, so a row without Popis needs a listed menu as well.
    if (P.Popis == nullptr) {
      Akce = Cil->addSeparator();
    } else if (Cil == nullptr) {
      Akce = MM_Main->addAction(tr(P.Popis));
    } else {
      Akce = Cil->addAction(tr(P.Popis));
    }
    // Separators also get their N-name, and they are stored in their members like any other
    // action.
    Akce->setObjectName(QString::fromLatin1(P.Jmeno));
    if (!P.Klavesy.isEmpty()) {
      Akce->setShortcuts(P.Klavesy);
    }
    // With WidgetShortcut the key fires only while a widget holding the action has the focus.
    // ConnectPrikazy adds such actions to DXD_Main, so X, Y and Z act in the view and not while
    // text is typed elsewhere.
    if ((P.Vlastnosti & TPrikaz::VPohledu) != 0) {
      Akce->setShortcutContext(Qt::WidgetShortcut);
    }
    if ((P.Vlastnosti & TPrikaz::Zaskrtavaci) != 0) {
      Akce->setCheckable(true);
    }
    if ((P.Vlastnosti & TPrikaz::Vypnuty) != 0) {
      Akce->setEnabled(false);
    }
    // The action also joins the window's own actions.
    if ((P.Vlastnosti & TPrikaz::VOkne) != 0) {
      addAction(Akce);
    }
    // RetranslatePrikazy and ConnectPrikazy read these members, so BuildMenu must run before them.
    this->*P.Akce = Akce;
  }
  AddNapoveda(*this);
}

// tr is applied again to the untranslated source strings kept in both tables. Separators, which
// have no Popis, and Vloz rows, which have no Akce, are skipped here.
void TF_Main::RetranslatePrikazy() {
  for (const TMenuListy& M : MenuListy) {
    if (QMenu* Clen = this->*M.Clen; Clen != nullptr) {
      Clen->setTitle(tr(M.Popis));
    }
  }
  for (const TPrikaz& P : TabulkaPrikazu()) {
    QAction* Akce = P.Akce != nullptr ? this->*P.Akce : nullptr;
    if (Akce != nullptr && P.Popis != nullptr) {
      Akce->setText(tr(P.Popis));
    }
  }
}

void TF_Main::ConnectPrikazy() {
  for (const TPrikaz& P : TabulkaPrikazu()) {
    QAction* Akce = P.Akce != nullptr ? this->*P.Akce : nullptr;
    if (Akce == nullptr) {
      continue;
    }
    // The single keys work while the view, to which their actions belong too, has the focus.
    if ((P.Vlastnosti & TPrikaz::VPohledu) != 0) {
      DXD_Main->addAction(Akce);
    }
    // A row without Obsluha, such as MI_Nastroje, gets no triggered connection here.
    if (P.Obsluha) {
      // The handler is run inside Command. For a checkable action, Qt has already toggled the
      // check state when triggered is emitted, so the handler sees the new state.
      connect(Akce, &QAction::triggered, this,
              [this, Obsluha = &P.Obsluha] { Command([&] { (*Obsluha)(*this); }); });
    }
  }
}

// Lists the later row of each pair that shares a name or a shortcut, and any row with an empty
// shortcut. The first row of a pair is not listed. Rows without Jmeno, the Vloz rows, are skipped,
// so their keys are not counted. Example: PM_Redo's Ctrl+Shift+Z and Ctrl+Y differ from PM_Undo's
// Ctrl+Z, and the bare X, Y and Z differ from Ctrl+X, so none of them is listed.
QList<QString> KolizePrikazu(const std::vector<TPrikaz>& Prikazy) {
  QList<QString> Kolize;
  QSet<QString> Jmena;
  QSet<QKeySequence> Klavesy;
  for (const TPrikaz& P : Prikazy) {
    if (P.Jmeno == nullptr) {
      continue;
    }
    const QString Jmeno = QString::fromLatin1(P.Jmeno);
    bool Kolidi = Jmena.contains(Jmeno);
    Jmena.insert(Jmeno);
    for (const QKeySequence& K : P.Klavesy) {
      // Each key is checked before it is inserted, so a row that repeats one of its own keys
      // collides with itself. Once set, Kolidi stays true for the rest of the row.
      Kolidi = Kolidi || K.isEmpty() || Klavesy.contains(K);
      Klavesy.insert(K);
    }
    if (Kolidi) {
      Kolize.append(Jmeno);
    }
  }
  return Kolize;
}

}  // namespace orvela

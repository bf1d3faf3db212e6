// The main window's editing tools: their menu items, their connections, the toolbar and the
// keyboard's cell cursor in the view.
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QUndoStack>
#include <memory>

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/QtObraz.h"
#include "ui/Main.h"
#include "ui/NastrojHlidky.h"
#include "ui/Velikost.h"
#include "ui/Zved.h"

namespace orvela {

void TF_Main::VlozNastroje(QMenu& Menu) {
  TKontextNastroju Kontext;
  Kontext.Dokument = &Dokument;
  Kontext.Nahled = [this] { Prekreslit(false); };
  Kontext.Varuj = [](const QString& Text) {
    platform::ApplicationMessageBox(Text, tr("Varovani"), platform::MB_ICONWARNING);
  };
  Kontext.ZeptejTrasu = [this](QString& Trasa) {
    return F_Zved != nullptr && F_Zved->ShowZved(Trasa);
  };
  Kontext.UpravTrasu = [this](QString& Trasa) {
    return F_Zved != nullptr && F_Zved->EditZved(Trasa);
  };
  Nastroje = new TSpravceNastroju(std::move(Kontext), this);
  AG_Nastroje = Nastroje->Skupina();
  // Each tool makes its action with its own name, caption, icon and key.
  TKontextNastroju& K = Nastroje->Kontext();
  PM_DrawZed = Nastroje->Add(std::make_unique<TNastrojMalovani>(K, u'X'), &Menu);
  PM_DrawVolno = Nastroje->Add(std::make_unique<TNastrojMalovani>(K, u'.'), &Menu);
  PM_PlaceOrvela = Nastroje->Add(std::make_unique<TNastrojFigury>(K, TFigura::Orvela), &Menu);
  PM_PlaceTelevizor = Nastroje->Add(std::make_unique<TNastrojFigury>(K, TFigura::Televizor), &Menu);
  PM_AddZved = Nastroje->Add(std::make_unique<TNastrojPridatZveda>(K), &Menu);
  PM_RemoveZved = Nastroje->Add(std::make_unique<TNastrojOdebratZveda>(K), &Menu);
}

void TF_Main::VlozDalsiNastroje(QMenu& Menu) {
  TKontextNastroju& K = Nastroje->Kontext();
  PM_DrawCara = Nastroje->Add(std::make_unique<TNastrojCara>(K), &Menu);
  PM_DrawObdelnik = Nastroje->Add(std::make_unique<TNastrojObdelnik>(K), &Menu);
  PM_Vyplnit = Nastroje->Add(std::make_unique<TNastrojVyplnit>(K), &Menu);
  PM_Vybrat = Nastroje->Add(std::make_unique<TNastrojVybrat>(K), &Menu);
  PM_UpravitHlidku = Nastroje->Add(std::make_unique<TNastrojHlidky>(K), &Menu);
}

void TF_Main::ConnectNastroje() {
  // The single keys work while the view, to which their actions belong too, has the focus.
  for (QAction* Action : AG_Nastroje->actions()) {
    DXD_Main->addAction(Action);
  }
  connect(AG_Nastroje, &QActionGroup::triggered, this, [this] {
    if (Dokument.Bludiste != nullptr) {
      Prekreslit(false);  // the former tool's preview goes
    }
  });
  connect(DXD_Main, &platform::TDXDraw::PointerAt, this, [this](QPoint Pixel) {
    Command([&] { Nastroje->Hover(BunkaNaPixelu(platform::BodOf(Pixel))); });
  });
  connect(DXD_Main, &platform::TDXDraw::KeyPressed, this,
          [this](QKeyEvent* Event, bool& Prijato) { Command([&] { KeyView(Event, Prijato); }); });
  // A step chosen in the history window ends what a tool holds (the document announces the
  // change itself).
  connect(&Dokument.Kroky, &QUndoStack::indexChanged, this, [this] {
    if (!Dokument.Meni() && Dokument.Bludiste != nullptr) {
      Nastroje->Cancel();
    }
  });

  F_Velikost = new TF_Velikost(this);
  F_Velikost->hide();

  TB_Nastroje = new QToolBar(tr("Nastroje", "lista"), this);
  TB_Nastroje->setObjectName(QStringLiteral("TB_Nastroje"));
  TB_Nastroje->setIconSize(QSize(16, 16));
  // The tools' actions carry their icons.
  TB_Nastroje->addActions(AG_Nastroje->actions());
  addToolBar(TB_Nastroje);
  TB_Nastroje->hide();
  connect(MI_Nastroje, &QAction::toggled, TB_Nastroje, &QToolBar::setVisible);
}

void TF_Main::KeyView(QKeyEvent* Event, bool& Prijato) {
  if (Dokument.Bludiste == nullptr) {
    return;
  }
  switch (Nastroje->KlavesaKurzoru(Event->key(), Event->modifiers(), Dokument.Maze())) {
    case TSpravceNastroju::TKlavesa::Nic:
      return;
    case TSpravceNastroju::TKlavesa::Pouzita:
      UpdateTitle();
      break;
    case TSpravceNastroju::TKlavesa::Posun:
      ShowPopisBunky(Nastroje->Kurzor);
      break;
  }
  Prijato = true;
  Prekreslit(false);
}

}  // namespace orvela

#include "ui/Startup.h"

#include <QLibraryInfo>
#include <QLocale>

namespace orvela {

TForms CreateForms() {
  TForms Forms;
  Forms.F_Main = std::make_unique<TF_Main>();
  // The main window owns both (they close and minimise with it, and have no task-bar entry of
  // their own); Forms destroys them before the main window.
  Forms.F_OrvelaPos = std::make_unique<TF_OrvelaPos>(
      Forms.F_Main->Dokument, Forms.F_Main->Pohled->Zobrazeni().Data, Forms.F_Main.get());
  Forms.F_Document = std::make_unique<TF_Document>(Forms.F_Main.get());
  Forms.F_OrvelaPos->hide();
  Forms.F_Document->hide();
  Forms.F_Main->F_OrvelaPos = Forms.F_OrvelaPos.get();
  Forms.F_Main->F_Document = Forms.F_Document.get();
  return Forms;
}

QTranslator* InstallQtTranslations(QCoreApplication& Application) {
  auto* Preklad = new QTranslator(&Application);
  if (!Preklad->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete Preklad;
    return nullptr;
  }
  Application.installTranslator(Preklad);
  return Preklad;
}

}  // namespace orvela

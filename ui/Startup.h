// Start-up of the application's three windows, shared by the entry and the tests.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "ui/Main.h"
#include "ui/OrvelaPos.h"
#include "ui/Podpora.h"

namespace orvela {

struct TForms {
  std::unique_ptr<TF_Main> F_Main;
  std::unique_ptr<TF_OrvelaPos> F_OrvelaPos;
  std::unique_ptr<TF_Document> F_Document;
};

// Creates F_Main (whose FormCreate runs now), then F_OrvelaPos, then F_Document, the last two
// hidden, and hands them to the main window. Needs a QApplication. Shows nothing.
TForms CreateForms();

// Qt's own texts (its dialogs' buttons and labels) in Czech from Qt's translations, whatever the
// system's language; the application's own texts are Czech already. The translator belongs to
// Application; null when Qt's Czech translation is not installed.
QTranslator* InstallQtTranslations(QCoreApplication& Application);

}  // namespace orvela

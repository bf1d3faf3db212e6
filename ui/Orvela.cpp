// The application's entry: SIGXFSZ ignored, the language chosen, the three windows, the main one
// shown, the work a crash left offered back, the maze file named on the command line opened, and
// the event loop until the main window closes.
#include <QApplication>
#include <QStringList>

#include "maze/FileIo.h"
#include "platform/widgets/CommandGuard.h"
#include "ui/Jazyk.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  // Under a file size limit a save or a recovery write fails as any write does.
  orvela::IgnoreSigXfsz();
  QApplication Application(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("orvela"));
  QCoreApplication::setApplicationName(QStringLiteral("orvela"));
  // Czech unless "--lang", ORVELA_LANG or the settings choose another language; Qt's own texts
  // follow.
  orvela::NastavJazyk(orvela::ZvolenyJazyk(QCoreApplication::arguments()));
  orvela::TForms Forms = orvela::CreateForms();
  Forms.F_Main->show();
  orvela::TF_Main& Main = *Forms.F_Main;
  platform::RunCommand([&] { Main.ObnovitPraci(); });
  const QStringList Argumenty = orvela::BezVolbyJazyka(QCoreApplication::arguments());
  if (Argumenty.size() > 1) {
    platform::RunCommand([&] { Main.OpenFromOutside(Argumenty.at(1)); });
  }
  return QApplication::exec();
}

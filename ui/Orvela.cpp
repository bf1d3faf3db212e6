// The application's entry: the three windows, the main one shown, and the event loop until
// the main window closes.
#include <QApplication>

#include "ui/Startup.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  orvela::TForms Forms = orvela::CreateForms();
  Forms.F_Main->show();
  return QApplication::exec();
}

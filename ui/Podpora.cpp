#include "ui/Podpora.h"

#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>

namespace orvela {

namespace {

const char* const DocumentLines[] = {
    "Aplikace podporuje:",
    "- nacist soubor",
    "- ulozit soubor",
    "- vytvorit novy soubor",
    "- editovat pozici Orvela a televizoru",
    "- vyhledat cestu v bludisti bez zvedu a bez prochazeni zdi",
    "- vypsat pocet kroku cesty",
    "- zobrazit celou cestu",
    "- zobrazit cestu interaktivne (tlacitka Vzad a Vpred)",
    "- zobrazit cestu zvedu interaktivne",
};

QString DocumentText() {
  QStringList Lines;
  for (const char* Line : DocumentLines) {
    Lines << QString::fromLatin1(Line);
  }
  return Lines.join(QLatin1Char('\n'));
}

}  // namespace

TF_Document::TF_Document(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("F_Document"));
  setWindowTitle(QStringLiteral("F_Document"));
  QPalette Colours = palette();
  Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
  setPalette(Colours);
  setAutoFillBackground(true);
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  move(0, 0);
  resize(635, 300);

  // No layout: the memo keeps its place and size whatever size the window is given.
  M_Document = new QPlainTextEdit(this);
  M_Document->setObjectName(QStringLiteral("M_Document"));
  M_Document->setGeometry(8, 8, 619, 284);
  M_Document->setPlainText(DocumentText());
  M_Document->setReadOnly(true);
  M_Document->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  M_Document->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  M_Document->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M_Document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M_Document->setFocus();
}

void TF_Document::ShowDocument() {
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  show();
  raise();
  activateWindow();
}

}  // namespace orvela

/*
 * Builds the documentation window: a top-level widget whose read-only, selectable memo holds the
 * feature list, translated line by line from a fixed table. The text is joined when the window is
 * made and joined again on every language change. ShowDocument restores, shows and raises this one
 * window rather than making another.
 */
#include "ui/Podpora.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>

namespace orvela {

namespace {

// Each entry is only marked for translation in the TF_Document context. DocumentText passes it
// through tr when it is called, so the language in force at that moment decides the text.
const char* const DocumentLines[] = {
    QT_TRANSLATE_NOOP("orvela::TF_Document", "Aplikace podporuje:"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- nacist soubor"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- ulozit soubor"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- vytvorit novy soubor"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- editovat pozici Orvela a televizoru"),
    QT_TRANSLATE_NOOP("orvela::TF_Document",
                      "- vyhledat cestu v bludisti bez zvedu a bez prochazeni zdi"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- vypsat pocet kroku cesty"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- zobrazit celou cestu"),
    QT_TRANSLATE_NOOP("orvela::TF_Document",
                      "- zobrazit cestu interaktivne (tlacitka Vzad a Vpred)"),
    QT_TRANSLATE_NOOP("orvela::TF_Document", "- zobrazit cestu zvedu interaktivne"),
};

// Newlines go between the lines and not after the last, so the ten entries give nine newlines.
QString DocumentText() {
  QStringList Lines;
  for (const char* Line : DocumentLines) {
    Lines << TF_Document::tr(Line);
  }
  return Lines.join(QLatin1Char('\n'));
}

}  // namespace

// Qt::Window makes the widget a top-level window even when Parent is given.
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
  // An 8-pixel margin on each side of the 635 x 300 window: 635 - 16 = 619 and 300 - 16 = 284.
  M_Document->setGeometry(8, 8, 619, 284);
  M_Document->setPlainText(DocumentText());
  M_Document->setReadOnly(true);
  M_Document->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  M_Document->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // No scroll bars are shown; long lines wrap at the memo's width instead.
  M_Document->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M_Document->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  M_Document->setFocus();
}

void TF_Document::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    // The whole text is replaced, so any selection made in the old language is lost.
    M_Document->setPlainText(DocumentText());
  }
}

void TF_Document::ShowDocument() {
  // Only the minimized bit is cleared, so a maximized state kept alongside it survives.
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  show();
  raise();
  activateWindow();
}

}  // namespace orvela

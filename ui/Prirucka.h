// The manual: the README's sections for the users of the application, rendered, in a window of
// its own that "Napoveda" > "Prirucka" (F1) shows; in Czech, the same sections translated
// (docs/prirucka.cs.md).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QMainWindow;
class QTextBrowser;

namespace orvela {

// The headings ("## ...") of the README's sections that are for those who build, install or
// work on the application; the manual leaves them out.
QStringList VyvojarskeCasti();

// Readme, a Markdown text, without the sections whose "## " headings VyvojarskeCasti names, each
// up to the next "## " heading; the lines inside code fences are never headings.
QString UzivatelskeCasti(const QString& Readme);

// The manual's Markdown in the language Kod, read from the program's resources: the language's
// own manual, docs/prirucka.KOD.md ("cs": the Czech one), when the program holds one, else the
// README's user sections, in English. Each names its pictures relative to its own folder.
QString PriruckaVJazyce(const QString& Kod);

class TF_Prirucka : public QWidget {
  Q_OBJECT
 public:
  explicit TF_Prirucka(QWidget* Parent = nullptr);

  // The manual in the language of the moment (PriruckaVJazyce), compiled into the program with
  // its pictures; a language switch shows the other language's manual at once, from its top.
  QTextBrowser* M_Prirucka = nullptr;

  // Shows the window without making it modal, or brings it to the front when it is shown.
  void ShowPrirucka();

 protected:
  void changeEvent(QEvent* Event) override;

 private:
  // Shows the manual of the language of the moment unless it is the one shown.
  void ShowJazyk();
  QString ZobrazenyJazyk;
};

// Adds the menu "Napoveda" (MM_Napoveda) with "Prirucka" (MI_Prirucka, F1) after the last menu
// of Main's menu bar. The command works wherever the focus is in Main and shows the manual's
// window, a child of Main made at the first showing and kept when closed. Returns the command.
QAction* AddNapoveda(QMainWindow& Main);
// Main's "Napoveda" and "Prirucka" again, in the language of the moment.
void RetranslateNapoveda(QMainWindow& Main);

}  // namespace orvela

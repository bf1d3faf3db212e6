// The document's files as the window's commands reach them: "Otevrit" (also from the command
// line, a drop and the recent files), "Ulozit", "Ulozit jako...", the question about unsaved
// work, the recovery copy and its offer at start-up, and the list of recent files.
#pragma once

#include <QObject>
#include <QString>

#include "platform/widgets/FileDialog.h"
#include "ui/PosledniSoubory.h"

class QMenu;
class QWidget;

namespace orvela {

class TDokument;
class TObnova;

class TSouboryDokumentu : public QObject {
  Q_OBJECT
 public:
  // The dialogs are the window's own; Posledni is the submenu of the recent files, filled
  // each time it shows. ORVELA_OBNOVA_MS sets the recovery copy's delay (for tests).
  TSouboryDokumentu(TDokument& Dokument, QWidget& Okno, platform::TFileDialog& Otevrit,
                    platform::TFileDialog& Ulozit, QMenu& Posledni);

  // "Otevrit": the question about unsaved work, the open dialog, then OtevritSoubor.
  void Otevrit();
  // Opens the maze file Name: read into a maze of its own, it replaces the document only once
  // read whole; a file that does not exist becomes the file name all the same.
  void OtevritSoubor(const QString& Name);
  // Opens Name from outside the open dialog: asks about unsaved work first.
  void OtevritZvenku(const QString& Name);
  void Ulozit();
  void UlozitJako();
  // With unsaved changes, asks whether to save them first: true to go on (saved, or not to be
  // saved), false to stop (cancelled, or the save did not happen).
  bool PotvrditZmeny();
  // At start-up: offers the work a crashed instance left, and brings it back on "Ano".
  void ObnovitPraci();
  void UpdatePosledniSoubory();
  // The unsaved work kept for recovery after a crash.
  TObnova* Obnova() const { return Obnova_; }

 signals:
  // An open begins (before the file is read), and a file was read and is about to replace
  // the document: the window's results of the previous maze go.
  void OtevreniZacina();
  void Nacteno();

 private:
  // After a save: the saved state, the recovery file gone, the file among the recent ones.
  void Ulozeno();

  TDokument& Dokument_;
  QWidget& Okno_;
  platform::TFileDialog& Otevrit_;
  platform::TFileDialog& Ulozit_;
  QMenu& Posledni_;
  TPosledniSoubory Seznam_;
  TObnova* Obnova_ = nullptr;
};

}  // namespace orvela

// Recovery after a crash: while the maze holds unsaved work, a copy of it (in the maze file
// format, with the name of the file it belongs to) is kept in the user's data folder, so that a
// later start can bring it back.
//
// Each running window keeps its own recovery file, locked for as long as it lives, so two
// instances never write over each other's; a recovery file whose lock nobody holds was left by
// an instance that ended without cleaning up (a crash, a kill), and is the one a start offers.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

namespace orvela {

class TDokument;

class TObnova : public QObject {
  Q_OBJECT
 public:
  // The recovery files' folder: "obnova" in the application's data folder.
  static QString Slozka();

  // Keeps Dokument's unsaved work IntervalMs milliseconds after it changed, at most once in
  // that time.
  explicit TObnova(TDokument& Dokument, int IntervalMs = 1000, QObject* Parent = nullptr);
  ~TObnova() override;

  // Writes the recovery file now when the maze holds unsaved work that is not written yet
  // (every failure is silent: recovery must never stand in the user's way).
  void Zapis();
  // Removes this window's recovery file (after a save, after work was discarded, at the end).
  void Odstran();
  // The maze file this window keeps, for tests.
  QString Soubor() const { return Soubor_; }

  // Work left by an instance that did not end normally: the maze file's bytes, the file name
  // it had (absolute, as it is kept; empty when none or not absolute) and whether the content
  // was that file's.
  struct TNalez {
    QString Soubor;  // the recovery file
    QByteArray Obsah;
    QString FileName;
    bool Pojmenovany = false;
  };
  // The newest recovery file that no running instance holds, if any. The recovery folder is
  // read as the maze reader reads a file: only regular files of this user, never through a
  // link, opened without waiting for a writer, the recovery file at most MaxVelikostSouboru
  // (16 MB) and its name file at most 4 KB; a recovery file with anything else beside it, or a
  // lock that is not a regular file of this user, is passed by and left alone. A lock nobody
  // holds that is stale (its process gone, or 30 s old with another host's name or content
  // that cannot be read) is taken over; the lock and name files of a recovery file that is
  // gone are removed.
  static std::optional<TNalez> Najdi();
  // Removes a recovery file found by Najdi.
  static void Zahod(const TNalez& Nalez);

 private:
  TDokument& Dokument_;
  QString Soubor_;
  std::unique_ptr<QLockFile> Zamek_;
  QTimer Timer_;
  bool Zapsano_ = false;  // the file holds the work as it is now
};

}  // namespace orvela

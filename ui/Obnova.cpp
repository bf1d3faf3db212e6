#include "ui/Obnova.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoStack>
#include <atomic>
#include <cerrno>
#include <exception>
#include <string>
#include <string_view>

#include "maze/FileIo.h"
#include "ui/Dokument.h"

namespace orvela {

namespace {

// The name file beside a recovery file: "1" or "0" (whether the content was the file's), a line
// end, and the file name in UTF-8.
QString JmenoK(const QString& Soubor) {
  return Soubor + QStringLiteral(".jmeno");
}

QString ZamekK(const QString& Soubor) {
  return Soubor + QStringLiteral(".lock");
}

void Zapis(const QString& Name, const QByteArray& Bytes) {
  ReplaceFile(ToPath(Name),
              std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
}

// The lock of a window that ended without removing it counts as stale after the time QLockFile
// gives by default, when no process holds it: then its content (a process that does not run,
// another host's name, garbage) no longer keeps the work from being offered.
constexpr int ZastaralyZamekMs = 30000;

// The largest name file read back: a file name and its line before.
constexpr qint64 MaxVelikostJmena = 4096;

// Whether Name is absent (ENOENT) or a regular file of this user; nothing is opened.
bool ZadnyNeboVlastni(const QString& Name) {
  struct stat St;
  if (::lstat(QFile::encodeName(Name).constData(), &St) != 0) {
    return errno == ENOENT;
  }
  return S_ISREG(St.st_mode) && St.st_uid == ::geteuid();
}

// The bytes of Name as the maze reader takes a file: a regular file of this user, not followed
// through a link, opened without waiting for a writer, at most Nejvic bytes; nullopt for
// anything else.
std::optional<QByteArray> Precti(const QString& Name, qint64 Nejvic) {
  const int Fd = ::open(QFile::encodeName(Name).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Fd < 0) {
    return std::nullopt;
  }
  struct stat St;
  std::optional<QByteArray> Obsah;
  if (::fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) && St.st_uid == ::geteuid() &&
      St.st_size <= Nejvic) {
    // One byte more than allowed tells a file that grew since.
    QByteArray Bajty(static_cast<qsizetype>(Nejvic + 1), Qt::Uninitialized);
    qint64 Hotovo = 0;
    bool Chyba = false;
    while (Hotovo < Bajty.size()) {
      const ssize_t N =
          ::read(Fd, Bajty.data() + Hotovo, static_cast<std::size_t>(Bajty.size() - Hotovo));
      if (N < 0 && errno == EINTR) {
        continue;
      }
      if (N <= 0) {
        Chyba = N < 0;
        break;
      }
      Hotovo += N;
    }
    if (!Chyba && Hotovo <= Nejvic) {
      Bajty.truncate(static_cast<qsizetype>(Hotovo));
      Obsah = std::move(Bajty);
    }
  }
  ::close(Fd);
  return Obsah;
}

// Takes Soubor's lock for this process: false while a running instance holds it, or when the
// lock is anything but a regular file of this user. A stale lock is taken over; so is one that
// cannot be read, once it is as old as a stale one.
bool Zamkni(QLockFile& Zamek, const QString& Lock) {
  if (!ZadnyNeboVlastni(Lock)) {
    return false;
  }
  Zamek.setStaleLockTime(ZastaralyZamekMs);
  if (Zamek.tryLock(0)) {
    return true;
  }
  qint64 Pid = 0;
  QString Host;
  QString Aplikace;
  const QFileInfo Info(Lock);
  if (Zamek.error() != QLockFile::LockFailedError || Zamek.getLockInfo(&Pid, &Host, &Aplikace) ||
      !Info.exists() ||
      Info.lastModified().msecsTo(QDateTime::currentDateTime()) < ZastaralyZamekMs) {
    return false;
  }
  return QFile::remove(Lock) && Zamek.tryLock(0);
}

}  // namespace

QString TObnova::Slozka() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/obnova");
}

TObnova::TObnova(TDokument& Dokument, int IntervalMs, QObject* Parent)
    : QObject(Parent), Dokument_(Dokument) {
  // One name per window of this process, and per process.
  static std::atomic<int> Poradi{0};
  Soubor_ =
      Slozka() +
      QStringLiteral("/obnova-%1-%2.txt").arg(QCoreApplication::applicationPid()).arg(Poradi++);
  // Each change of the document is kept IntervalMs after the first change since the copy was
  // last written: soon after the last change, and never more often while the user edits.
  connect(&Dokument_, &TDokument::Zmeneno, this, [this] {
    Zapsano_ = false;
    if (!Timer_.isActive()) {
      Timer_.start();
    }
  });
  Timer_.setSingleShot(true);
  Timer_.setInterval(IntervalMs);
  connect(&Timer_, &QTimer::timeout, this, &TObnova::Zapis);
}

TObnova::~TObnova() = default;

void TObnova::Zapis() {
  if (Dokument_.Bludiste == nullptr || !Dokument_.Neulozeno() || Zapsano_) {
    return;
  }
  try {
    if (!QDir().mkpath(Slozka())) {
      return;
    }
    if (!Zamek_) {
      Zamek_ = std::make_unique<QLockFile>(ZamekK(Soubor_));
      Zamek_->setStaleLockTime(0);
      if (!Zamek_->tryLock(0)) {
        Zamek_.reset();
        return;
      }
    }
    const std::string Obsah = Dokument_.Maze().SaveToBytes();
    // The absolute name: a later start in another folder means the same file.
    const QString FileName =
        Dokument_.FileName.isEmpty() ? QString() : QFileInfo(Dokument_.FileName).absoluteFilePath();
    const QByteArray Jmeno = QByteArray(Dokument_.Pojmenovany ? "1\n" : "0\n") + FileName.toUtf8();
    orvela::Zapis(JmenoK(Soubor_), Jmeno);
    orvela::Zapis(Soubor_, QByteArray(Obsah.data(), static_cast<qsizetype>(Obsah.size())));
    Zapsano_ = true;
  } catch (const std::exception&) {
    // The next interval tries again.
  }
}

void TObnova::Odstran() {
  QFile::remove(Soubor_);
  QFile::remove(JmenoK(Soubor_));
  Zamek_.reset();  // removes the lock file
  Zapsano_ = false;
}

std::optional<TObnova::TNalez> TObnova::Najdi() {
  QDir Dir(Slozka());
  // The lock and name files whose recovery file is gone hold no work: they are removed once no
  // running instance holds them.
  const QFileInfoList Zbytky =
      Dir.entryInfoList({QStringLiteral("obnova-*.txt.lock"), QStringLiteral("obnova-*.txt.jmeno")},
                        QDir::Files | QDir::System | QDir::Hidden);
  for (const QFileInfo& Info : Zbytky) {
    const QString Cesta = Info.absoluteFilePath();
    const QString Soubor = Cesta.left(Cesta.lastIndexOf(u'.'));
    struct stat St;
    if (::lstat(QFile::encodeName(Soubor).constData(), &St) == 0 || errno != ENOENT) {
      continue;
    }
    QLockFile Zamek(ZamekK(Soubor));
    if (Zamkni(Zamek, ZamekK(Soubor))) {
      if (ZadnyNeboVlastni(JmenoK(Soubor))) {
        QFile::remove(JmenoK(Soubor));
      }
      Zamek.unlock();
    }
  }
  const QFileInfoList Soubory =
      Dir.entryInfoList({QStringLiteral("obnova-*.txt")}, QDir::Files, QDir::Time);
  for (const QFileInfo& Info : Soubory) {
    const QString Soubor = Info.absoluteFilePath();
    // Only the recovery file and the name file as this program writes them are read; anything
    // else in their place is left alone.
    if (!ZadnyNeboVlastni(Soubor) || !ZadnyNeboVlastni(JmenoK(Soubor))) {
      continue;
    }
    QLockFile Zamek(ZamekK(Soubor));
    if (!Zamkni(Zamek, ZamekK(Soubor))) {
      continue;  // a running instance keeps it, or the lock is none of this program's
    }
    const std::optional<QByteArray> Obsah = Precti(Soubor, MaxVelikostSouboru);
    // Without a name file, the work has no file name.
    const std::optional<QByteArray> Jmeno = QFileInfo::exists(JmenoK(Soubor))
                                                ? Precti(JmenoK(Soubor), MaxVelikostJmena)
                                                : std::optional<QByteArray>(QByteArray());
    if (!Obsah || !Jmeno) {
      continue;  // the lock goes with Zamek; the files stay as they are
    }
    TNalez Nalez;
    Nalez.Soubor = Soubor;
    Nalez.Obsah = *Obsah;
    const qsizetype Konec = Jmeno->indexOf('\n');
    const QString FileName = Konec < 0 ? QString() : QString::fromUtf8(Jmeno->mid(Konec + 1));
    // A name that is not absolute would mean another file in another folder: the work is then
    // offered as a new maze.
    if (QDir::isAbsolutePath(FileName)) {
      Nalez.FileName = FileName;
      Nalez.Pojmenovany = Jmeno->startsWith('1');
    }
    return Nalez;
  }
  return std::nullopt;
}

void TObnova::Zahod(const TNalez& Nalez) {
  QFile::remove(Nalez.Soubor);
  QFile::remove(JmenoK(Nalez.Soubor));
  QFile::remove(ZamekK(Nalez.Soubor));
}

}  // namespace orvela

#include "ui/Obnova.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoStack>
#include <atomic>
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

QByteArray Precti(const QString& Name) {
  QFile File(Name);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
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
    const QByteArray Jmeno =
        QByteArray(Dokument_.Pojmenovany ? "1\n" : "0\n") + Dokument_.FileName.toUtf8();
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
  const QFileInfoList Soubory =
      Dir.entryInfoList({QStringLiteral("obnova-*.txt")}, QDir::Files, QDir::Time);
  for (const QFileInfo& Info : Soubory) {
    const QString Soubor = Info.absoluteFilePath();
    QLockFile Zamek(ZamekK(Soubor));
    Zamek.setStaleLockTime(0);
    if (!Zamek.tryLock(0)) {
      continue;  // a running instance keeps it
    }
    TNalez Nalez;
    Nalez.Soubor = Soubor;
    Nalez.Obsah = Precti(Soubor);
    const QByteArray Jmeno = Precti(JmenoK(Soubor));
    Nalez.Pojmenovany = Jmeno.startsWith('1');
    const qsizetype Konec = Jmeno.indexOf('\n');
    Nalez.FileName = Konec < 0 ? QString() : QString::fromUtf8(Jmeno.mid(Konec + 1));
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

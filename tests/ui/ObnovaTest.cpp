// What the window reads back from the recovery folder at start-up when someone put odd things
// there: pipes, devices, links and huge files are passed by at once and left alone; the file
// name kept is absolute; stale and garbage locks give the work back; and under a file size
// limit a recovery write and a save fail as any write does, without killing the window.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <ctime>
#include <functional>
#include <string>

#include "maze/FileIo.h"
#include "tests/ui/MainFixture.h"
#include "ui/Obnova.h"

namespace ui_test {
namespace {

const QByteArray MazeBytes = "3 2\r\n&..\r\n..#\r\n";

class ObnovaTest : public MainWindowTest {
 protected:
  ObnovaTest() {
    QDir(orvela::TObnova::Slozka()).removeRecursively();
    QDir().mkpath(orvela::TObnova::Slozka());
    EXPECT_TRUE(Dir.isValid());
  }
  ~ObnovaTest() override {
    QDir(orvela::TObnova::Slozka()).removeRecursively();
    QDir::setCurrent(Puvodni);
  }

  // A name in the recovery folder.
  static QString V(const char* Name) {
    return orvela::TObnova::Slozka() + u'/' + QString::fromLatin1(Name);
  }
  static QByteArray Local(const QString& Name) { return QFile::encodeName(Name); }
  static void Write(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Path.toStdString();
    File.write(Bytes);
  }
  static QByteArray Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  // Sets the file's times an hour back (a lock left long ago).
  static void Age(const QString& Path) {
    const std::time_t Drive = std::time(nullptr) - 3600;
    const timeval Casy[2] = {{Drive, 0}, {Drive, 0}};
    ASSERT_EQ(::lutimes(Local(Path).constData(), Casy), 0);
  }
  // The recovery files an instance that was killed leaves: the maze and its name.
  void Left(const char* Name = "obnova-1-0.txt") {
    Write(V(Name), MazeBytes);
    Write(V(Name) + QStringLiteral(".jmeno"),
          "1\n" + Dir.filePath(QStringLiteral("a.txt")).toUtf8());
  }

  QTemporaryDir Dir;
  const QString Puvodni = QDir::currentPath();
};

long MaxRssKb() {
  rusage R{};
  ::getrusage(RUSAGE_SELF, &R);
  return R.ru_maxrss;
}

// Each odd thing planted in the recovery folder: start-up passes it by within 100 MB (it
// returns, which it would never do had it waited for a pipe or read a device), offers
// nothing, loads nothing and leaves the planted files as they are.
struct TPodstrceny {
  const char* Nazev;
  std::function<void(const QString& Txt, const QString& Jinde)> Priprav;
};

TEST_F(ObnovaTest, OddFilesInTheFolderAreNeitherWaitedForNorRead) {
  const QString Txt = V("obnova-1-0.txt");
  const QString Jmeno = Txt + QStringLiteral(".jmeno");
  const auto Fifo = [](const QString& Path) {
    QFile::remove(Path);
    ASSERT_EQ(::mkfifo(Local(Path).constData(), 0600), 0);
  };
  const auto Link = [](const QString& Cil, const QString& Path) {
    QFile::remove(Path);
    ASSERT_TRUE(QFile::link(Cil, Path));
  };
  const auto Sparse = [](const QString& Path, const QByteArray& Head, off_t Size) {
    const int Fd = ::open(Local(Path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(::pwrite(Fd, Head.constData(), static_cast<std::size_t>(Head.size()), 0),
              Head.size());
    ASSERT_EQ(::ftruncate(Fd, Size), 0);
    ::close(Fd);
  };
  const TPodstrceny Pripady[] = {
      {"pipe as the name file", [&](const QString&, const QString&) { Fifo(Jmeno); }},
      {"pipe as the lock", [&](const QString&, const QString&) { Fifo(Txt + ".lock"); }},
      {"link to a pipe",
       [&](const QString& T, const QString& Jinde) {
         Fifo(Jinde + "/roura");
         Link(Jinde + "/roura", T);
       }},
      {"link to a device", [&](const QString& T, const QString&) { Link("/dev/zero", T); }},
      {"link to a device as the name file",
       [&](const QString&, const QString&) { Link("/dev/zero", Jmeno); }},
      {"2 GB file with a valid header",
       [&](const QString& T, const QString&) { Sparse(T, MazeBytes, off_t{2} << 30); }},
      {"8 GB file with a valid header",
       [&](const QString& T, const QString&) { Sparse(T, MazeBytes, off_t{8} << 30); }},
      {"file one byte above 16 MB",
       [&](const QString& T, const QString&) {
         Sparse(T, MazeBytes, orvela::MaxVelikostSouboru + 1);
       }},
      {"2 GB name file",
       [&](const QString&, const QString&) { Sparse(Jmeno, "1\n/a.txt", off_t{2} << 30); }},
      {"name file of 4 KB and a byte",
       [&](const QString&, const QString&) { Sparse(Jmeno, "1\n/a.txt", 4097); }},
      {"link to another file of the user's",
       [&](const QString& T, const QString& Jinde) {
         Write(Jinde + "/tajny.txt", MazeBytes);
         Link(Jinde + "/tajny.txt", T);
       }},
      {"link as the name file",
       [&](const QString&, const QString& Jinde) {
         Write(Jinde + "/jmeno", "1\n/a.txt");
         Link(Jinde + "/jmeno", Jmeno);
       }},
      {"another user's file",
       [&](const QString& T, const QString&) {
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(Local(T).constData(), 65534, 65534), 0);
         }
       }},
  };
  for (const TPodstrceny& P : Pripady) {
    if (std::string(P.Nazev) == "another user's file" && ::geteuid() != 0) {
      continue;  // only root may give a file away
    }
    SCOPED_TRACE(P.Nazev);
    QDir(orvela::TObnova::Slozka()).removeRecursively();
    QDir().mkpath(orvela::TObnova::Slozka());
    QTemporaryDir Jinde;
    Left();
    P.Priprav(Txt, Jinde.path());
    QStringList Pred = QDir(orvela::TObnova::Slozka())
                           .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    const long Rss = MaxRssKb();
    // A pipe has no writer and a device no end: a start-up that opened one waiting, or read
    // it whole, would never return, and the alarm ends the test program.
    ::alarm(20);
    Main.ObnovitPraci();
    ::alarm(0);
    EXPECT_LT(MaxRssKb() - Rss, 100 * 1024) << "kB more at the peak";
    EXPECT_TRUE(Dialogs.Questions.empty()) << "nothing offered";
    EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 0) << "nothing loaded";
    EXPECT_FALSE(Main.Dokument.Neulozeno());
    EXPECT_EQ(QDir(orvela::TObnova::Slozka())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              Pred)
        << "left alone";
    Dialogs.Questions.clear();
  }
}

// The file name is kept absolute: started again in another folder, the recovered work is saved
// to the file it came from, never to a file of the same name in the new folder.
TEST_F(ObnovaTest, RecoveredWorkKeepsItsAbsoluteFileName) {
  ASSERT_TRUE(QDir().mkpath(Dir.filePath("t3")));
  ASSERT_TRUE(QDir().mkpath(Dir.filePath("jinde")));
  Write(Dir.filePath("t3/m.txt"), MazeBytes);
  Write(Dir.filePath("jinde/m.txt"), "cizi soubor");
  ASSERT_TRUE(QDir::setCurrent(Dir.filePath("t3")));
  QByteArray Prace;
  {
    orvela::TDokument Jiny;
    Jiny.Create();
    ASSERT_EQ(Jiny.Maze().LoadFromFile("m.txt"), 0);
    Jiny.FileName = QStringLiteral("m.txt");  // as typed on the command line
    Jiny.Pojmenovany = true;
    Jiny.Proved(QStringLiteral("Kreslit zed"), [](orvela::TBludiste& B) {
      return B.SetBunka({1, 0}, u'X');
    });
    orvela::TObnova Obnova(Jiny);
    Obnova.Zapis();
    Prace = Read(Obnova.Soubor());
    ASSERT_FALSE(Prace.isEmpty());
  }
  ASSERT_TRUE(QDir::setCurrent(Dir.filePath("jinde")));
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ano);
  Main.ObnovitPraci();
  ASSERT_EQ(Dialogs.Questions.size(), 1u);
  const QString Absolutni = QFileInfo(Dir.filePath("t3/m.txt")).absoluteFilePath();
  EXPECT_EQ(Main.Dokument.FileName, Absolutni);
  Main.MI_Save->trigger();
  EXPECT_EQ(Read(Absolutni), Prace);
  EXPECT_EQ(Read(Dir.filePath("jinde/m.txt")), "cizi soubor");

  // A name file with a name that is not absolute gives the work as a new maze.
  Left();
  Write(V("obnova-1-0.txt.jmeno"), "1\nm.txt");
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ano);
  Main.ObnovitPraci();
  ASSERT_EQ(Dialogs.Questions.size(), 2u);
  EXPECT_TRUE(Main.Dokument.FileName.isEmpty());
  EXPECT_FALSE(Main.Dokument.Pojmenovany);
  EXPECT_EQ(Read(Dir.filePath("jinde/m.txt")), "cizi soubor");
}

// A lock nobody holds with garbage or another host's name in it, left long ago, does not keep
// the work from being offered, and the files go with it; a lock and a name file without their
// recovery file go at once; a fresh one of garbage may be a start still writing it, and stays.
TEST_F(ObnovaTest, StaleAndGarbageLocksGiveTheWorkBack) {
  const struct {
    const char* Nazev;
    QByteArray Zamek;
    bool Stary;
    bool Nabidnuto;
  } Pripady[] = {
      {"garbage", "\x01\x02 nic\n\xff", true, true},
      {"empty", "", true, true},
      {"another host", "123\norvela-test\njiny-pocitac\n", true, true},
      {"a process that is gone", "999999999\norvela-test\n", false, true},
      {"fresh garbage", "nic", false, false},
  };
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Nazev);
    QDir(orvela::TObnova::Slozka()).removeRecursively();
    QDir().mkpath(orvela::TObnova::Slozka());
    Left();
    const QString Zamek = V("obnova-1-0.txt.lock");
    Write(Zamek, P.Zamek);
    if (P.Stary) {
      Age(Zamek);
    }
    Dialogs.Questions.clear();
    Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
    Main.ObnovitPraci();
    EXPECT_EQ(Dialogs.Questions.size(), P.Nabidnuto ? 1u : 0u);
    const QStringList Zbylo =
        QDir(orvela::TObnova::Slozka())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    if (P.Nabidnuto) {
      EXPECT_TRUE(Zbylo.isEmpty()) << Zbylo.join(u' ').toStdString();
    } else {
      EXPECT_EQ(Zbylo.size(), 3) << Zbylo.join(u' ').toStdString();
      Dialogs.QuestionAnswers.clear();
    }
  }

  QDir(orvela::TObnova::Slozka()).removeRecursively();
  QDir().mkpath(orvela::TObnova::Slozka());
  Write(V("obnova-2-0.txt.lock"), "garbage");
  Age(V("obnova-2-0.txt.lock"));
  Write(V("obnova-2-0.txt.jmeno"), "0\n");
  Write(V("obnova-3-0.txt.jmeno"), "0\n");
  Dialogs.Questions.clear();
  Main.ObnovitPraci();
  EXPECT_TRUE(Dialogs.Questions.empty());
  EXPECT_TRUE(QDir(orvela::TObnova::Slozka())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                  .isEmpty());
}

// How a child process ended: its exit status, or the signal that killed it.
struct TKonec {
  bool Skoncil = false;
  int Kod = -1;
  int Signal = 0;
};

TKonec RunInChild(const std::function<int()>& Krok) {
  const pid_t Dite = ::fork();
  if (Dite == 0) {
    ::alarm(30);
    ::_exit(Krok());
  }
  int Stav = 0;
  ::waitpid(Dite, &Stav, 0);
  TKonec K;
  K.Skoncil = WIFEXITED(Stav);
  K.Kod = K.Skoncil ? WEXITSTATUS(Stav) : -1;
  K.Signal = WIFSIGNALED(Stav) ? WTERMSIG(Stav) : 0;
  return K;
}

// Under a file size limit too small for the maze, with SIGXFSZ ignored as the window ignores it,
// the recovery write fails silently and is tried again, the save shows its error box and keeps
// the old file whole, and once there is room both succeed: nothing is lost.
TEST_F(ObnovaTest, FileSizeLimitFailsTheWritesWithoutKillingTheWindow) {
  const QString M = Dir.filePath(QStringLiteral("m.txt"));
  Write(M, MazeBytes);
  Main.OpenFromOutside(M);
  // The maze grown to 80 x 80 with a wall: over twice the limit of 2 kB.
  Main.Dokument.Proved(QStringLiteral("Zmenit velikost"), [](orvela::TBludiste& B) {
    B.Sirka = 80;
    B.Vyska = 80;
    return B.SetBunka({1, 0}, u'X');
  });
  ASSERT_TRUE(Main.Dokument.Neulozeno());
  const std::string Obsah = Main.Dokument.Bludiste->SaveToBytes();
  ASSERT_GT(Obsah.size(), 4096u);
  const QString Soubor = Main.Obnova->Soubor();
  const TKonec K = RunInChild([&] {
    orvela::IgnoreSigXfsz();
    rlimit Puvodni{};
    ::getrlimit(RLIMIT_FSIZE, &Puvodni);
    rlimit Male = Puvodni;
    Male.rlim_cur = 2048;
    ::setrlimit(RLIMIT_FSIZE, &Male);
    Main.Obnova->Zapis();
    if (QFileInfo(Soubor).size() != 0) {
      return 10;  // a partial recovery file
    }
    Main.MI_Save->trigger();
    if (Dialogs.Boxes.size() != 1 ||
        !Dialogs.Boxes[0].Text.contains(QStringLiteral("soubor by prekrocil povolenou velikost"))) {
      return 11;  // no error box naming the limit
    }
    if (Read(M) != MazeBytes || !Main.Dokument.Neulozeno()) {
      return 12;  // the old file changed, or the work counts as saved
    }
    ::setrlimit(RLIMIT_FSIZE, &Puvodni);
    Main.Obnova->Zapis();
    if (Read(Soubor).toStdString() != Obsah) {
      return 13;  // the recovery write was not tried again
    }
    Main.MI_Save->trigger();
    return Read(M).toStdString() == Obsah && !Main.Dokument.Neulozeno() ? 0 : 14;
  });
  EXPECT_EQ(K.Signal, 0) << "killed by signal " << K.Signal;
  EXPECT_TRUE(K.Skoncil);
  EXPECT_EQ(K.Kod, 0);
}

}  // namespace
}  // namespace ui_test

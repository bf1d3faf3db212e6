// orvela-cli animate run as a program: the GIF it writes, decoded back, holds the timeline's whole
// and then each of its steps, each frame pixel for pixel the picture that render gives for that
// step with the same options; and the failures leave no file behind.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/support/GifDecode.h"

namespace {

struct TBeh {
  int Kod = -1;
  std::string Chyby;
};

TBeh Spust(const QStringList& Argumenty) {
  QProcess Cli;
  Cli.start(QStringLiteral(ORVELA_CLI), Argumenty);
  TBeh Beh;
  if (!Cli.waitForFinished(120000) || Cli.exitStatus() != QProcess::NormalExit) {
    Beh.Chyby = "did not finish";
    return Beh;
  }
  Beh.Kod = Cli.exitCode();
  Beh.Chyby = Cli.readAllStandardError().toStdString();
  return Beh;
}

QString Priklad(const char* Jmeno) {
  return QStringLiteral(ORVELA_EXAMPLES "/") + QString::fromLatin1(Jmeno);
}

struct TAnimace {
  const char* Nazev;
  const char* Soubor;
  QStringList Volby;  // the timeline and the picture's options, shared by both commands
  int Snimku;         // the whole and the steps 0..last
};

void PrintTo(const TAnimace& A, std::ostream* Out) {
  *Out << A.Nazev;
}

class CliAnimate : public ::testing::TestWithParam<TAnimace> {};

TEST_P(CliAnimate, EveryFrameIsTheRenderOfItsStep) {
  const TAnimace& A = GetParam();
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  const QString Gif = Slozka.filePath(QStringLiteral("animace.gif"));
  QStringList Argumenty{QStringLiteral("animate"), Priklad(A.Soubor), QStringLiteral("-o"), Gif};
  Argumenty << A.Volby << QStringLiteral("--delay") << QStringLiteral("40");
  const TBeh Beh = Spust(Argumenty);
  ASSERT_EQ(Beh.Kod, 0) << Beh.Chyby;

  QFile Soubor(Gif);
  ASSERT_TRUE(Soubor.open(QIODevice::ReadOnly));
  const QByteArray Bytes = Soubor.readAll();
  const testing_support::TDecoded D = testing_support::Decode(Bytes.toStdString());
  ASSERT_EQ(D.Error, "");
  ASSERT_EQ(static_cast<int>(D.Frames.size()), A.Snimku);
  EXPECT_TRUE(D.LoopsForever);
  for (const int Delay : D.Delays) {
    EXPECT_EQ(Delay, 4);
  }

  // The path's option of render is --path; a step along it takes --step alone.
  QStringList Obraz = A.Volby;
  Obraz.removeAll(QStringLiteral("--trail"));
  const bool Cesta =
      Obraz.removeAll(QStringLiteral("--path")) > 0 ||
      (!Obraz.contains(QStringLiteral("--safe")) &&
       !Obraz.contains(QStringLiteral("--obstacles")) &&
       !Obraz.contains(QStringLiteral("--spread")) && !Obraz.contains(QStringLiteral("--reach")));
  for (int Snimek = 0; Snimek < A.Snimku; ++Snimek) {
    SCOPED_TRACE("frame " + std::to_string(Snimek));
    const int Krok = Snimek - 1;
    const QString Png = Slozka.filePath(QStringLiteral("krok%1.png").arg(Krok));
    QStringList Render{QStringLiteral("render"), Priklad(A.Soubor), QStringLiteral("-o"), Png};
    Render << Obraz;
    if (Krok < 0) {
      if (Cesta) {
        Render << QStringLiteral("--path");
      }
    } else {
      Render << QStringLiteral("--step") << QString::number(Krok);
    }
    const TBeh Obrazek = Spust(Render);
    ASSERT_EQ(Obrazek.Kod, 0) << Obrazek.Chyby;
    const QImage Ocekavany = QImage(Png, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(D.Frames[static_cast<std::size_t>(Snimek)].size(), Ocekavany.size());
    EXPECT_TRUE(D.Frames[static_cast<std::size_t>(Snimek)] == Ocekavany);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CliAnimate,
    ::testing::Values(
        TAnimace{"Path", "small.txt", {QStringLiteral("--path")}, 27},
        TAnimace{"PathByDefaultCropped", "small.txt", {QStringLiteral("--crop")}, 27},
        TAnimace{"Patrols", "scouts.txt", {}, 9},
        TAnimace{
            "PatrolsScaled", "scouts.txt", {QStringLiteral("--scale"), QStringLiteral("2")}, 9},
        TAnimace{"SafeWay", "scouts.txt", {QStringLiteral("--safe"), QStringLiteral("--crop")}, 23},
        TAnimace{"Obstacles", "no_path.txt", {QStringLiteral("--obstacles")}, 12},
        // The path search's spread: the whole, then distances 0..25 from the television.
        TAnimace{"Spread", "small.txt", {QStringLiteral("--spread"), QStringLiteral("--crop")}, 27},
        TAnimace{"Reach", "scouts.txt", {QStringLiteral("--reach")}, 23}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

TEST(CliAnimate, TrailKeepsTheEarlierStepsLighter) {
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  const QString Gif = Slozka.filePath(QStringLiteral("stopa.gif"));
  const TBeh Beh = Spust({QStringLiteral("animate"), Priklad("small.txt"), QStringLiteral("-o"),
                          Gif, QStringLiteral("--trail")});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Chyby;
  QFile Soubor(Gif);
  ASSERT_TRUE(Soubor.open(QIODevice::ReadOnly));
  const testing_support::TDecoded D = testing_support::Decode(Soubor.readAll().toStdString());
  ASSERT_EQ(D.Error, "");
  ASSERT_EQ(D.Frames.size(), 27u);
  // small.txt's path leaves the heroine's cell (0, 0) downwards: at step 2, cells (0, 0) and
  // (0, 1) are light aqua, (0, 2) aqua, (0, 3) white.
  const QImage& Krok2 = D.Frames[3];
  EXPECT_EQ(Krok2.pixel(9, 9) & 0xFFFFFF, 0x80FFFFu);
  EXPECT_EQ(Krok2.pixel(9, 19) & 0xFFFFFF, 0x80FFFFu);
  EXPECT_EQ(Krok2.pixel(9, 29) & 0xFFFFFF, 0x00FFFFu);
  EXPECT_EQ(Krok2.pixel(9, 39) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(CliAnimate, FailuresWriteNothing) {
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  struct TCase {
    const char* Nazev;
    QStringList Argumenty;
    int Kod;
  };
  const QString Gif = Slozka.filePath(QStringLiteral("nic.gif"));
  const TCase Cases[] = {
      {"no path", {Priklad("no_path.txt"), QStringLiteral("--path")}, 1},
      {"no safe way", {Priklad("no_path.txt"), QStringLiteral("--safe")}, 1},
      {"no path to spread", {Priklad("no_path.txt"), QStringLiteral("--spread")}, 1},
      {"spread and reach",
       {Priklad("small.txt"), QStringLiteral("--spread"), QStringLiteral("--reach")},
       2},
      {"missing file", {Slozka.filePath(QStringLiteral("neni.txt"))}, 2},
      {"scale 9", {Priklad("small.txt"), QStringLiteral("--scale"), QStringLiteral("9")}, 2},
      {"two timelines",
       {Priklad("small.txt"), QStringLiteral("--safe"), QStringLiteral("--obstacles")},
       2},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Nazev);
    QStringList Argumenty{QStringLiteral("animate")};
    Argumenty << C.Argumenty << QStringLiteral("-o") << Gif;
    EXPECT_EQ(Spust(Argumenty).Kod, C.Kod);
    EXPECT_FALSE(QFile::exists(Gif));
  }
  EXPECT_TRUE(QDir(Slozka.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace

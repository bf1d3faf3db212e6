// The window's tests that compare with the real orvela-cli (ORVELA_CLI names the built binary):
// running it, and reading the files it and the window write.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ui_test {

// Runs orvela-cli with Argumenty; its exit status.
inline int RunCli(const QStringList& Argumenty) {
  QProcess Proces;
  Proces.start(QStringLiteral(ORVELA_CLI), Argumenty);
  EXPECT_TRUE(Proces.waitForFinished(60000)) << Proces.errorString().toStdString();
  return Proces.exitCode();
}

// The bytes of the file Name (none, with a failure, when it cannot be read).
inline QByteArray ReadBytes(const QString& Name) {
  QFile File(Name);
  EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
  return File.readAll();
}

}  // namespace ui_test

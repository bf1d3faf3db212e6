// The files opened or saved last, newest first, kept in the application's settings.
#pragma once

#include <QString>
#include <QStringList>

namespace orvela {

class TPosledniSoubory {
 public:
  static constexpr int Nejvic = 8;

  // The list as the settings hold it, at most Nejvic names, newest first.
  QStringList Seznam() const;
  // Name becomes the newest entry (an earlier entry of the same file moves up); the oldest
  // falls off past Nejvic.
  void Pridej(const QString& Name);
};

}  // namespace orvela

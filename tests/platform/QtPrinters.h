// Readable GoogleTest output for the Qt values the tests compare.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& Text, std::ostream* Out) {
  *Out << '"' << Text.toStdString() << '"';
}
